#pragma once
// Where the player's data and the assets live.
#include <filesystem>

namespace engine::Paths {
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& dir);  // creates it
const std::filesystem::path& AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);
// The user's data folder ($XDG_DATA_HOME/bingo or ~/.local/share/bingo).
std::filesystem::path DefaultDataDir();
// "assets" next to the running binary.
std::filesystem::path DefaultAssetsDir();
}  // namespace engine::Paths
