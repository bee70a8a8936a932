#include "platform/resources/resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/paths.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensions[] = {".bytes", ".txt", ".json", ".wav", ".ogg", ".png", ".ttf"};

// Sounds that several names share ship once; this file in a root's Audio
// folder maps each such name to the clip it plays (TAB-separated, both
// relative to that folder, without extensions).
constexpr const char* kAudioFolder = "Audio";
constexpr const char* kAliasFile = "aliases.tsv";

std::mutex& RootsMutex() {
  static std::mutex m;
  return m;
}
std::vector<fs::path>& AddedRoots() {
  static std::vector<fs::path> roots;
  return roots;
}

std::vector<fs::path> Roots() {
  std::vector<fs::path> roots;
  if (const fs::path& assets = engine::Paths::AssetsDir(); !assets.empty()) roots.push_back(assets);
  std::lock_guard lock(RootsMutex());
  for (const auto& r : AddedRoots()) {
    if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
  }
  return roots;
}

// A resource path as it may appear in a log line: control characters are
// escaped so that outside text cannot forge log lines.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

// The path below a root: "/"-separated names, none of them "..", not
// absolute, no backslashes or NULs. Empty and "." names are dropped.
std::optional<fs::path> Relative(std::string_view path) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  fs::path rel;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view name = path.substr(start, end - start);
    if (name == "..") return std::nullopt;
    if (!name.empty() && name != ".") rel /= std::string(name);
    start = end + 1;
  }
  if (rel.empty()) return std::nullopt;
  return rel;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("Resources: cannot read {}", file.string());
    return std::nullopt;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    engine::Log::Error("Resources: error while reading {}", file.string());
    return std::nullopt;
  }
  return data;
}

// The file itself, else the first known extension that exists.
std::optional<fs::path> WithExtensions(const fs::path& given) {
  if (IsFile(given)) return given;
  for (const char* ext : kExtensions) {
    fs::path candidate = given;
    candidate += ext;
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// The clip a shared sound name plays, in the same root. An alias that
// leaves the folder or names nothing is logged and ignored.
std::optional<fs::path> FromAliases(const fs::path& root, const fs::path& rel) {
  if (rel.begin() == rel.end() || *rel.begin() != kAudioFolder) return std::nullopt;
  const fs::path folder = root / kAudioFolder;
  const fs::path index = folder / kAliasFile;
  if (!IsFile(index)) return std::nullopt;
  auto text = ReadFile(index);
  if (!text) return std::nullopt;
  const std::string name = rel.lexically_relative(kAudioFolder).generic_string();
  for (const auto& row : ParseTsv(*text)) {
    if (row.size() != 2 || row[0] != name) continue;
    auto target = Relative(row[1]);
    auto file = target ? WithExtensions(folder / *target) : std::nullopt;
    if (!file) {
      engine::Log::Warning("Resources: {} names the sound {} for {}, which is not there", index.string(),
                           Printable(row[1]), Printable(name));
    }
    return file;
  }
  return std::nullopt;
}

}  // namespace

void AddRoot(const std::filesystem::path& root) {
  std::lock_guard lock(RootsMutex());
  auto& roots = AddedRoots();
  if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

void ClearRoots() {
  std::lock_guard lock(RootsMutex());
  AddedRoots().clear();
}

std::optional<std::filesystem::path> Find(const std::string& path) {
  auto rel = Relative(path);
  if (!rel) {
    engine::Log::Warning("Resources: refused resource path {} (not a relative path inside the asset folder)", Printable(path));
    return std::nullopt;
  }
  std::vector<fs::path> roots = Roots();
  for (const auto& root : roots) {
    if (auto file = WithExtensions(root / *rel)) return file;
    if (auto file = FromAliases(root, *rel)) return file;
  }
  std::string searched;
  for (const auto& root : roots) searched += (searched.empty() ? "" : ", ") + root.string();
  engine::Log::Warning("Resources: no resource {} (searched {})", Printable(path),
                       searched.empty() ? std::string("no asset folder") : searched);
  return std::nullopt;
}

std::optional<std::string> LoadText(const std::string& path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  auto text = ReadFile(*file);
  if (text && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
  return text;
}

std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  return ReadBytes(*file);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  auto data = ReadFile(file);
  if (!data) return std::nullopt;
  return std::vector<uint8_t>(data->begin(), data->end());
}

}  // namespace resources
