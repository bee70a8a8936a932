#pragma once
// The amounts of the withdraw kinds.
#include <cstdint>

namespace Constant {

struct Withdraw {
  static constexpr int CoinMax = 1000000;       // coins of a coin withdraw
  static constexpr int Seven77MAX = 1;          // the 777 card's bar maximum
  static constexpr int IphoneMAX = 30;          // pieces of a phone withdraw
  static constexpr int AmzMAX = 100;            // gift-card points of a gift-card withdraw
  static constexpr float CouponMaxWithdrawValue = 100;  // dollars of a time-limited withdraw
  static constexpr float SmallMaxWithdrawValue = 10;    // dollars of a small withdraw
  static constexpr int CoinMaxWithdrawValue = 100;      // a coin withdraw's dollar value in the record list
  // Coupons the coin and time-limited withdraws need while the coupon
  // activity is open (the cash withdraw needs GetDollarMax() of them).
  static constexpr int CardCouponMax = 100;
  static constexpr int64_t DollarUnit = 10000;  // units of a dollar

  // The cash withdraw's dollars: 300, 150 or 100 by withdraw version.
  static float GetDollarMax();
};

}  // namespace Constant
