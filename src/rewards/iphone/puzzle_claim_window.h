#pragma once
// The one-piece claim view ("ui://iphone/puzzleClaimWindow"): the side of
// the phone that the piece belongs to, its pieces and its count. Built, it
// starts its own 2 s timer that calls OnDismiss. That timer is not tied to
// the view: a claim whose view went early (the round was left) still ends,
// so the piece is still counted.
#include <functional>
#include <memory>

#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"

namespace gui {
class Controller;
class TextField;
}  // namespace gui

namespace UI::Iphone {

class PuzzleClaimWindow : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://iphone/puzzleClaimWindow";
  static constexpr float kDismissSeconds = 2.0f;

  PuzzleClaimWindow();

  // Selects the piece's side, appends the side's count to "bottom_text",
  // shows the pieces and plays the target's arrival; targetPos becomes the
  // target piece's centre on the UI root.
  void setNum(int targetNum);
  // What the view's timer calls; set or replaced at any time before it fires.
  void SetOnDismiss(std::function<void()> fn) { *_onDismiss = std::move(fn); }

  int targetNum() const { return _targetNum; }
  // setNum found the target owned (so targetPos is set).
  bool hasTarget() const { return _hasTarget; }
  UI::Main::Vector3 targetPos;

 protected:
  void OnConstructed() override;

 private:
  int _targetNum = 0;
  bool _hasTarget = false;
  gui::Controller* _controller = nullptr;    // "type": 0 front, 1 back
  gui::TextField* _bottomTextField = nullptr;  // "bottom_text"
  // Shared with the timer, which may outlive the view.
  std::shared_ptr<std::function<void()>> _onDismiss;
};

}  // namespace UI::Iphone
