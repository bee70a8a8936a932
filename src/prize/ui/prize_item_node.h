#pragma once
// One row of the main prize window's prize list (the item "PrizeItem"): the
// prize's picture, name and progress bar, kept up to date by the module's
// progress event. Its picture opens the redeem window when the ball can be
// redeemed, else the prize's detail window.
#include "platform/ui/component.h"

namespace gui {
class ProgressBar;
}

namespace Real {
class RealMgr;
}

namespace Real::ui {

class PrizeItemNode : public gui::Component {
 public:
  void InitData(int id);
  void UpdateBar();
  void OnClickIcon();

  int prizeId = 0;
  gui::ProgressBar* bar = nullptr;

 protected:
  void OnDispose() override;

 private:
  Real::RealMgr* _manager = nullptr;
};

}  // namespace Real::ui
