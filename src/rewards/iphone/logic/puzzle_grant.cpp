/*
 * Stores won pieces and raises the round's tally in one call; with no record loaded it does
 * neither and returns 0.
 */
#include "rewards/iphone/logic/puzzle_grant.h"

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "platform/engine/log.h"

namespace UI::Iphone {

int PuzzleGrant::Grant(const std::vector<int>& pieces) {
  Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  if (!data) {
    engine::Log::Error("PuzzleGrant: no puzzle record loaded, {} piece(s) not added", pieces.size());
    return 0;
  }
  // Taken before the add to tell new pieces from repeats: granting three with one already owned
  // returns 2, while the tally rises by 3.
  const int before = data->Count();
  data->AddPuzzles(std::vector<int32_t>(pieces.begin(), pieces.end()));
  Data::GameRewardMgr::AddReward(Constant::RewardType::RewardTypeIPhone, static_cast<int>(pieces.size()));
  return data->Count() - before;
}

}  // namespace UI::Iphone
