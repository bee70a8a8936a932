// Where the player's data and the assets live.
#include "platform/engine/paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/log.h"

namespace engine::Paths {

namespace {
struct PathState {
  bool dataSet = false, assetsSet = false;
  std::filesystem::path data, assets;
};
PathState& P() {
  static PathState p;
  return p;
}
void Create(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("engine: cannot create the folder {}: {}", dir.string(), ec.message());
}
}  // namespace

const std::filesystem::path& DataDir() {
  auto& p = P();
  if (!p.dataSet) SetDataDir(DefaultDataDir());
  return p.data;
}

void SetDataDir(const std::filesystem::path& dir) {
  auto& p = P();
  p.data = dir;
  p.dataSet = true;
  Create(dir);
}

const std::filesystem::path& AssetsDir() {
  auto& p = P();
  if (!p.assetsSet) {
    p.assets = DefaultAssetsDir();
    p.assetsSet = true;
  }
  return p.assets;
}

void SetAssetsDir(const std::filesystem::path& dir) {
  auto& p = P();
  p.assets = dir;
  p.assetsSet = true;
}

std::filesystem::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "bingo";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "bingo";
  // No home at all (a bare service account): the working folder.
  return std::filesystem::current_path() / "bingo-data";
}

std::filesystem::path DefaultAssetsDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::filesystem::current_path(ec) / "assets";
  return exe.parent_path() / "assets";
}

}  // namespace engine::Paths
