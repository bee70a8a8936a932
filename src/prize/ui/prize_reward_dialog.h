#pragma once
// The chip reward window shown after every win: the prize and its chip.
// When it hides, the main prize window (if open) plays the chip fly
// animation for the same win.
#include "framework/fui/f_window.h"
#include "prize/data/prize_reward_bean.h"

namespace Real {
class RealMgr;
}

namespace Real::ui {

class PrizeRewardDialog : public Tavel::FWindow {
 public:
  Real::data::PrizeRewardBean rewardBean;

 protected:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

 private:
  Real::RealMgr* _manager = nullptr;
};

}  // namespace Real::ui
