#pragma once
// Reads the floor tables of docs/architecture.md and checks every include
// of ours under src/ against them: no file includes a floor (or platform
// module) above its own, and no file outside a module includes that
// module's internal headers (an `imp/` folder, `internal.h`,
// `*_internal.h`).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct FloorTable {
  // Folder under src/ ('/'-terminated) to its unit: a floor ("game") or a
  // platform module ("platform/engine").
  std::map<std::string, std::string> folders;
  // Each unit to the units it may include besides itself.
  std::map<std::string, std::set<std::string>> mayUse;
};

// The "Floors" table (floor, folder, ..., may use) and the platform's module
// table (module, target, uses, ...) of the architecture page. A floor may
// use "X and below" (X and every row above X), named floors, "platform"
// (every platform module) or "everything". Throws std::runtime_error when a
// table is missing, so a renamed heading cannot switch the check off.
FloorTable ReadFloorTable(std::string_view markdown);

// The unit a file (relative to src/, '/'-separated) belongs to, or "".
std::string UnitOf(const FloorTable& table, const std::string& rel);

// True for a module's internal header; `owner` gets the folder (relative to
// src/) whose files may include it.
bool IsInternalHeader(const std::string& rel, std::string* owner);

struct FloorViolation {
  std::string file;    // relative to src/
  int line = 0;
  std::string header;  // the file of ours it names, relative to src/
  std::string why;     // "game may not use prize", "internal to sdk"
};

std::vector<FloorViolation> CheckFloors(const std::filesystem::path& srcRoot, const FloorTable& table);

// "sharing/x.cpp:4 includes sdk/imp/y.h: internal to sdk".
std::string Describe(const FloorViolation& v);

}  // namespace layering
