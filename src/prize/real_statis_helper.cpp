/*
 * Each method sends one event through the SDK singleton's Statics512, the event name first and its
 * values after it in a fixed order. The class keeps no state, so the calls need no order among
 * themselves.
 */
#include "prize/real_statis_helper.h"

#include "prize/real_util.h"
#include "sdk/sdk_mgr.h"

namespace Real {

void RealStatisHelper::OnLuckyPackageShow() { Sdk::SdkMgr::Instance().Statics512("package_show"); }

void RealStatisHelper::OnLuckyPackageDialogClose(int prizeId, int from) {
  Sdk::SdkMgr::Instance().Statics512("package_s", prizeId, from);
}

void RealStatisHelper::OnForeshowDialogShow() { Sdk::SdkMgr::Instance().Statics512("gift_lock_s"); }

void RealStatisHelper::OnRealRewardMainDialogShow(int from) { Sdk::SdkMgr::Instance().Statics512("gift_s", from); }

void RealStatisHelper::OnClickPrizeItem(int prizeId, float count) {
  // Both values go out as text: prize 3 with a count of 1.5 is sent as "3" and "1.5".
  Sdk::SdkMgr::Instance().Statics512("gift_c", std::to_string(prizeId), RealUtil::FormatCount(count));
}

void RealStatisHelper::OnRuleDialogShow(int from) { Sdk::SdkMgr::Instance().Statics512("rule_s", from); }

void RealStatisHelper::OnClickRefreshBtn() { Sdk::SdkMgr::Instance().Statics512("refresh_c"); }

}  // namespace Real
