#pragma once
// A task reward as the claim overlay takes it: the fields of a slot reward
// (id 40 marks a task reward).
#include <cstdint>

#include "data/records/reward_type.h"

namespace UI::Task {

struct TaskRewardMeta {
  static constexpr int32_t TaskId = 40;
  int32_t id = TaskId;
  Constant::RewardType type = Constant::RewardType::RewardTypeGold;
  float weight = 1;
  int32_t num = 0;
  float value = 0;  // coins, or whole dollars
};

}  // namespace UI::Task
