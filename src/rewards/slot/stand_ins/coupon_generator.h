#pragma once
// STAND-IN for Coupon::CouponGenerator until the coupon activity is built:
// no reward grants coupons yet. Replace this file with the real generator;
// keep the names.
namespace Coupon {

class CouponGenerator {
 public:
  static constexpr const char* LOG_TAG = "CouponGenerator ";
  // Coupons a reward adds now; 0 means none.
  static int GetFinalCouponAddCount() { return 0; }
};

}  // namespace Coupon
