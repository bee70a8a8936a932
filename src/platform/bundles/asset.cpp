// Assets made from bundle entries.
#include "platform/bundles/asset.h"

#include <algorithm>
#include <atomic>

#include "platform/bundles/template_reader.h"

namespace bundles {

namespace {
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::string ToLowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

Asset::Asset(std::string name) : name_(std::move(name)) {
  static std::atomic<int64_t> nextId{1};
  id_ = nextId++;
}

std::shared_ptr<Asset> MakeAsset(const std::string& fileName, std::vector<uint8_t> bytes, std::string* error) {
  const std::string lower = ToLowerAscii(fileName);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (EndsWith(lower, ".prefab")) {
    auto t = ReadTemplate(text, error);
    if (!t) return nullptr;
    return std::make_shared<TemplateAsset>(fileName, std::move(*t));
  }
  if (EndsWith(lower, ".unity")) {
    auto roots = ReadScene(text, error);
    if (!roots) return nullptr;
    return std::make_shared<SceneAsset>(fileName, std::move(*roots));
  }
  if (EndsWith(lower, ".wav") || EndsWith(lower, ".ogg") || EndsWith(lower, ".mp3"))
    return std::make_shared<SoundAsset>(fileName, std::move(bytes));
  if (lower == "assetbundlemanifest" || lower.rfind("assetbundlemanifest.", 0) == 0) {
    auto m = Manifest::Parse(text, error);
    if (!m) return nullptr;
    return std::make_shared<ManifestAsset>(fileName, std::move(*m));
  }
  return std::make_shared<TextAsset>(fileName, std::move(bytes));
}

}  // namespace bundles
