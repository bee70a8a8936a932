#pragma once
// Where the player's data and the assets live.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Paths {
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& dir);  // creates it
const std::filesystem::path& AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);
// The application's folder name in the user's data folder. The engine has
// none of its own: the app registers it at start-up. It must be one plain
// folder name (no separator, not "." or "..", no control character, at most
// 255 bytes); a bad one is refused with a log line and the earlier one stays.
bool SetAppFolderName(std::string_view name);
const std::string& AppFolderName();  // "" until registered
// The user's data folder ($XDG_DATA_HOME/<name> or ~/.local/share/<name>;
// with no home, <name>-data in the working folder). With no name
// registered it logs an error and gives "data" in the working folder, so
// nothing lands loose in the user's data folder.
std::filesystem::path DefaultDataDir();
// "assets" next to the running binary.
std::filesystem::path DefaultAssetsDir();
}  // namespace engine::Paths
