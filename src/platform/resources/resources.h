#pragma once
// Resources by path without extension ("Setting/GameSetting", "Audio/bgm")
// under the asset roots. A missing resource is logged and gives nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// The roots searched in order: engine::Paths::AssetsDir() first, then any
// added (for instance the generated sounds in the build folder).
void AddRoot(const std::filesystem::path& root);
void ClearRoots();

// The file for a resource path: tried as given, then with the known
// extensions (.bytes .txt .json .wav .ogg .png .ttf), then, for a sound
// that shares another's clip, through the root's Audio/aliases.tsv; root by
// root. A path that is absolute or climbs out of the root ("..") is refused
// and logged.
std::optional<std::filesystem::path> Find(const std::string& path);
// UTF-8 text, BOM stripped.
std::optional<std::string> LoadText(const std::string& path);
std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
// The bytes of a file Find gave (no second search).
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);

// TAB-separated rows: LF, CRLF or lone CR line ends, an empty last line is
// not a row, an empty text gives no rows.
std::vector<std::vector<std::string>> ParseTsv(std::string_view text);

}  // namespace resources
