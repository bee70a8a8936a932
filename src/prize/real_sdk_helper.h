#pragma once
// The prize module's A/B reads and its reward videos at position 1011.
#include <functional>

#include "sdk/sdk_statics_bean.h"

namespace Real {

class RealSdkHelper {
 public:
  static constexpr int AD_REWARD_POSITION_REAL = 1011;
  static constexpr const char* AB_KEY_REAL_REWARD = "real_reward";
  static constexpr int lucky_gift_open_default = 3;

  static const Sdk::SdkStaticsBean& STATICSBEAN_AD_REWARD_PACKAGE();  // "ji_package"
  static const Sdk::SdkStaticsBean& STATICSBEAN_AD_REWARD_BUBBLE();   // "ji_bubble"
  static const Sdk::SdkStaticsBean& STATICSBEAN_AD_REWARD_SPIN();     // "ji_spin"

  // "lucky_gift_switch" of "real_reward", 0 by default.
  static int ab_fun_switch();
  // "lucky_gift_open" of "real_reward", -1 by default.
  static int ab_lucky_gift_open();

  static void LoadRewardAd();
  // action runs only when the reward is granted.
  static void Load2ShowRewardAd(const Sdk::SdkStaticsBean& staticsBean, std::function<void()> action);
  static void OnAdPageShow(const Sdk::SdkStaticsBean& staticsBean);
  static void OnAdPageClick(const Sdk::SdkStaticsBean& staticsBean);
};

}  // namespace Real
