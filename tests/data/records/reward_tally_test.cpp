// The round's reward tally.
#include "data/records/game_reward_mgr.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/records/records_fixture.h"

using namespace Data;
using Constant::RewardType;

using RewardTallyTest = datatest::RecordsTest;

// AddReward is static and knows no tally: it announces the reward through the event manager, and a
// tally counts it only between its AddEvent and RemoveEvent.
TEST_F(RewardTallyTest, SumsTheRoundsRewardsPerType) {
  GameReward sample(RewardType::RewardTypeGold, 100);
  EXPECT_EQ(sample.ToString(), "type:RewardTypeGold value:100");
  {
    // The inner block ends the tally's life before the listener count is checked.
    GameRewardMgr tally;
    GameRewardMgr::AddReward(RewardType::RewardTypeGold, 1);  // before the round listens: not counted
    tally.AddEvent();
    GameRewardMgr::AddReward(RewardType::RewardTypeGold, 100);
    GameRewardMgr::AddReward(RewardType::RewardTypeGold, 250);
    GameRewardMgr::AddReward(RewardType::RewardTypeCash, 5000);
    Tavel::EventManager::TriggerEvent(Constant::Event::OnGameRewardReceived);  // no payload: ignored
    Tavel::EventManager::TriggerEvent(Constant::Event::OnGameRewardReceived, std::string("not a reward"));
    const auto& sums = tally.rewardDict();
    EXPECT_EQ(sums.size(), 2u) << "types never received have no entry";
    // 100 + 250. The gold added before AddEvent would have made it 351.
    EXPECT_EQ(sums.at(RewardType::RewardTypeGold), 350);
    EXPECT_EQ(sums.at(RewardType::RewardTypeCash), 5000);
    tally.RemoveEvent();
    GameRewardMgr::AddReward(RewardType::RewardTypeGold, 7);
    // After RemoveEvent the sums can still be read, and the 7 just announced does not reach them.
    EXPECT_EQ(tally.rewardDict().at(RewardType::RewardTypeGold), 350);
    // Listening again leaves the clean-up to the destructor, as no RemoveEvent follows in this
    // block.
    tally.AddEvent();
  }
  // A tally dropped with its round page leaves no listener behind.
  EXPECT_EQ(Tavel::EventManager::Instance().ListenerCount(Constant::Event::OnGameRewardReceived), 0u);
  // A listener left behind would now be called on a destroyed tally. There is nothing to compare;
  // the call just has to return.
  GameRewardMgr::AddReward(RewardType::RewardTypeGold, 7);
}

// The tally keeps the order the round won its rewards: a type takes its
// place the first time it comes and keeps it when it comes again.
TEST_F(RewardTallyTest, KeepsTheOrderTheRewardsWereWon) {
  GameRewardMgr tally;
  tally.AddEvent();
  GameRewardMgr::AddReward(RewardType::RewardTypeCash, 5000);
  GameRewardMgr::AddReward(RewardType::RewardTypeGold, 100);
  GameRewardMgr::AddReward(RewardType::RewardTypeCash, 2500);
  GameRewardMgr::AddReward(RewardType::RewardTypeCoupon, 1);
  GameRewardMgr::AddReward(RewardType::RewardTypeAmazon, 1);
  GameRewardMgr::AddReward(RewardType::RewardTypeGold, 250);
  // Cash comes first although gold was added between its two rewards: 5000 + 2500 = 7500 in the
  // first place, then 100 + 250 = 350.
  const std::vector<std::pair<RewardType, int64_t>> expected{{RewardType::RewardTypeCash, 7500},
                                                             {RewardType::RewardTypeGold, 350},
                                                             {RewardType::RewardTypeCoupon, 1},
                                                             {RewardType::RewardTypeAmazon, 1}};
  const std::vector<std::pair<RewardType, int64_t>> walked(tally.rewardDict().begin(), tally.rewardDict().end());
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(tally.rewardDict().count(RewardType::RewardTypeIPhone), 0u);
  EXPECT_EQ(tally.rewardDict().find(RewardType::RewardTypeIPhone), tally.rewardDict().end());
  // at() throws for a type that was not won, whereas Get() returns 0 for it. Callers that cannot
  // be sure of an entry need Get(), count() or find().
  EXPECT_THROW(tally.rewardDict().at(RewardType::RewardTypeIPhone), std::out_of_range);
  tally.RemoveEvent();
}

TEST(RewardDictTest, SumsStopAtTheLimitsAndRepeatsKeepTheirPlace) {
  RewardDict dict{{RewardType::RewardTypeGold, INT64_MAX - 1}, {RewardType::RewardTypeCash, -5}};
  // INT64_MAX - 1 + 10 would overflow, so the sum stops at INT64_MAX. The excess of 9 is
  // forgotten, which is why the later -1 leads to INT64_MAX - 1.
  dict.Add(RewardType::RewardTypeGold, 10);
  // The same holds downwards: -5 plus INT64_MIN stays at INT64_MIN instead of wrapping to a
  // positive sum.
  dict.Add(RewardType::RewardTypeCash, INT64_MIN);
  dict.Add(RewardType::RewardTypeGold, -1);
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.begin()->first, RewardType::RewardTypeGold);
  EXPECT_EQ(dict.at(RewardType::RewardTypeGold), INT64_MAX - 1);
  EXPECT_EQ(dict.at(RewardType::RewardTypeCash), INT64_MIN);
  EXPECT_EQ(dict.Get(RewardType::RewardTypeCash), INT64_MIN);
  EXPECT_EQ(dict.Get(RewardType::RewardTypeIPhone), 0) << "none won";
  EXPECT_TRUE(RewardDict{}.empty());
}
