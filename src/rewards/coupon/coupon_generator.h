#pragma once
// How many withdraw coupons a reward adds at this moment, from the activity
// day's thresholds (CouponDayConfig) and the amount weights
// (CouponAmountConfig) against the coupons ever added. Every random draw
// goes through the one process-wide generator.
#include <cstdint>
#include <vector>

#include "data/settings/cash_prize_tables.h"
#include "rewards/coupon/coupon_configs.h"

namespace Coupon {

class CouponGenerator {
 public:
  static constexpr const char* LOG_TAG = "CouponGenerator ";

  // Coupons a reward adds now; 0 while the activity is closed, and 0 means
  // none.
  static int GetFinalCouponAddCount();
  // The thresholds of the current activity day.
  static DayConfig GetDayConfig();
  // 0 to 5 by the amount weights of the coupons ever added.
  static int GenerateCouponCount();
  // 0 or 1, even odds.
  static int GetRandomValue();

  // The same rules on explicit rows and counts.
  static DayConfig DayConfigOf(int day, const std::vector<AppSettings::CouponDayConfigSetting>& rows);
  static int CouponCountOf(int32_t couponCalCount, const std::vector<AppSettings::CouponAmountConfigSetting>& rows);
  static int FinalCountOf(const DayConfig& day, int32_t couponCalCount,
                          const std::vector<AppSettings::CouponAmountConfigSetting>& rows);
};

}  // namespace Coupon
