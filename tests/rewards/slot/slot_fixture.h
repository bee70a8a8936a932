#pragma once
// The slot machine's world: a clean engine with the UI toolkit and tweens,
// the shipped UI packages and theme, the generated sounds on a silent
// device, the real preferences in a temporary folder with the records
// loaded, the desktop SDK (its rewarded videos grant at once) with audit
// mode off, a deterministic seed and the virtual clock. The machine's
// classes are bound as at start-up; a host behaviour drives a machine each
// frame as the round page does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "framework/event_manager.h"
#include "platform/engine/object.h"
#include "platform/ui/object.h"
#include "rewards/slot/slot_reward_helper.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/event_log.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace UI::Slot {
class SlotMain;
}
namespace UI::Main {
class HeaderNavBar;
}

namespace slotui {

using testsupport::EventLog;

// Calls a function each frame from the behaviour stage (the round page's
// place in the frame).
class FrameHost : public engine::Behaviour {
 public:
  std::function<void(float)> onFrame;
  void Update() override;
};

// The phone's SDK for the tests that need to hold a rewarded video: the
// desktop proxy's answers, except that videos wait for Grant().
class HeldVideoSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline std::vector<Sdk::Action> pending;
  static inline std::vector<std::string> statistics;
  void Load2ShowRewardAd(int position, const Sdk::SdkStaticsBean* bean, Sdk::Action sdkCallback) override;
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const Sdk::StringPairs* x) override;
  bool IsUpdateUser() override { return false; }
  // Runs every held video's reward, `times` times each.
  static void Grant(int times = 1);
};

class SlotTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The engine, toolkit, packages, records and SDK of a new run (onPhone:
  // the Android platform with HeldVideoSdk).
  void StartEngine(bool onPhone = false);
  void StopEngine();

  // A machine full screen on the root, driven each frame; tally receives
  // this round's rewards.
  UI::Slot::SlotMain* MakeMachine();
  UI::Slot::SlotMain* machine() const;
  // A reward handler on the machine (MakeMachine first); the hides it asks
  // for land in hides_.
  UI::Slot::SlotRewardHelper* MakeHelper(int cardCount = 1);
  UI::Slot::SlotRewardHelper* helper() const { return helper_.get(); }
  // A player some rounds in (tutorial over, realistic amounts) before a
  // machine with its reward handler.
  void MakeClaimWorld();
  // Forces the next draw's kind (1 nothing, 2 coins, 3 dollars, 4 gift card,
  // 5 phone piece, 6 bingo card, 7 DB, 8 DS) and spins from a bingo.
  void SpinTo(int testSlotType, bool isOuter = true);
  // Runs until the machine's claim overlay is there.
  bool RunToOverlay(double limit = 8);
  // The top bar, the target of the reward fly-ins.
  UI::Main::HeaderNavBar* navBar() const;

  void Run(double seconds) { clock_.Advance(seconds); }
  bool RunUntil(const std::function<bool()>& ready, double maxSeconds) { return clock_.RunUntil(ready, maxSeconds); }
  static bool Click(const std::string& path);
  // Saves the screen under the build folder's test-shots/slot; returns the file.
  std::filesystem::path Shot(const std::string& name) const;
  static std::string TakeLog();

  Data::GameRewardMgr tally_;
  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20240301};
  FrameHost* host_ = nullptr;
  std::vector<bool> hides_;
  std::unique_ptr<UI::Slot::SlotRewardHelper> helper_;

 private:
  gui::Ref<UI::Slot::SlotMain> machine_;
  gui::Ref<UI::Main::HeaderNavBar> navBar_;
};

}  // namespace slotui
