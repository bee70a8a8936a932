// The slot machine and its panels as a player sees them, saved under the
// build folder's test-shots/slot: at rest, mid-spin, the win, each claim
// panel. Each shot also checks what must be on it.
#include "rewards/slot/slot_fixture.h"

#include "game/logic/guide_stage.h"
#include "data/records/data_mgr.h"
#include "platform/ui/controller.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_col.h"
#include "rewards/slot/slot_main.h"
#include "rewards/slot/slot_reward_helper.h"

namespace slotui {
namespace {

using UI::Slot::SlotRewardGenerator;

// An unmatched path gives "<missing>", so a wrong path fails a check as a readable mismatch
// instead of as an empty optional.
std::string TextAt(const std::string& path) { return gui::TestDriver::Text(path).value_or("<missing>"); }

// The text of the reward overlay on the top layer.
std::string OverlayTitle() {
  // The overlay is searched by name and only the first match is read. No overlay and an overlay
  // without a title both end in "<missing>".
  const std::vector<std::string> found = gui::TestDriver::FindAll("singleReward");
  return found.empty() ? "<missing>" : TextAt(found[0] + "/title");
}

TEST_F(SlotTest, ScreenMachineIdleSpinningAndAtRest) {
  UI::Slot::SlotMain* slot = MakeMachine();
  ASSERT_NE(slot, nullptr);
  Run(0.1);
  Shot("machine_idle");
  // Chosen before StartSpin; the checks at the end rest on it, since all three centre cells must
  // then read "Coin".
  SlotRewardGenerator::_testSlotType = 2;  // coins
  slot->StartSpin(1, 5, 27, &tally_, true);
  Run(1.2);
  Shot("machine_spinning_1_2s");
  EXPECT_EQ(TextAt("slotMain/content/status_txt"), "SPINNING...");
  // The two runs add up: 1.2 + 1.6 puts this shot 2.8 s after StartSpin, as its name says.
  Run(1.6);
  Shot("machine_spinning_2_8s");
  ASSERT_TRUE(RunUntil([&] { return !slot->IsSpinning(); }, 8));
  Run(0.3);
  Shot("machine_win_coins");
  EXPECT_EQ(TextAt("slotMain/content/status_txt"), "YOU WIN!");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->col(i)->CenterText(), "Coin");
}

TEST_F(SlotTest, ScreenMultiplierPanelBeforeAndAfterTheSpin) {
  Data::DataMgr::Instance().Game->dollarExpect = 0.4f;  // an amount a player sees
  MakeMachine();
  MakeHelper();
  SpinTo(3);  // dollars
  ASSERT_TRUE(RunToOverlay());
  Run(0.5);
  Shot("panel_multiplier_dollars");
  UI::RandomWin::RandomWindowWrapper* overlay = helper()->overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetController("show")->selectedIndex(), 0);
  // Only the "+$" prefix is compared, so the test does not depend on the amount drawn.
  EXPECT_EQ(TextAt("slotMain/randomWindowWrapper/random/top/value").substr(0, 2), "+$");
  Run(3.0);
  Shot("panel_multiplier_dollars_normal_claim_shown");
  ASSERT_TRUE(Click("slotMain/randomWindowWrapper/random/bottom/btn"));
  Run(0.9);
  Shot("panel_multiplier_row_spinning");
  // The helper may drop the overlay while this polls, so its pointer is tested first; the short
  // circuit keeps the row from being read through `overlay` after that.
  ASSERT_TRUE(RunUntil([&] { return helper()->overlay() == nullptr || !overlay->randomWindow()->row()->model()->strip().spinning(); }, 8));
  Run(0.2);
  Shot("panel_multiplier_counted_up");
}

TEST_F(SlotTest, ScreenSingleRewardPanels) {
  MakeMachine();
  MakeHelper();
  // Types 7 and 8 share one title, so the shot name is what tells their pictures and their failure
  // messages apart.
  const struct { int type; const char* name; const char* title; } cases[] = {
      {4, "panel_single_gift_card", "Gift Card Point"},
      {5, "panel_single_phone_piece", "Phone Piece"},
      {7, "panel_single_dollar_big", "Dollar Squares!"},
      {8, "panel_single_dollar_small", "Dollar Squares!"},
  };
  for (const auto& c : cases) {
    SpinTo(c.type);
    ASSERT_TRUE(RunToOverlay()) << c.name;
    Run(0.4);
    Shot(c.name);
    EXPECT_EQ(TextAt("slotMain/randomWindowWrapper/single/reward_name"), c.title) << c.name;
    ASSERT_TRUE(Click("slotMain/randomWindowWrapper/single/base_dialog/dialog_button")) << c.name;
    // A round must leave no overlay behind, because the next one spins the same machine with the
    // same helper.
    ASSERT_TRUE(RunUntil([&] { return helper()->overlay() == nullptr; }, 6)) << c.name;
    Run(1.0);
  }
}

TEST_F(SlotTest, ScreenRewardOverlays) {
  MakeMachine();
  MakeHelper();
  SpinTo(6);  // a bingo card
  ASSERT_TRUE(RunToOverlay());
  // The plain claim button is clicked only after this wait; the multiplier test has it in its
  // picture 3.5 s (0.5 + 3.0) after the overlay appears.
  Run(3.1);
  ASSERT_TRUE(Click("slotMain/randomWindowWrapper/random/bottom/normal_bottom"));
  Run(0.9);
  Shot("overlay_bingo_card");
  EXPECT_EQ(OverlayTitle(), "Bingo Cards Added!");
  ASSERT_TRUE(RunUntil([&] { return helper()->overlay() == nullptr; }, 4));
  Run(1.0);
  SpinTo(7);  // DB
  ASSERT_TRUE(RunToOverlay());
  ASSERT_TRUE(Click("slotMain/randomWindowWrapper/single/base_dialog/dialog_button"));
  Run(1.0);
  Shot("overlay_dollar_big");
  // The overlay's title carries the count, while the claim panel for the same type 7 reads just
  // "Dollar Squares!".
  EXPECT_EQ(OverlayTitle(), "5 Dollar Squares!");
}

TEST_F(SlotTest, ScreenOneMoreSpin) {
  MakeMachine();
  MakeHelper();
  SpinTo(1);  // nothing
  // Type 1 wins nothing, so no reward overlay is awaited here but any modal window.
  ASSERT_TRUE(RunUntil([&] { return gui::Root::Instance()->HasAnyModalWindow(); }, 8));
  Run(0.5);
  Shot("dialog_one_more_spin");
  EXPECT_EQ(TextAt("oneMoreSpin/base_dialog/dialog_top/title"), "One More Spin");
  EXPECT_EQ(TextAt("slotMain/content/status_txt"), "SO CLOSE!");
}

}  // namespace
}  // namespace slotui
