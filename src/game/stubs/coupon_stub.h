#pragma once
// STAND-IN for the coupon and withdraw-queue helpers (Coupon::CouponUtil,
// Coupon::QuickQueueUtil) until the cash-out side is built: Init only logs.
// Replace this file with the real helpers; keep the names.
#include "framework/singleton.h"

namespace Coupon {

class CouponUtil : public Tavel::Singleton<CouponUtil> {
 public:
  void Init();
};

class QuickQueueUtil : public Tavel::Singleton<QuickQueueUtil> {
 public:
  void Init();
};

}  // namespace Coupon
