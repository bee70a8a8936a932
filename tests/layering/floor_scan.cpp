/*
 * Turns two Markdown tables into a map from folders to units and from units to the units they may
 * include, then holds the includes of a source tree against it. ReadFloorTable reads the module
 * table first, because a floor that may use the platform is given the whole module list.
 * CheckFloors places the including file and the resolved target with UnitOf, and tests
 * IsInternalHeader before the floor rule. Finding, reading and parsing the sources is left to the
 * include_scan functions.
 */
#include "layering/floor_scan.h"

#include <sstream>
#include <stdexcept>

#include "layering/include_scan.h"

namespace layering {

namespace fs = std::filesystem;

namespace {

std::string Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// The cells of a table row "| a | b |", trimmed; empty for other lines.
std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  const std::string l = Trim(line);
  if (l.size() < 2 || l.front() != '|') return cells;
  // Starts past the opening bar. A cell counts once a bar closes it, so text after the last bar is
  // dropped.
  size_t start = 1;
  for (size_t bar = l.find('|', start); bar != std::string::npos; bar = l.find('|', start)) {
    cells.push_back(Trim(std::string_view(l).substr(start, bar - start)));
    start = bar + 1;
  }
  return cells;
}

// The `quoted` words of a cell, in order.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> out;
  for (size_t a = cell.find('`'); a != std::string::npos; a = cell.find('`', a + 1)) {
    const size_t b = cell.find('`', a + 1);
    if (b == std::string::npos) break;
    out.push_back(cell.substr(a + 1, b - a - 1));
    // Moves on to the closing quote, so the next search starts after it and does not take it for
    // an opening one.
    a = b;
  }
  return out;
}

// The body rows of the first table after a line starting with `heading`.
std::vector<std::vector<std::string>> TableAfter(std::string_view md, std::string_view heading) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in{std::string(md)};
  std::string line;
  bool under = false, inTable = false;
  int seen = 0;
  while (std::getline(in, line)) {
    if (!under) {
      // A prefix match at the start of the line: words after the heading text do not matter, an
      // indent does.
      under = line.rfind(heading, 0) == 0;
      continue;
    }
    std::vector<std::string> cells = Cells(line);
    // Prose between the heading and the table is skipped; once the table has begun, the first line
    // that is no row ends it.
    if (cells.empty()) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (++seen <= 2) continue;  // the header and the |---| line
    rows.push_back(std::move(cells));
  }
  // A table with nothing but its header and rule lines throws as well.
  if (rows.empty()) throw std::runtime_error("no table after \"" + std::string(heading) + "\"");
  return rows;
}

std::vector<std::string> SplitList(const std::string& cell) {
  std::vector<std::string> out;
  std::istringstream in(cell);
  std::string part;
  while (std::getline(in, part, ',')) out.push_back(Trim(part));
  return out;
}

}  // namespace

FloorTable ReadFloorTable(std::string_view md) {
  FloorTable t;
  // The platform's modules, each on the modules its "uses" cell names.
  std::vector<std::string> modules;
  const auto moduleRows = TableAfter(md, "Inside the platform, each module");
  for (const auto& row : moduleRows) {
    if (row.size() < 3 || Quoted(row[0]).empty()) continue;
    modules.push_back("platform/" + Quoted(row[0])[0]);
  }
  // A second pass, so that a module may name one listed further down.
  for (const auto& row : moduleRows) {
    if (row.size() < 3 || Quoted(row[0]).empty()) continue;
    const std::string unit = "platform/" + Quoted(row[0])[0];
    t.folders[unit + "/"] = unit;
    auto& uses = t.mayUse[unit];
    // Names that match no listed module, such as an outside library, add nothing. They are
    // compared as written, so this column holds bare names without backquotes.
    for (const std::string& name : SplitList(row[2]))
      for (const std::string& m : modules)
        if (m == "platform/" + name) uses.insert(m);
  }
  // A module stands on what the modules it uses stand on.
  for (bool grew = true; grew;) {
    grew = false;
    // Repeats until a pass adds nothing: with ui on tween and tween on engine, ui gains engine.
    // The sets only grow and hold module names alone, so this ends even when modules use each
    // other. It runs before the floors are added, so a floor gets no more than its own cell
    // grants.
    for (auto& [unit, uses] : t.mayUse)
      for (const std::string& used : std::set<std::string>(uses))
        for (const std::string& deeper : t.mayUse[used])
          if (deeper != unit && uses.insert(deeper).second) grew = true;
  }
  // The floors, lowest first.
  std::vector<std::string> floors;
  // Row order is the order of the floors; "and below" counts on it.
  const auto floorRows = TableAfter(md, "## Floors");
  for (const auto& row : floorRows)
    if (row.size() >= 4) floors.push_back(row[0]);
  for (size_t i = 0; i < floorRows.size(); ++i) {
    const auto& row = floorRows[i];
    if (row.size() < 4 || row[0] == "platform") continue;  // the module table rules inside it
    const std::string& floor = row[0];
    // The closing slash keeps `game` from also matching a folder such as gameplay/.
    for (const std::string& folder : Quoted(row[1])) t.folders[folder.back() == '/' ? folder : folder + "/"] = floor;
    auto& uses = t.mayUse[floor];
    auto addFloor = [&](const std::string& f) {
      if (f == "platform")
        uses.insert(modules.begin(), modules.end());
      else if (f != floor)
        uses.insert(f);
    };
    // A name that is no row of the table grants nothing.
    for (std::string name : SplitList(row[3])) {
      bool andBelow = false;
      if (const size_t at = name.find(" and below"); at != std::string::npos) {
        name = Trim(name.substr(0, at));
        andBelow = true;
      }
      if (name == "everything") {
        for (const std::string& f : floors) addFloor(f);
        continue;
      }
      // With rows platform, framework, game, rewards, "game and below" finds game at j = 2, then
      // adds rows 0 and 1, where platform stands for its modules.
      for (size_t j = 0; j < floors.size(); ++j) {
        if (floors[j] != name) continue;
        addFloor(floors[j]);
        if (andBelow)
          for (size_t k = 0; k < j; ++k) addFloor(floors[k]);
      }
    }
  }
  return t;
}

