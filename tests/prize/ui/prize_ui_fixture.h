#pragma once
// The prize windows' world: a clean engine with the UI toolkit, the shipped
// packages, theme, tables and generated sounds (silent device), the real
// preferences in a temporary folder with the records loaded, the desktop
// SDK with the prize switch on (condition 1, so the activity starts on the
// second tick) and audit mode off, a fixed seed, the virtual clock, and the
// prize module and its views installed as at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/list.h"
#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"
#include "prize/data/reward_save_data.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/ui_lookup.h"
#include "support/virtual_clock.h"

namespace gui {
class Component;
class Window;
}

namespace prizeui {

// UI lookups shared by the prize tests (paths as the test driver reads
// them), in this header: the prize tests on the whole app use them too.
using testsupport::ClickAt;
using testsupport::ShownAt;
// Scrolls the main prize window's body so that the object at path shows.
inline void ScrollBodyTo(const std::string& path) {
  auto* list = dynamic_cast<gui::List*>(gui::TestDriver::Find("RealMainDialog/mainLoader/MainContent/containerList"));
  gui::Object* target = gui::TestDriver::Find(path);
  ASSERT_TRUE(list && target && list->numChildren() > 0) << path;
  const gui::Vec2 top = target->TransformPoint({0, 0}, list->GetChildAt(0));
  list->SetScrollPos(0, std::max(0.0f, top.y - 200), false);
}

class PrizeUiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The module's one-second tick, n times, with a second of frames each.
  void Tick(int n = 1);
  void Run(double seconds) { clock_.Advance(seconds); }
  static Real::data::RewardSaveData& Save();
  static float Chips(int prizeId);

  static gui::Object* Find(const std::string& path);
  static bool Shown(const std::string& path);
  static bool Click(const std::string& path);
  static std::string Text(const std::string& path);
  // The selected page of a controller on the object at path ("" when none).
  static std::string Page(const std::string& path, const std::string& controller);
  // The prize windows showing, bottom first, by class name.
  static std::vector<std::string> OpenWindows();
  // Shows the list's child at path: the main window's body scrolls.
  void ScrollTo(const std::string& path);
  // Saves the screen under the build folder's test-shots/prize.
  static void Shot(const std::string& name);
  // The game events "PauseGame" and "ResumeGame" seen since SetUp.
  int pauses = 0, resumes = 0;
  // Sections the help buttons asked for.
  std::vector<int> helpSections;

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20241116};
};

}  // namespace prizeui
