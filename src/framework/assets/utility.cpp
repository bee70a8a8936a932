/*
 * Works out where packed bundles are read from and what URL prefix they need: folder and platform
 * name follow the platform at run time, the prefix the one compiled for.
 */
#include "framework/assets/utility.h"

#include "platform/engine/application.h"
#include "platform/engine/paths.h"

namespace Tavel {

std::string Utility::AssetBundleOutPutPath() {
  const std::filesystem::path base = engine::Paths::AssetsDir().parent_path();
  if (engine::Application::platform() == engine::RuntimePlatform::Android)
    return "jar:file://" + base.string() + "!/assets";
  // With assets in "/game/Assets" this gives "/game/AssetBundles".
  return (base / AssetBundleDir).string();
}

std::string Utility::BuildPlatformName() {
  if (engine::Application::platform() == engine::RuntimePlatform::Android) return "Android";
  return "Windows";
}

std::string Utility::GetFileProtocol() {
#ifdef _WIN32
  return "file:///";
#else
  return "file://";
#endif
}

}  // namespace Tavel
