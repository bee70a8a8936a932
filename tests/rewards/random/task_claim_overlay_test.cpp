// A daily task's claim goes through the real multiplier window once the
// slot machine is installed, and pays once when its coins land.
#include <gtest/gtest.h>

#include "data/records/data_mgr.h"
#include "game/task/task_reward_claim.h"
#include "platform/ui/test_driver.h"
#include "rewards/slot/slot_fixture.h"

namespace slotui {
namespace {

TEST_F(SlotTest, ATaskClaimGoesThroughTheMultiplierWindowAndPaysOnce) {
  ASSERT_TRUE(UI::Task::TaskRewardClaim::HasOverlayFactory());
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

}  // namespace
}  // namespace slotui
