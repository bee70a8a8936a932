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
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/ui_lookup.h"
#include "support/virtual_clock.h"

namespace gui {
class Component;
class Window;
}

namespace prizeui {

// The SDK of the prize tests: the desktop's answers, with every statistic
// and every advertisement call recorded as one line: "event:ebk1:ebk2",
// "LoadRewardAd:1011", "Load2ShowRewardAd:1011:ji_spin",
// "AdPageShow:1011:ji_bubble", "AdPageClick:1011:ji_package". A video's
// reward is granted at once, or held while holdRewards is set.
class PrizeSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline std::vector<std::string> calls;
  static inline bool holdRewards = false;
  static inline std::vector<Sdk::Action> held;
  static void Clear();
  // Grants the videos held so far, oldest first.
  static void GrantHeld();

  void LoadRewardAd(int position) override;
  void Load2ShowRewardAd(int position, const Sdk::SdkStaticsBean* bean, Sdk::Action sdkCallback) override;
  void AdPageShow(int position, const Sdk::SdkStaticsBean* bean) override;
  void AdPageClick(int position, const Sdk::SdkStaticsBean* bean) override;
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override;
};

// The prize module's four sounds ("Audio/RealReward/...").
inline constexpr const char* kBurstSound = "气泡破碎_1";
inline constexpr const char* kChipWindowSound = "碎片弹窗_1";
inline constexpr const char* kFlySound = "普通中奖_1";
inline constexpr const char* kStepSound = "转动声音_1";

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
  // The address a loader at path shows ("<missing>" when there is none).
  static std::string Url(const std::string& path);
  // The selected page of a controller on the object at path ("" when none).
  static std::string Page(const std::string& path, const std::string& controller);
  // The prize windows showing, bottom first, by class name.
  static std::vector<std::string> OpenWindows();
  // Shows the list's child at path: the main window's body scrolls.
  void ScrollTo(const std::string& path);
  // Saves the screen under the build folder's test-shots/prize.
  static void Shot(const std::string& name);
  // The SDK calls recorded since the last take (PrizeSdk).
  static std::vector<std::string> TakeCalls();
  // Effects started since the audio device opened.
  static int SoundsStarted();
  // Whether the module's sound of that name was ever played in this test
  // (a clip is loaded on its first play and kept).
  static bool SoundLoaded(const std::string& name);
  // The game events "PauseGame" and "ResumeGame" seen since SetUp.
  int pauses = 0, resumes = 0;

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20241116};
};

}  // namespace prizeui
