// Packing bundles from a folder.
#include "platform/bundles/pack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/bundles/archive.h"
#include "platform/bundles/manifest.h"
#include "platform/bundles/sha256.h"

namespace bundles {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Binary mode and the raw stream iterator keep the bytes as they are on disk, with no newline
// translation and no skipped whitespace.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Adds to deps, keyed by bundle name. A missing file is success and leaves deps as it was, so
// bundles without dependencies need no file.
bool ReadDependencies(const fs::path& file, std::map<std::string, std::vector<std::string>>& deps,
                      std::string* error) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  std::vector<uint8_t> bytes = ReadBytes(file);
  // The last argument turns exceptions off, so malformed or empty input comes back as a discarded
  // value.
  auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail(error, file.string() + " is not a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_array()) return Fail(error, "the dependencies of " + it.key() + " are not a list");
    for (const auto& d : *it) {
      if (!d.is_string()) return Fail(error, "a dependency of " + it.key() + " is not a name");
      // Only the type is checked here; whether the name is a packed bundle is settled when
      // PackFolder parses the finished manifest. An empty list makes no key, which PackFolder
      // treats like a bundle that is not mentioned.
      deps[it.key()].push_back(d.get<std::string>());
    }
  }
  return true;
}

}  // namespace

// Checks its arguments and the dependency file before any archive is written. After a later
// failure, the archives already written stay in out.
bool PackFolder(const fs::path& source, const fs::path& out, const std::string& platform, std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(source, ec)) return Fail(error, source.string() + " is not a folder");
  // Letters and digits only, so the name is a single file directly below out: "Android" passes,
  // "a/b" and ".." do not. Upper case is allowed here.
  const bool plainName = !platform.empty() && std::all_of(platform.begin(), platform.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  if (!plainName) return Fail(error, "bad platform name " + platform);
  fs::create_directories(out, ec);
  if (ec) return Fail(error, "cannot create " + out.string() + ": " + ec.message());

  std::map<std::string, std::vector<std::string>> deps;
  if (!ReadDependencies(source / "dependencies.json", deps, error)) return false;

  std::vector<fs::path> folders;
  for (const auto& e : fs::directory_iterator(source, ec))
    if (e.is_directory()) folders.push_back(e.path());
  // Directory iteration has no fixed order; sorting makes the packing order, and which bad folder
  // is reported first, the same on each run.
  std::sort(folders.begin(), folders.end());

  Manifest manifest;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    if (!IsSafeBundleName(name)) return Fail(error, "bad bundle folder name " + name);
    std::vector<ArchiveEntry> entries;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      // The entry name is the path below the bundle folder with forward slashes on every platform:
      // ui.ab/img/a.png is stored as img/a.png.
      entries.push_back({fs::relative(it->path(), folder).generic_string(), ReadBytes(it->path())});
    }
    if (ec) return Fail(error, "cannot list " + folder.string() + ": " + ec.message());
    if (entries.empty()) return Fail(error, "the bundle folder " + name + " is empty");
    const fs::path file = out / name;
    if (!WriteArchive(file, std::move(entries), error)) return false;
    std::vector<std::string> own = deps.count(name) ? deps[name] : std::vector<std::string>{};
    // The hash covers the finished archive read back from disk, not the source files, so the
    // archive must be written first.
    if (!manifest.Add(name, Sha256Hex(ReadBytes(file)), own))
      return Fail(error, "bad dependency list for " + name);
  }
  // Parsing it back checks that every dependency is a packed bundle.
  const std::string json = manifest.ToJson();
  if (!Manifest::Parse(json, error)) return false;
  std::vector<ArchiveEntry> manifestEntry{{"AssetBundleManifest", std::vector<uint8_t>(json.begin(), json.end())}};
  return WriteArchive(out / platform, std::move(manifestEntry), error);
}

}  // namespace bundles
