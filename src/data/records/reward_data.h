#pragma once
// The player's balances. Coins and dollars (in 1/10000 dollar) are 64-bit;
// adding stops at the type's limit instead of wrapping. Only the coupon
// operations save at once; the rest reach storage at the next pause or quit.
#include <cstdint>
#include <string>

#include "data/records/reward_value.h"
#include "framework/save_game.h"

namespace Data {

class RewardData : public Tavel::SaveGame<RewardData> {
 public:
  TAVEL_SAVE_GAME(RewardData)

  int64_t gold = 0;
  int64_t dollar = 0;          // 1/10000 dollar
  int32_t amazonCard = 0;      // gift-card points
  int32_t couponCount = 0;     // coupons held
  int32_t couponCalCount = 0;  // coupons ever added, never decreased

  // "OnGoldChanged".
  RewardValueResult AddGold(RewardFrom rewardFrom, int64_t value);
  // Refused (nothing changes, no event) when gold < value.
  RewardValueResult CostGold(RewardFrom rewardFrom, int64_t value);
  // "OnDollarChanged".
  RewardValueResult AddDollar(RewardFrom rewardFrom, int64_t value);
  RewardValueResult CostDollar(RewardFrom rewardFrom, int64_t value);
  // Also counts couponCalCount; saves; no event.
  RewardValueResult AddCoupon(RewardFrom rewardFrom, int32_t value);
  // Takes the coupons when enough are held; saves either way; no event.
  RewardValueResult CostCoupon(RewardFrom rewardFrom, int32_t value);
  // "OnAmazonCardChanged"; no save.
  void AddAmazonCard(int32_t card);

  // A reward that is stored as it is claimed, while its fly-in still shows
  // it: the balance changes now, without its event and without saving (the
  // caller saves it with the records the claim changes), and Announce
  // raises the event when the fly-in lands, so the top bar counts it then.
  RewardValueResult CreditGold(int64_t value);
  RewardValueResult CreditDollar(int64_t value);
  // As AddCoupon, without saving.
  RewardValueResult CreditCoupon(int32_t value);
  // "OnGoldChanged" for coins, "OnDollarChanged" for dollars; nothing for
  // any other type.
  static void Announce(Constant::RewardType type);

  bool HasGold(int64_t value) const { return gold >= value; }
  bool HasDollar(int64_t value) const { return dollar >= value; }
  bool HasAmazonCard(int32_t card) const { return amazonCard >= card; }

  std::string GetGoldStr() const;       // "1,234,567"
  std::string GetDollarStr() const;     // "$1.500"
  std::string GetAmazonCardStr() const;  // "12"

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(gold, dollar, amazonCard, couponCount, couponCalCount)
};

}  // namespace Data
