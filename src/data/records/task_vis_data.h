#pragma once
// The reward view of one daily task, stored inside the task record.
#include <cstdint>

#include "data/records/reward_type.h"
#include "framework/json_fields.h"

namespace UI::Task {

struct TaskVisData {
  int32_t showValue = 0;  // amount shown and paid before any multiplier
  bool canMul = false;    // the claim goes through the multiplier window
  Constant::RewardType rewardType = Constant::RewardType::RewardTypeNone;

  TaskVisData() = default;
  TaskVisData(int32_t value, bool mul, Constant::RewardType type) : showValue(value), canMul(mul), rewardType(type) {}
  bool operator==(const TaskVisData&) const = default;
  TAVEL_FIELDS(showValue, canMul, rewardType)
};

}  // namespace UI::Task
