#pragma once
// Which slot results have a claim, and in which panel.
#include "data/records/reward_type.h"

namespace UI::Slot {

// Coins, dollars and bingo cards are claimed in the multiplier panel.
constexpr bool IsMultiplierKind(Constant::RewardType type) {
  using enum Constant::RewardType;
  return type == RewardTypeGold || type == RewardTypeCash || type == RewardTypeBingoCard;
}

// Gift-card points, phone pieces and the dollar power-ups in the single panel.
constexpr bool IsSingleKind(Constant::RewardType type) {
  using enum Constant::RewardType;
  return type == RewardTypeAmazon || type == RewardTypeIPhone || type == RewardTypeDB || type == RewardTypeDS;
}

// A result with a claim; anything else (nothing, 777, coupons) ends as an
// empty result.
constexpr bool HasClaim(Constant::RewardType type) { return IsMultiplierKind(type) || IsSingleKind(type); }

}  // namespace UI::Slot