std::string UnitOf(const FloorTable& table, const std::string& rel) {
  std::string best;
  size_t bestLen = 0;
  // The longest matching folder wins, so a nested folder with its own entry overrides the one
  // around it.
  for (const auto& [folder, unit] : table.folders)
    if (rel.rfind(folder, 0) == 0 && folder.size() > bestLen) {
      best = unit;
      bestLen = folder.size();
    }
  return best;
}

bool IsInternalHeader(const std::string& rel, std::string* owner) {
  const size_t slash = rel.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "" : rel.substr(0, slash);
  const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
  // An imp/ folder anywhere in the path belongs to the folder holding it.
  const std::string withSlash = "/" + dir + "/";
  // For sdk/imp/proxy.h the search runs in "/sdk/imp/" and finds 4, so the owner is the 3
  // characters after the first slash, "sdk". An imp/ right under the root has no folder above it
  // and gets an empty owner.
  if (const size_t imp = withSlash.find("/imp/"); imp != std::string::npos) {
    if (owner) *owner = imp == 0 ? "" : withSlash.substr(1, imp - 1);
    return true;
  }
  const std::string suffix = "_internal.h";
  if (name == "internal.h" ||
      (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)) {
    if (owner) *owner = dir;
    return true;
  }
  return false;
}

std::vector<FloorViolation> CheckFloors(const fs::path& srcRoot, const FloorTable& table) {
  std::vector<FloorViolation> out;
  const fs::path root = fs::weakly_canonical(srcRoot);
  for (const fs::path& file : SourceFiles(root)) {
    const std::string rel = fs::relative(file, root).generic_string();
    const std::string unit = UnitOf(table, rel);
    for (const Include& inc : ParseIncludes(ReadSource(file))) {
      const fs::path target = ResolveInclude(root, file, inc.header);
      if (target.empty()) continue;
      const std::string to = fs::relative(target, root).generic_string();
      std::string owner;
      // An empty owner lets every file in; otherwise the includer must lie somewhere under the
      // owner's folder. The `continue` below keeps this to one violation per include.
      if (IsInternalHeader(to, &owner) && !(owner.empty() || rel.rfind(owner + "/", 0) == 0)) {
        out.push_back({rel, inc.line, to, "internal to " + owner});
        continue;
      }
      const std::string toUnit = UnitOf(table, to);
      // A target in no listed folder is not held to any floor.
      if (toUnit.empty() || toUnit == unit) continue;
      if (unit.empty()) {
        out.push_back({rel, inc.line, to, "outside every floor of the table"});
        continue;
      }
      const auto it = table.mayUse.find(unit);
      if (it == table.mayUse.end() || !it->second.count(toUnit))
        out.push_back({rel, inc.line, to, unit + " may not use " + toUnit});
    }
  }
  return out;
}

std::string Describe(const FloorViolation& v) {
  return v.file + ":" + std::to_string(v.line) + " includes " + v.header + ": " + v.why;
}

}  // namespace layering
