// The floors of docs/architecture.md, held by a scan of every include of
// ours: no file reaches a floor above its own, and a module's internal
// headers stay inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layering/floor_scan.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

// A page that cannot be opened reads as empty text. ReadFloorTable then throws, so the tests fail
// instead of passing over nothing.
std::string ArchitecturePage() {
  std::ifstream in(fs::path(BINGO_SOURCE_DIR) / "docs" / "architecture.md", std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Described(const std::vector<layering::FloorViolation>& vs) {
  std::vector<std::string> out;
  for (const auto& v : vs) out.push_back(layering::Describe(v));
  // Sorted as text, so expected lists do not depend on the order of the scan.
  std::sort(out.begin(), out.end());
  return out;
}

void Write(const fs::path& root, const std::string& rel, const std::string& text) {
  fs::create_directories((root / rel).parent_path());
  // The stream is a temporary: it is closed at the end of the statement, so the text is on disk
  // before a scan reads it.
  std::ofstream(root / rel, std::ios::binary) << text;
}

TEST(Floors, TheArchitecturePageGivesEachFloorWhatLiesBelowIt) {
  const layering::FloorTable t = layering::ReadFloorTable(ArchitecturePage());
  // `at` throws for a unit the page does not list, so a dropped or renamed row fails the test and
  // cannot pass as "may not use".
  auto uses = [&](const std::string& a, const std::string& b) { return t.mayUse.at(a).count(b) > 0; };
  EXPECT_TRUE(uses("game", "data"));
  EXPECT_TRUE(uses("game", "platform/ui"));
  EXPECT_FALSE(uses("game", "rewards"));
  EXPECT_TRUE(uses("prize", "rewards"));
  EXPECT_FALSE(uses("prize", "testmode"));
  EXPECT_TRUE(uses("sharing", "game"));
  EXPECT_FALSE(uses("sharing", "rewards"));
  EXPECT_TRUE(uses("sdk", "platform/javabridge"));
  EXPECT_FALSE(uses("framework", "sdk"));
  EXPECT_TRUE(uses("app", "testmode"));
  EXPECT_TRUE(uses("app", "sharing"));
  EXPECT_TRUE(uses("platform/render", "platform/ui"));
  EXPECT_FALSE(uses("platform/ui", "platform/render"));
  EXPECT_FALSE(uses("platform/engine", "platform/prefs"));
  EXPECT_TRUE(uses("platform/render", "platform/engine"));  // through ui
  // The folder comes from the floor's row here and from the module table on the next line.
  EXPECT_EQ(layering::UnitOf(t, "data/records/x.h"), "data");
  EXPECT_EQ(layering::UnitOf(t, "platform/engine/log.h"), "platform/engine");
}

TEST(Floors, NoIncludeOfOursReachesAboveItsFloorOrIntoAnotherModulesInside) {
  const layering::FloorTable t = layering::ReadFloorTable(ArchitecturePage());
  const auto got = layering::CheckFloors(fs::path(BINGO_SOURCE_DIR) / "src", t);
  // On failure the message lists each offending include with its file, line and reason.
  EXPECT_TRUE(got.empty()) << ::testing::PrintToString(Described(got));
}

TEST(Floors, PlantedIncludesUpwardAndInsideAreFound) {
  // A small page with both tables. The platform row's "the modules below" is never read, since
  // that row is skipped, and fmt and json are no modules, so they grant nothing.
  const std::string page =
      "# A\n\n## Floors\n\n| floor | folder | holds | may use |\n|---|---|---|---|\n"
      "| platform | `platform/` | stand-ins | the modules below |\n"
      "| framework | `framework/` | x | platform |\n"
      "| game | `game/` | x | framework, platform |\n"
      "| rewards | `rewards/` | x | game and below |\n"
      "| app | `app/` | main | everything |\n\n"
      "Inside the platform, each module stands on those before it:\n\n"
      "| module | CMake target | uses | private libraries |\n|---|---|---|---|\n"
      "| `engine` | `e` | fmt | |\n| `tween` | `t` | engine | |\n| `ui` | `u` | tween, json | |\n";
  const layering::FloorTable t = layering::ReadFloorTable(page);
  testsupport::TempDataDir tmp;
  const fs::path root = tmp / "src";
  // engine names only fmt, so its set is empty and the step up to ui is a violation.
  Write(root, "platform/engine/log.h", "#pragma once\n#include \"platform/ui/view.h\"\n");
  // ui reaches engine through tween.
  Write(root, "platform/ui/view.h", "#pragma once\n#include \"platform/engine/log.h\"\n");
  Write(root, "framework/core.h", "#pragma once\n#include \"game/round.h\"\n#include \"platform/ui/view.h\"\n");
  // The first include goes down a floor, the second goes up to rewards.
  Write(root, "game/round.h", "#pragma once\n#include \"framework/core.h\"\n#include \"rewards/slot.h\"\n");
  Write(root, "game/imp/detail.h", "#pragma once\n");
  // Both spellings lead to the same file, one from the includer's folder and one from the root.
  // The includer lies under game/, so neither is reported.
  Write(root, "game/page.cpp", "#include \"imp/detail.h\"\n#include \"game/imp/detail.h\"\n");
  Write(root, "game/queue_internal.h", "#pragma once\n");
  Write(root, "rewards/slot.h", "#pragma once\n#include \"game/round.h\"\n#include \"game/queue_internal.h\"\n");
  // The path with ../ is reported under its resolved name, game/imp/detail.h. The other two name
  // no file under the root and are skipped.
  Write(root, "rewards/slot.cpp", "#include \"../game/imp/detail.h\"\n#include <vector>\n#include \"nothing/here.h\"\n");
  // Even "everything" does not open another folder's imp/.
  Write(root, "app/main.cpp", "#include \"rewards/slot.h\"\n#include \"game/imp/detail.h\"\n");
  // Keep these in text order, as Described sorts what it is compared with.
  const std::vector<std::string> want = {
      "app/main.cpp:2 includes game/imp/detail.h: internal to game",
      "framework/core.h:2 includes game/round.h: framework may not use game",
      "game/round.h:3 includes rewards/slot.h: game may not use rewards",
      "platform/engine/log.h:2 includes platform/ui/view.h: platform/engine may not use platform/ui",
      "rewards/slot.cpp:1 includes game/imp/detail.h: internal to game",
      "rewards/slot.h:3 includes game/queue_internal.h: internal to game",
  };
  EXPECT_EQ(Described(layering::CheckFloors(root, t)), want);
}

TEST(Floors, InternalHeaderNames) {
  struct Case {
    const char* rel;
    bool internal;
    const char* owner;
  };
  // The near misses matter as much as the hits: impish.h and simp/ show that imp must be a whole
  // folder name, and a bare _internal.h has nothing before the suffix, so it does not count. In
  // a/imp/b/c.h the owner is the folder above imp, not the header's own.
  const Case cases[] = {
      {"sdk/imp/proxy.h", true, "sdk"},       {"platform/bundles/internal.h", true, "platform/bundles"},
      {"game/a/b_internal.h", true, "game/a"}, {"game/internal_note.h", false, ""},
      {"game/impish.h", false, ""},           {"game/simp/x.h", false, ""},
      {"a/imp/b/c.h", true, "a"},             {"game/_internal.h", false, ""},
  };
  for (const Case& c : cases) {
    std::string owner;
    EXPECT_EQ(layering::IsInternalHeader(c.rel, &owner), c.internal) << c.rel;
    // The owner is written only for internal headers, so it is compared only for them.
    if (c.internal) {
      EXPECT_EQ(owner, c.owner) << c.rel;
    }
  }
}

TEST(Floors, APageWithoutTheTablesIsAnError) {
  // The module table is looked for first, so it is its missing heading that throws here.
  EXPECT_THROW(layering::ReadFloorTable("# Architecture\n\nNo tables here.\n"), std::runtime_error);
}

}  // namespace
