#pragma once
// The queue window of a small withdraw: the queue position, which never
// rises, refreshed every MAX seconds while shown, and the withdraw's day.
#include <functional>

#include "game/base/base_window.h"
#include "rewards/cashout/cashout_pane.h"

namespace gui {
class Button;
class TextField;
}

namespace UI::Cashout {

class ReviewWindow : public UI::Base::BaseWindow {
 public:
  static constexpr float kRefreshSeconds = 600;

  ReviewWindow();

  // Refresh period in seconds; every opener sets it.
  float MAX = kRefreshSeconds;
  // Called when the position cannot be computed.
  std::function<void()> OnError;

  void UpdateRank();

  // A new queue window with the openers' error handling: 0.8 s after an
  // error it hides, then onError runs (the opener's toast).
  static ReviewWindow* Open(std::function<void()> onError);

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  gui::Button* _backBtn = nullptr;
  gui::TextField* _numTextF = nullptr;
  gui::TextField* _timeTextF = nullptr;
  gui::Button* _feedback = nullptr;
  float _second = 0;
  CashoutPane _pane;
};

}  // namespace UI::Cashout
