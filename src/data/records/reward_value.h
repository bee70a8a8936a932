#pragma once
// What the balance operations take and give back.
#include <cstdint>

#include "data/records/reward_type.h"

namespace Data {

// Where a balance change comes from. The operations take it; none uses it.
enum class RewardFrom : int32_t { Bingo = 0, Task = 1, SlotMachine = 2, Withdraw = 3, Test = 4 };

// The result of a balance operation: the balance before, after (or the
// would-be balance when the operation was refused) and whether it happened.
struct RewardValueResult {
  Constant::RewardType type = Constant::RewardType::RewardTypeNone;
  int64_t parVal = 0;
  int64_t endVal = 0;
  bool isOk = false;

  RewardValueResult() = default;
  RewardValueResult(int64_t par, int64_t end, Constant::RewardType rewardType)
      : type(rewardType), parVal(par), endVal(end), isOk(true) {}
};

}  // namespace Data
