// One opened bundle.
#include "platform/bundles/asset_bundle.h"

#include <cctype>
#include <fstream>
#include <system_error>

namespace bundles {

namespace {
constexpr uint64_t kMaxBundleFileBytes = 512ull << 20;

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
std::string FileName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
bool EndsWithNoCase(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && SameText(s.substr(s.size() - end.size()), end);
}
}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<ArchiveEntry> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                    std::string* error, const std::atomic<bool>* stop) {
  auto entries = ReadArchive(bytes, error, {}, stop);
  if (!entries) return nullptr;
  return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(*entries)));
}

std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (error) *error = "no such file";
    return std::nullopt;
  }
  const uint64_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxBundleFileBytes) {
    if (error) *error = ec ? ec.message() : "file too large";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    if (error) *error = "cannot read the file";
    return std::nullopt;
  }
  return bytes;
}

std::unique_ptr<AssetBundle> AssetBundle::FromFile(std::string name, const std::filesystem::path& file,
                                                   std::string* error) {
  auto bytes = ReadBundleFile(file, error);
  if (!bytes) return nullptr;
  return FromBytes(std::move(name), *bytes, error);
}

const ArchiveEntry* AssetBundle::Find(const std::string& assetName) const {
  for (const ArchiveEntry& e : entries_)
    if (SameText(e.name, assetName)) return &e;
  for (const ArchiveEntry& e : entries_)
    if (SameText(FileName(e.name), assetName)) return &e;
  return nullptr;
}

bool AssetBundle::Contains(const std::string& assetName) const { return Find(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const ArchiveEntry& e : entries_) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const ArchiveEntry& e : entries_)
    if (EndsWithNoCase(e.name, ".unity")) out.push_back(e.name);
  return out;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName, std::string* error) {
  if (unloaded_) {
    if (error) *error = "the bundle was unloaded";
    return nullptr;
  }
  const ArchiveEntry* e = Find(assetName);
  if (!e) {
    if (error) *error = "no asset named \"" + assetName + "\"";
    return nullptr;
  }
  if (auto it = loaded_.find(e->name); it != loaded_.end()) return it->second;
  std::shared_ptr<Asset> asset = MakeAsset(FileName(e->name), e->data, error);
  if (asset) loaded_[e->name] = asset;
  return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  entries_.clear();
  entries_.shrink_to_fit();
  if (unloadAllLoadedObjects) loaded_.clear();
  unloaded_ = true;
}

}  // namespace bundles
