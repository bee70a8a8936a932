/*
 * Loads a table's text resource, parses it and shares the result through a cache held by one
 * static instance. The cache key is the path exactly as passed in, while the resource name drops
 * its extension. A file obtained from Get is handed back to Release with the same path.
 */
#include "data/settings/setting_module.h"

#include <fmt/format.h>

#include "data/settings/settings_error.h"
#include "framework/utils/string_util.h"
#include "platform/resources/resources.h"

namespace AppSettings {

using Tavel::StringUtil::WithoutExtension;

SettingModule& SettingModule::Instance() {
  static SettingModule instance;
  return instance;
}

std::shared_ptr<TabFile> SettingModule::Get(const std::string& path, bool useCache) {
  SettingModule& module = Instance();
  if (useCache) {
    auto it = module._cache.find(path);
    if (it != module._cache.end()) return it->second;
  }
  std::optional<std::string> text = module.LoadSetting(path);
  if (!text) throw SettingsException(fmt::format("Setting file not found: Setting/{}", WithoutExtension(path)));
  auto file = std::make_shared<TabFile>(TabFile::Parse(*text));
  // Runs even without useCache, replacing an older entry; a failed read or parse throws earlier
  // and leaves that entry alone.
  module._cache[path] = file;
  return file;
}

void SettingModule::Release(const std::string& path, const std::shared_ptr<TabFile>& file) {
  if (!file) return;
  SettingModule& module = Instance();
  auto it = module._cache.find(path);
  // Compares the objects, since a later Get may have stored a newer file under this path.
  if (it != module._cache.end() && it->second == file) module._cache.erase(it);
  // Empties the shared object itself, so other holders of the pointer lose the rows too.
  file->Release();
}

std::optional<std::string> SettingModule::LoadSetting(const std::string& path) {
  return resources::LoadText("Setting/" + WithoutExtension(path));
}

}  // namespace AppSettings
