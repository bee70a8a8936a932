#pragma once
// Where bundles live and how they are named on each platform.
#include <string>

namespace Tavel {

class Utility {
 public:
  static constexpr const char* ResourcePath = "Assets/BuildResources/";
  static constexpr const char* AssetBundleEx = ".ab";
  static constexpr const char* AssetBundleDir = "AssetBundles";

  // The folder the packed bundles are read from. On the phone they sit
  // inside the app's package ("jar:file://<package>!/assets"); on the
  // desktop the bundle folder "AssetBundles" sits beside the asset folder.
  static std::string AssetBundleOutPutPath();
  // "Android" on the phone; every other platform counts as "Windows" (the
  // desktop build stands in for the phone's Windows player).
  static std::string BuildPlatformName();
  // "file:///" where paths start with a drive letter (Windows), else
  // "file://" (here a path starts with '/', which makes the third slash).
  static std::string GetFileProtocol();
};

}  // namespace Tavel
