// A daily task's claim goes through the real multiplier window once the
// slot machine is installed, and pays once when its coins land.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "data/records/data_mgr.h"
#include "game/game_imports.h"
#include "game/task/task_reward_claim.h"
#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_fixture.h"
#include "support/screenshot.h"

namespace slotui {
namespace {

TEST_F(SlotTest, ATaskClaimGoesThroughTheMultiplierWindowAndPaysOnce) {
  ASSERT_TRUE(UI::Game::Imports().CreateTaskClaimOverlay.installed());
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  const int64_t before = reward->gold;
  UI::Task::TaskRewardMeta meta;
  meta.value = 300;
  UI::Task::TaskRewardClaim::Show(meta, true, navBar());
  ASSERT_FALSE(gui::TestDriver::FindAll("randomWindowWrapper").empty()) << "the multiplier window is up";

  // The normal claim shows after 3 s; a double tap pays once.
  Run(3.2);
  const auto claims = gui::TestDriver::FindAll("normal_bottom");
  ASSERT_FALSE(claims.empty());
  const std::string claim = claims.front();
  ASSERT_TRUE(Click(claim));
  gui::TestDriver::Click(claim);
  EXPECT_EQ(reward->gold, before) << "nothing paid before the coins land";
  ASSERT_TRUE(RunUntil([&] { return reward->gold != before; }, 5));
  EXPECT_EQ(reward->gold, before + 300);
  Run(5);
  EXPECT_EQ(reward->gold, before + 300) << "paid once";
  EXPECT_TRUE(gui::TestDriver::FindAll("randomWindowWrapper").empty()) << "the window is gone";
}

// With coupons on the claim their line sits between the amount and the
// row, clear of the pointer at the row's pick.
TEST_F(SlotTest, ATaskClaimsCouponLineLeavesThePointerClear) {
  UI::Game::Imports().GetFinalCouponAddCount.Install([] { return 4; });
  UI::Task::TaskRewardMeta meta;
  meta.value = 300;
  UI::Task::TaskRewardClaim::Show(meta, true, navBar());
  const auto found = gui::TestDriver::FindAll("randomWindowWrapper");
  ASSERT_EQ(found.size(), 1u);
  Run(0.5);
  const std::string panel = found[0] + "/random/";
  gui::Object* coupon = gui::TestDriver::Find(panel + "coupon");
  ASSERT_TRUE(coupon && coupon->IsShownInHierarchy()) << "the coupons are shown";
  testsupport::SaveShot("slot", "task_claim_coupons");
  struct Box {
    float left, top, right, bottom;
  };
  const auto box = [&](const std::string& child) {
    gui::Object* o = gui::TestDriver::Find(panel + child);
    EXPECT_NE(o, nullptr) << child;
    if (!o) return Box{0, 0, 0, 0};
    const gui::Vec2 a = o->LocalToRoot({0, 0}), b = o->LocalToRoot({o->width(), o->height()});
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  const Box pointer = box("pointer"), line = box("coupon"), pick = box("pick"), amount = box("top/value");
  EXPECT_LE(line.bottom, pointer.top) << "the pointer sits on the coupon line";
  EXPECT_GE(line.top, amount.bottom) << "the coupon line runs into the amount";
  EXPECT_NEAR(pointer.bottom, pick.top, 4) << "the pointer still points at the pick";
  EXPECT_NEAR((pointer.left + pointer.right) / 2, (pick.left + pick.right) / 2, 1);
}

// After the video the row spins to a multiplier and the shown amount counts
// up to reward x multiplier; that amount is what is paid.
TEST_F(SlotTest, AMultipliedClaimCountsTheShownAmountUpToWhatItPays) {
  struct Case {
    Constant::RewardType type;
    float value;
    const char* before;
    std::map<int, std::string> after;  // by multiplier
    int64_t unitsPerMul;               // what one multiple pays
  };
  const Case cases[] = {
      {Constant::RewardType::RewardTypeGold, 300, "+300",
       {{1, "+300"}, {2, "+600"}, {3, "+900"}, {4, "+1,200"}, {5, "+1,500"}}, 300},
      {Constant::RewardType::RewardTypeCash, 0.25f, "+$0.250",
       {{1, "+$0.250"}, {2, "+$0.500"}, {3, "+$0.750"}, {4, "+$1.000"}, {5, "+$1.250"}}, 2500},
  };
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  for (const Case& c : cases) {
    const bool coins = c.type == Constant::RewardType::RewardTypeGold;
    const int64_t before = coins ? reward->gold : reward->dollar;
    UI::Task::TaskRewardMeta meta;
    meta.type = c.type;
    meta.value = c.value;
    UI::Task::TaskRewardClaim::Show(meta, true, navBar());
    const auto found = gui::TestDriver::FindAll("randomWindowWrapper");
    ASSERT_EQ(found.size(), 1u);
    auto* overlay = dynamic_cast<UI::RandomWin::RandomWindowWrapper*>(gui::TestDriver::Find(found[0]));
    ASSERT_NE(overlay, nullptr);
    UI::RandomWin::RandomRewardsWindow* panel = overlay->randomWindow();
    const std::string shown = found[0] + "/random/top/value";
    EXPECT_EQ(gui::TestDriver::Text(shown), c.before);

    ASSERT_TRUE(Click(found[0] + "/random/bottom/btn"));  // the desktop's video grants at once
    const int mul = UI::RandomWin::ResolveMultiplierTarget(panel->target());
    ASSERT_TRUE(c.after.count(mul)) << panel->target();
    UI::RandomWin::RandomRow* row = panel->row();
    Run(1.0);
    EXPECT_EQ(gui::TestDriver::Text(shown), c.before) << "no count-up while the row runs";
    ASSERT_TRUE(RunUntil([&] { return !row->model()->strip().spinning(); }, 6));
    Run(0.6);
    EXPECT_EQ(gui::TestDriver::Text(shown), c.after.at(mul));
    ASSERT_TRUE(RunUntil([&] { return gui::TestDriver::FindAll("randomWindowWrapper").empty(); }, 5));
    EXPECT_EQ((coins ? reward->gold : reward->dollar) - before, c.unitsPerMul * mul);
  }
}

}  // namespace
}  // namespace slotui
