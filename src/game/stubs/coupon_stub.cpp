/*
 * Gives the coupon and withdraw-queue singletons an Init that writes one log line and changes no
 * state.
 */
#include "game/stubs/coupon_stub.h"

#include "sdk/debug_utils.h"

namespace Coupon {

void CouponUtil::Init() {
  Sdk::DebugUtils::Log("CouponUtil stand-in: Init (coupons not built yet)");
}

void QuickQueueUtil::Init() {
  Sdk::DebugUtils::Log("QuickQueueUtil stand-in: Init (withdraw queue not built yet)");
}

}  // namespace Coupon
