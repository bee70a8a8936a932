#pragma once
// One opened bundle: a checked zip archive of named assets. Assets are
// looked up by entry path or by file name, either without regard to case,
// and made on first load (then kept until Unload).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bundles/archive.h"
#include "platform/bundles/asset.h"

namespace bundles {

// A bundle file's bytes (at most 512 MiB); nullopt with *error set when it
// is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& file, std::string* error);

class AssetBundle {
 public:
  // Nullptr with *error set when the archive is refused. May run on any
  // thread (`stop` as for ReadArchive); the bundle is then handed to the
  // main thread whole.
  static std::unique_ptr<AssetBundle> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                std::string* error, const std::atomic<bool>* stop = nullptr);
  static std::unique_ptr<AssetBundle> FromFile(std::string name, const std::filesystem::path& file,
                                               std::string* error);

  const std::string& name() const { return name_; }
  bool Contains(const std::string& assetName) const;
  std::vector<std::string> GetAllAssetNames() const;   // entry paths
  std::vector<std::string> GetAllScenePaths() const;   // the *.unity entries
  // The asset, made on first request; null when missing or unreadable (the
  // reason in *error when given).
  std::shared_ptr<Asset> LoadAsset(const std::string& assetName, std::string* error = nullptr);
  template <typename T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName, std::string* error = nullptr) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetName, error));
  }
  // Drops the archive's content; with unloadAllLoadedObjects also the
  // assets made so far (holders keep what they hold). Loads fail after.
  void Unload(bool unloadAllLoadedObjects);
  bool unloaded() const { return unloaded_; }

 private:
  AssetBundle(std::string name, std::vector<ArchiveEntry> entries);
  const ArchiveEntry* Find(const std::string& assetName) const;

  std::string name_;
  std::vector<ArchiveEntry> entries_;
  std::map<std::string, std::shared_ptr<Asset>> loaded_;  // by entry path
  bool unloaded_ = false;
};

}  // namespace bundles
