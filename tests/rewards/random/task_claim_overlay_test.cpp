// A daily task's claim goes through the real multiplier window once the
// slot machine is installed: the claim pays and stores the shown value at
// once, the window's claim (multiplied or not) pays what a multiplier adds,
// and the top bar counts the coins when they land.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "data/records/data_mgr.h"
#include "data/records/task_data.h"
#include "game/game_imports.h"
#include "game/main/header_nav_bar.h"
#include "game/task/task_reward_claim.h"
#include "platform/ui/button.h"
#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/logic/multiplier_target.h"
#include "rewards/logic/random_row_model.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/random/random_row.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_fixture.h"
#include "support/root_box.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/screenshot.h"

namespace slotui {
namespace {

// The coin counter of the top bar, and the coins as stored now.
std::string GoldShown(UI::Main::HeaderNavBar* bar) {
  auto* gold = bar ? dynamic_cast<gui::Button*>(bar->GetChild("gold_icon")) : nullptr;
  return gold ? gold->title() : "<no counter>";
}
int64_t GoldStored() { return Data::RewardData::Load()->gold; }

// A task of the record, claimed as its row does.
void ClaimTask(const UI::Task::TaskRewardMeta& meta, UI::Main::HeaderNavBar* bar) {
  Data::TaskData& tasks = *Data::DataMgr::Instance().TaskData;
  (*tasks.taskList)[0].taskStatus = Data::TaskData::DONE;
  UI::Task::TaskRewardClaim::Claim(tasks, meta, true, bar);
}

TEST_F(SlotTest, ATaskClaimGoesThroughTheMultiplierWindowAndPaysOnce) {
  ASSERT_TRUE(UI::Game::Imports().CreateTaskClaimOverlay.installed());
  ASSERT_NE(MakeMachine(), nullptr);  // and the top bar over it
  ASSERT_NE(navBar(), nullptr);
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  const int64_t before = reward->gold;
  const std::string shownBefore = GoldShown(navBar());
  UI::Task::TaskRewardMeta meta;
  meta.value = 300;
  ClaimTask(meta, navBar());
  ASSERT_FALSE(gui::TestDriver::FindAll("randomWindowWrapper").empty()) << "the multiplier window is up";
  EXPECT_EQ(GoldStored(), before + 300) << "paid and stored with the claimed task";
  EXPECT_EQ(Data::TaskData::Load()->taskList->at(0).taskStatus, Data::TaskData::DONE);
  EXPECT_EQ(GoldShown(navBar()), shownBefore) << "the counter waits for the coins";

  // The normal claim shows after 3 s; a double tap pays once.
  Run(3.2);
  const auto claims = gui::TestDriver::FindAll("normal_bottom");
  ASSERT_FALSE(claims.empty());
  const std::string claim = claims.front();
  ASSERT_TRUE(Click(claim));
  gui::TestDriver::Click(claim);
  EXPECT_EQ(GoldShown(navBar()), shownBefore) << "nothing counted before the coins land";
  Run(0.8);
  EXPECT_EQ(GoldShown(navBar()), shownBefore) << "nothing counted while the coins fly";
  Shot("task_claim_flying");
  ASSERT_TRUE(RunUntil([&] { return GoldShown(navBar()) != shownBefore; }, 5));
  EXPECT_EQ(GoldShown(navBar()), reward->GetGoldStr());
  Shot("task_claim_landed");
  EXPECT_EQ(reward->gold, before + 300);
  Run(5);
  EXPECT_EQ(reward->gold, before + 300) << "paid once";
  EXPECT_EQ(GoldStored(), before + 300);
  EXPECT_TRUE(gui::TestDriver::FindAll("randomWindowWrapper").empty()) << "the window is gone";
}

// With coupons on the claim their line sits between the amount and the
// row, clear of the pointer at the row's pick.
TEST_F(SlotTest, ATaskClaimsCouponLineLeavesThePointerClear) {
  // Coupons open: the window reads its count from the coupon generator.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"cash_coupon_switch":1})");
  Coupon::CouponUtil::Instance().Init();
  struct ResetCoupons {
    ~ResetCoupons() { Coupon::CouponUtil::ResetInstanceForTests(); }
  } resetCoupons;
  ASSERT_TRUE(Coupon::CouponUtil::Instance().isCouponOpen);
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
  const auto box = [&](const std::string& child) { return testsupport::RootBoxAt(panel + child); };
  const testsupport::Box pointer = box("pointer"), line = box("coupon"), pick = box("pick"),
                         amount = box("top/value");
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
    ClaimTask(meta, navBar());
    const int64_t stored = coins ? GoldStored() : Data::RewardData::Load()->dollar;
    EXPECT_EQ(stored - before, c.unitsPerMul) << "the shown value, stored as the task is claimed";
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
    const int64_t storedAfter = coins ? GoldStored() : Data::RewardData::Load()->dollar;
    EXPECT_EQ(storedAfter - before, c.unitsPerMul * mul) << "the multiplier's addition is stored too";
  }
}

}  // namespace
}  // namespace slotui
