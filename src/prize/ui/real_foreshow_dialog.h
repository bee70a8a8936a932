#pragma once
// The pre-activity window: how far the player's dollars are from the
// activity's start threshold.
#include "framework/fui/f_window.h"

namespace Real {
class RealFuncController;
}

namespace Real::ui {

class RealForeshowDialog : public Tavel::FWindow {
 protected:
  void OnInit() override;

 private:
  Real::RealFuncController* _manager = nullptr;
};

}  // namespace Real::ui
