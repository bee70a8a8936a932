#pragma once
// The lucky gift's window: the prize it offers (or a mystery prize), free
// for the player's first gift and for a reward video after that, when it
// may also bring coupons. It pauses the round; closed without a claim it
// resumes it, a claim hands over to the main prize window.
#include "framework/fui/f_window.h"
#include "prize/data/prize_reward_bean.h"
#include "sdk/sdk_statics_bean.h"

namespace Real {
class LuckyPackageMgr;
class RealMgr;
}

namespace Real::ui {

class LuckyPackageDialog : public Tavel::FWindow {
 public:
  void Reward();
  void FlyCoupon();

  int prizeId = -1;
  int closeType = 1;
  bool isFree() const { return _isFree; }
  int showCount() const { return _showCount; }

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  Real::LuckyPackageMgr* _manager = nullptr;
  Real::RealMgr* _presenter = nullptr;
  bool _isFree = false;
  const Sdk::SdkStaticsBean* staticsBean = nullptr;
  bool hadClickAd = false;
  bool _claimed = false;
  Real::data::PrizeRewardBean rewardBean;
  int _showCount = 0;
};

}  // namespace Real::ui
