#pragma once
// The confirmation after a withdraw request was recorded.
#include "game/base/base_window.h"
#include "rewards/cashout/cashout_pane.h"

namespace UI::Cashout {

class WithdrawSucWindow : public UI::Base::BaseWindow {
 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  CashoutPane _pane;
};

}  // namespace UI::Cashout
