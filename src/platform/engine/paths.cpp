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
  std::string appFolder;
};
// Made on first use, so the setters may run during static initialization. Nothing here locks;
// calls from several threads need their own ordering.
PathState& P() {
  static PathState p;
  return p;
}
void Create(const std::filesystem::path& dir) {
  // With an error_code a failure is logged instead of thrown, and a folder that already exists is
  // no error. The caller is not told of a failure.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("engine: cannot create the folder {}: {}", dir.string(), ec.message());
}
}  // namespace

const std::filesystem::path& DataDir() {
  auto& p = P();
  // The default is worked out once and kept, so SetAppFolderName has to run before the first
  // DataDir call; a name registered later does not move the folder.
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

bool SetAppFolderName(std::string_view name) {
  // Joined onto the user's data folder, so it must stay one folder below it.
  constexpr size_t kMaxName = 255;
  bool ok = !name.empty() && name.size() <= kMaxName && name != "." && name != "..";
  std::string shown(name);  // control characters stay out of the log
  // Keeps going after a bad character so that every control character in the logged copy is
  // masked. Bytes from 0x80 up pass, which lets UTF-8 names through; the unsigned cast stops them
  // from counting as below 0x20.
  for (char& c : shown) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    if (control || c == '/' || c == '\\') ok = false;
    if (control) c = '?';
  }
  if (!ok) {
    Log::Error("engine: refused the application folder name \"{}\"", shown);
    return false;
  }
  P().appFolder = std::string(name);
  return true;
}

const std::string& AppFolderName() { return P().appFolder; }

std::filesystem::path DefaultDataDir() {
  std::error_code ec;
  const std::string& name = P().appFolder;
  if (name.empty()) {
    Log::Error("engine: no application folder name registered; data goes to \"data\" in the working folder");
    return std::filesystem::current_path(ec) / "data";
  }
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and HOME is tried next, so the result does not depend on
  // the working folder while a home is set.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / name;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / name;
  // No home at all (a bare service account): the working folder.
  return std::filesystem::current_path(ec) / (name + "-data");
}

std::filesystem::path DefaultAssetsDir() {
  std::error_code ec;
  // On Linux this link names the running binary. If it cannot be read, the working folder stands
  // in for the binary's folder.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::filesystem::current_path(ec) / "assets";
  return exe.parent_path() / "assets";
}

}  // namespace engine::Paths
