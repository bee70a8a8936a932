#pragma once
// The coupon guide shown when a withdraw lacks coupons: a mask over the
// card and an arrow at its coupon counter (step "1"), then how coupons are
// won (step "2").
#include "game/base/base_window.h"
#include "rewards/cashout/cashout_pane.h"

namespace UI::Cashout {

class NoFitWithdrawGuideWindows : public UI::Base::BaseWindow {
 public:
  // Called right after WrapperShow: the mask takes item's box, the arrow
  // points at arrowTarget (may be null).
  void SetData(gui::Object* item, gui::Object* arrowTarget);

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  CashoutPane _pane;
};

}  // namespace UI::Cashout
