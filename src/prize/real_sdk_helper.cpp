/*
 * Forwards the module's A/B reads and reward video calls to the SDK manager, filling in the group
 * key and ad position.
 */
#include "prize/real_sdk_helper.h"

#include "sdk/sdk_mgr.h"

namespace Real {

namespace {
Sdk::SdkStaticsBean MakeBean(const char* ebk1) { return Sdk::SdkStaticsBean::Builder().SetEbk1(ebk1).Build(); }
}  // namespace

// Built on the first call and kept until the program ends, so its address can be handed to the
// SDK.
const Sdk::SdkStaticsBean& RealSdkHelper::STATICSBEAN_AD_REWARD_PACKAGE() {
  static const Sdk::SdkStaticsBean bean = MakeBean("ji_package");
  return bean;
}
const Sdk::SdkStaticsBean& RealSdkHelper::STATICSBEAN_AD_REWARD_BUBBLE() {
  static const Sdk::SdkStaticsBean bean = MakeBean("ji_bubble");
  return bean;
}
const Sdk::SdkStaticsBean& RealSdkHelper::STATICSBEAN_AD_REWARD_SPIN() {
  static const Sdk::SdkStaticsBean bean = MakeBean("ji_spin");
  return bean;
}

int RealSdkHelper::ab_fun_switch() {
  // The default 0 keeps the feature closed, and CheckRefreshFuncSwitch goes on asking.
  return Sdk::SdkMgr::Instance().GetAB<int>(AB_KEY_REAL_REWARD, "lucky_gift_switch", 0);
}

int RealSdkHelper::ab_lucky_gift_open() {
  return Sdk::SdkMgr::Instance().GetAB<int>(AB_KEY_REAL_REWARD, "lucky_gift_open", -1);
}

void RealSdkHelper::LoadRewardAd() { Sdk::SdkMgr::Instance().LoadRewardAd(AD_REWARD_POSITION_REAL); }

// The SDK receives the bean's address, so pass one of the static beans above rather than a
// temporary.
void RealSdkHelper::Load2ShowRewardAd(const Sdk::SdkStaticsBean& staticsBean, std::function<void()> action) {
  Sdk::SdkMgr::Instance().Load2ShowRewardAd(AD_REWARD_POSITION_REAL, &staticsBean, std::move(action));
}

void RealSdkHelper::OnAdPageShow(const Sdk::SdkStaticsBean& staticsBean) {
  Sdk::SdkMgr::Instance().AdPageShow(AD_REWARD_POSITION_REAL, &staticsBean);
}

void RealSdkHelper::OnAdPageClick(const Sdk::SdkStaticsBean& staticsBean) {
  Sdk::SdkMgr::Instance().AdPageClick(AD_REWARD_POSITION_REAL, &staticsBean);
}

}  // namespace Real
