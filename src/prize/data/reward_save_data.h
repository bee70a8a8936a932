#pragma once
// The prize activity's record: switch and start condition, the activity
// round, chips per prize, bubble and spin slots, the lucky package's state.
// Stored as JSON under "PlayerPrefs_Persist_Data_RewardSaveData" with every
// other cached record; the module saves it on its own only with the cards
// of a redeemed ball, in one transaction.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/save_game.h"

namespace Real::data {

// One bubble or spin slot. prizeId -1: a prize drawn when it is claimed.
struct PrizeData {
  int prizeId = -1;
  bool isClaimed = false;
  // "dice", "random", "high_value" or "low_value" for spin slots; none for
  // bubbles.
  std::optional<std::string> type;

  PrizeData() = default;
  explicit PrizeData(int id, std::optional<std::string> slotType = std::nullopt)
      : prizeId(id), type(std::move(slotType)) {}

  TAVEL_FIELDS(prizeId, isClaimed, type)
};

class RewardSaveData : public Tavel::SaveGame<RewardSaveData> {
 public:
  TAVEL_SAVE_GAME(RewardSaveData)

  int fun_switch = 0;
  int saveCondition = -1;
  int roundCount = 0;
  bool isInActivity = false;
  int64_t startTime = 0;  // s
  int64_t endTime = 0;    // s
  int specialPrizeId = -1;
  // Chips held per prize id (a missing id holds 0); floats as stored.
  std::map<int, float> rewardDatas;
  std::map<int, PrizeData> bubbleDatas;
  std::vector<PrizeData> spinList;
  int spinRoundCount = 0;
  bool isSpinNewDay = false;
  bool allowClickRefresh = false;
  bool hasObtainedSpinReward = false;
  int64_t spinRefreshTime = 0;  // s
  int64_t luckyPackageCd = 0;   // seconds left
  int luckyPackageRewardCount = 0;
  int64_t LastRecordTimeStamp = 0;  // ms
  // The latest local day ("yyyy-MM-dd") whose day change the module has run
  // (DayGate). Null on a record written before it was kept.
  std::optional<std::string> lastNewDay;

  // Members outside what the game can mean back to their defaults, each
  // with a warning (reward_save_data.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(fun_switch, saveCondition, roundCount, isInActivity, startTime, endTime, specialPrizeId, rewardDatas,
               bubbleDatas, spinList, spinRoundCount, isSpinNewDay, allowClickRefresh, hasObtainedSpinReward,
               spinRefreshTime, luckyPackageCd, luckyPackageRewardCount, LastRecordTimeStamp, lastNewDay)
};

}  // namespace Real::data
