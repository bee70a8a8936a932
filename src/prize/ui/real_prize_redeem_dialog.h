#pragma once
// The ball prize's redeem window: a complete ball becomes 20 bingo cards.
#include "framework/fui/f_window.h"

namespace Real {
class RealMgr;
}

namespace Real::ui {

class RealPrizeRedeemDialog : public Tavel::FWindow {
 protected:
  void OnInit() override;

 private:
  Real::RealMgr* _manager = nullptr;
};

}  // namespace Real::ui
