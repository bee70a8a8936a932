#pragma once
// The question behind the round's close button ("ui://game/LeaveTipsWindow"
// on the two-button frame): "Are you sure?" with "Leave" (1) on the left
// and "Stay" (2) on the right; the frame's close button (0) stays too. The
// round page sets OnDialogClick and hides the window on every answer; the
// window answers once.
#include "game/base/base_window.h"

namespace UI::Game::Window {

class LeaveTipsWindow : public UI::Base::BaseWindow {
 public:
  static constexpr int CLOSE = 0;
  static constexpr int LEAVE = 1;
  static constexpr int STAY = 2;

 protected:
  void OnInit() override;

 private:
  bool _answered = false;
};

}  // namespace UI::Game::Window
