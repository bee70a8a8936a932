#pragma once
// The confirmation after a withdraw request was recorded.
#include "game/base/base_window.h"

namespace UI::Cashout {

class WithdrawSucWindow : public UI::Base::BaseWindow {
 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  bool packageAdded_ = false;
};

}  // namespace UI::Cashout
