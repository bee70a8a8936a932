#pragma once
// One cell of a bingo grid as the generators describe it: its number, its
// place and its reward. The tutorial layouts are read into these; the card
// number generator of the round uses the same type.
#include <cstdint>

#include "data/records/reward_type.h"

namespace UI::Game {

// The reward of one cell; RewardTypeNone for a plain cell.
struct RewardGrid {
  Constant::RewardType type = Constant::RewardType::RewardTypeNone;
  int64_t unitReward = 0;
  bool operator==(const RewardGrid&) const = default;
};

struct CardItemMeta {
  int32_t number = 0;
  RewardGrid rewardMeta;
  int32_t positionType = 0;  // 1 on either diagonal, else 0
  int32_t column = 0;        // 1..5
  int32_t row = 0;           // 1..5
  bool IsCenter() const { return column == 3 && row == 3; }
};

}  // namespace UI::Game
