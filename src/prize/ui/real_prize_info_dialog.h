#pragma once
// A prize's detail window: its name, its progress and its pictures, swiped
// through one by one, with arrows and page dots that follow.
#include <memory>
#include <string>

#include "framework/fui/f_window.h"

namespace gui {
class Component;
class SwipeGesture;
}

namespace Real {
class RealMgr;
}

namespace Real::ui {

class RealPrizeInfoDialog : public Tavel::FWindow {
 public:
  RealPrizeInfoDialog();
  ~RealPrizeInfoDialog() override;

  void OnSwipe();
  std::string GetArrowPageName() const;

  int prizeId = 0;
  int iconCount = 0;
  int flingCount = 1;
  gui::SwipeGesture* swipe() const { return _swipe.get(); }

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  Real::RealMgr* _manager = nullptr;
  std::unique_ptr<gui::SwipeGesture> _swipe;
  gui::Component* tabNode = nullptr;
};

}  // namespace Real::ui
