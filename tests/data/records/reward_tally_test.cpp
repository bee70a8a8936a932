// The round's reward tally.
#include "data/records/game_reward_mgr.h"
#include "data/records/records_fixture.h"

using namespace Data;
using Constant::RewardType;

using RewardTallyTest = datatest::RecordsTest;

TEST_F(RewardTallyTest, SumsTheRoundsRewardsPerType) {
  GameReward sample(RewardType::RewardTypeGold, 100);
  EXPECT_EQ(sample.ToString(), "type:RewardTypeGold value:100");
  {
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
    EXPECT_EQ(sums.at(RewardType::RewardTypeGold), 350);
    EXPECT_EQ(sums.at(RewardType::RewardTypeCash), 5000);
    tally.RemoveEvent();
    GameRewardMgr::AddReward(RewardType::RewardTypeGold, 7);
    EXPECT_EQ(tally.rewardDict().at(RewardType::RewardTypeGold), 350);
    tally.AddEvent();
  }
  // A tally dropped with its round page leaves no listener behind.
  EXPECT_EQ(Tavel::EventManager::Instance().ListenerCount(Constant::Event::OnGameRewardReceived), 0u);
  GameRewardMgr::AddReward(RewardType::RewardTypeGold, 7);
}
