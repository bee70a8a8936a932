/*
 * Turns a reward type into its enumerator's name, or into its number when it has none.
 */
#include "data/records/reward_type.h"

#include <array>

namespace Constant {

std::string RewardTypeName(RewardType type) {
  // The position is the enum value, so the order must follow RewardType: 3 gives
  // "RewardTypeCoupon", and 11 gives "11".
  static constexpr std::array<const char*, 11> kNames = {
      "RewardTypeNone",   "RewardTypeGold",   "RewardTypeCash",      "RewardTypeCoupon",
      "RewardTypeAmazon", "RewardTypeIPhone", "RewardTypeBingoCard", "RewardType777",
      "RewardTypeDB",     "RewardTypeDS",     "RewardTypeFissionReward"};
  auto index = static_cast<int32_t>(type);
  if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return kNames[static_cast<size_t>(index)];
  return std::to_string(index);  // not one of ours (a corrupt record)
}

}  // namespace Constant
