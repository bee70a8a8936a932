#pragma once
// The kinds of reward (stored as their integer values).
#include <cstdint>
#include <string>

namespace Constant {

enum class RewardType : int32_t {
  RewardTypeNone = 0,
  RewardTypeGold = 1,
  RewardTypeCash = 2,
  RewardTypeCoupon = 3,
  RewardTypeAmazon = 4,
  RewardTypeIPhone = 5,
  RewardTypeBingoCard = 6,
  RewardType777 = 7,
  RewardTypeDB = 8,
  RewardTypeDS = 9,
  RewardTypeFissionReward = 10,
};

// "RewardTypeGold"; a value outside the list gives its number as text.
std::string RewardTypeName(RewardType type);

}  // namespace Constant
