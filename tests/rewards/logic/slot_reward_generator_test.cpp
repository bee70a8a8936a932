// The draw as the machine calls it, over the real records, the shipped
// tables and the desktop SDK (withdraw version 3 off the phone).
#include "rewards/logic/slot_reward_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "data/records/game_reward_mgr.h"
#include "rewards/logic/slot_constant.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using UI::Slot::SlotFinalShowMeta;
using UI::Slot::SlotMeta;
using UI::Slot::SlotRewardGenerator;

// The generator keeps its state in statics, so it is reset both before and after each test;
// otherwise parameters set by one test would reach the next. A test that needs other game values
// overrides them after SetUp.
class SlotRewardGeneratorTest : public testsupport::RoundLogicTest {
 protected:
  void SetUp() override {
    RoundLogicTest::SetUp();
    SlotRewardGenerator::ResetStatics();
    Game().guideStage = 3;  // past the tutorial
    Game().coinExpect = 1000;
    Game().dollarExpect = 5;
  }
  void TearDown() override {
    SlotRewardGenerator::ResetStatics();
    RoundLogicTest::TearDown();
  }
};

// These values belong to the shipped table of version 3, so retuning that table means changing
// them here too.
TEST_F(SlotRewardGeneratorTest, ReadsVersionThreesConfigurationOnce) {
  EXPECT_FLOAT_EQ(SlotRewardGenerator::Config().SlotDollarMax, 6);
  EXPECT_FLOAT_EQ(SlotRewardGenerator::Config().GuideSlotDollar1, 12);
  EXPECT_FLOAT_EQ(SlotRewardGenerator::GuideSlotUp1(), 5);
  EXPECT_FLOAT_EQ(SlotRewardGenerator::GuideSlotUp2(), 4);
  EXPECT_FLOAT_EQ(SlotRewardGenerator::GuideSlotUp3(), 4);
}

TEST_F(SlotRewardGeneratorTest, CandidatesComeFromTheVersionsTableOrThePhoneTable) {
  const std::vector<SlotMeta> data = SlotRewardGenerator::GetAllSlotWeightData();
  const auto rows = SlotRewardGenerator::GetSlotItemConfig2List();
  // The table's rows come first, in their own order, followed by two extra candidates with the ids
  // 37 and 38.
  ASSERT_EQ(data.size(), rows.size() + 2);
  EXPECT_EQ(data.front().id, rows.front().Id);
  EXPECT_EQ(data.front().type, RewardType::RewardTypeNone);
  EXPECT_EQ(data[data.size() - 2].id, 37);
  EXPECT_EQ(data.back().id, 38);
  EXPECT_FLOAT_EQ(data[5].weight, 0.02f);  // the first phone piece of table 2

  // The switch is flipped in the middle of the test: the next call must already use the other
  // table, where the same place in the list weighs 0.1 instead of 0.02.
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"big_phone_switch":1})"));
  ASSERT_TRUE(SlotRewardGenerator::IsBigPhoneSwitchOn());
  EXPECT_FLOAT_EQ(SlotRewardGenerator::GetAllSlotWeightData()[5].weight, 0.1f);  // table Ab
}

TEST_F(SlotRewardGeneratorTest, BigPhoneSwitchReadsTheAbGroup) {
  EXPECT_FALSE(SlotRewardGenerator::IsBigPhoneSwitchOn());
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"big_phone_switch":1})"));
  EXPECT_TRUE(SlotRewardGenerator::IsBigPhoneSwitchOn());
  // Audit mode overrides the group without erasing it: once it is off again, the switch reads on
  // with no new content set.
  testsupport::SetAuditMode(true);
  EXPECT_FALSE(SlotRewardGenerator::IsBigPhoneSwitchOn());
  testsupport::SetAuditMode(false);
  EXPECT_TRUE(SlotRewardGenerator::IsBigPhoneSwitchOn());
  // The proxy accepts the text although it is not JSON; it is the generator that must then read
  // the switch as off.
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", "not json"));
  EXPECT_FALSE(SlotRewardGenerator::IsBigPhoneSwitchOn());
}

TEST_F(SlotRewardGeneratorTest, RoundWinningsComeFromTheTally) {
  Data::GameRewardMgr tally;
  // AddReward is static and names no tally, so this one hears of the reward only if it has
  // subscribed beforehand. Amounts are in ten-thousandths of a dollar: 155000 is $15.5.
  tally.AddEvent();
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCash, 155000);  // $15.5 this round
  SlotRewardGenerator::SetParams(1, 10, 27, &tally);
  // A plain EXPECT, so that a failure here still reaches RemoveEvent before the local tally goes
  // out of scope.
  EXPECT_EQ(SlotRewardGenerator::CalDollarWeight(), 0);
  tally.RemoveEvent();
  // With the same numbers but no tally the round counts as having won nothing, and the weight is
  // positive again.
  SlotRewardGenerator::SetParams(1, 10, 27, nullptr);
  EXPECT_GT(SlotRewardGenerator::CalDollarWeight(), 0);
}

TEST_F(SlotRewardGeneratorTest, TaskCoinsCountTodaysCoinTasks) {
  // The fixture's tasks pay 1000, 2000, 5000 and 10000 coins.
  EXPECT_EQ(SlotRewardGenerator::GetTaskGold(), 18000);
}

TEST_F(SlotRewardGeneratorTest, FirstTutorialSpinPaysTheScriptedDollars) {
  // Takes back the stage set in SetUp. The 12 dollars expected below equal GuideSlotDollar1 of the
  // configuration, so the amount is scripted and one draw is enough.
  Game().guideStage = 1;
  Game().slotPlayedCount = 1;
  SlotRewardGenerator::SetParams(1, 5, 27, nullptr);
  const SlotFinalShowMeta final = SlotRewardGenerator::GetTarget();
  EXPECT_EQ(final.meta.type, RewardType::RewardTypeCash);
  EXPECT_FLOAT_EQ(final.meta.value, 12);
  EXPECT_EQ(final.t1, "Dollar");
  EXPECT_EQ(final.t3, "Dollar");
}

TEST_F(SlotRewardGeneratorTest, TestKindForcesTheDraw) {
  SlotRewardGenerator::_testSlotType = 6;
  EXPECT_EQ(SlotRewardGenerator::GetTarget().meta.type, RewardType::RewardTypeBingoCard);
  // Set back so that the forced kind does not carry over into later draws.
  SlotRewardGenerator::_testSlotType = 0;
}

TEST_F(SlotRewardGeneratorTest, DrawsAreShowableAndVaried) {
  SlotRewardGenerator::SetParams(2, 10, 27, nullptr);
  std::set<RewardType> kinds;
  for (int i = 0; i < 200; ++i) {
    const SlotFinalShowMeta final = SlotRewardGenerator::GetTarget();
    // A symbol without an index would give a reel nothing to stop at, so the test ends at the
    // first such draw.
    ASSERT_TRUE(Constant::Slot::IndexOf(final.t1) && Constant::Slot::IndexOf(final.t2) &&
                Constant::Slot::IndexOf(final.t3));
    kinds.insert(final.meta.type);
  }
  // A loose lower bound: it shows that the draw varies without tying the test to exact weights.
  EXPECT_GE(kinds.size(), 4u);
}

}  // namespace
