#pragma once
// What each withdraw kind needs and costs, and whether the loaded balances
// cover it now. The cash-out cards test it at a click and the e-mail dialog
// again at submit.
#include <cstdint>

namespace UI::Cashout {

// The toast pages of "alertCom".
struct AlertStatus {
  static constexpr int NoCoins = 0;
  static constexpr int NoDollars = 1;
  static constexpr int Seven77 = 2;
  static constexpr int NoGiftCard = 3;
  static constexpr int PhoneRedeem = 4;
  static constexpr int BadAddress = 5;
  static constexpr int NoQueue = 6;
};

struct WithdrawPrice {
  int32_t kind = 0;
  bool requestable = false;  // 777 and phone are never requested
  int32_t coupons = 0;       // needed and taken only while the coupon activity is open
  int64_t gold = 0;
  int64_t dollar = 0;        // 1/10000 dollar
  int32_t amazonCard = 0;
  int toastPage = -1;        // the card's toast when the balances fall short

  // The price of a kind at the current withdraw version; an unknown kind is
  // not requestable.
  static WithdrawPrice Of(int32_t kind);
};

// Why the loaded balances do or do not cover a price right now.
enum class Coverage {
  Covered,
  ShortOfBalance,  // coins, dollars or gift-card points
  ShortOfCoupons,  // the balance is there, the coupons are not
  Closed,          // not requestable, its window ended, or no records loaded
};

// couponOpen: the coupon activity is open (coupons count only then).
// The time-limited withdraw is covered only while its window has not ended.
Coverage CheckCoverage(const WithdrawPrice& price, bool couponOpen);

}  // namespace UI::Cashout
