#pragma once
// The base of the game's pop-up windows: an opening sound, a result
// callback and one entry point for showing.
//
// Lifetime: a window is made with gui::MakeWindow<T>() for one showing and
// belongs to the UI toolkit, which disposes it once it has hidden (after its
// fade-out); the opener only drops its pointer. Disposal stops the window's
// transitions, its objects' tweens and its click listeners at once, and the
// memory goes at the end of the frame. What a window registers elsewhere is
// tied to it as well: timers tagged with the window (owner `this`) and
// event-bus callbacks owned by it are removed when it is disposed (see
// OnDispose), and a callback handed to code that may outlive the window (an
// SDK advertisement, a tween on an object outside it) is wrapped with
// Guard(), which drops the call once the window is gone. So nothing fires
// into a window that is no longer there.
#include <functional>

#include "game/base/on_dialog_click.h"
#include "platform/ui/window.h"

namespace UI::Base {

class BaseWindow : public gui::Window {
 public:
  // The opening sound defaults to the standard window sound; the window
  // pops in and fades out as the house style asks.
  BaseWindow();

  // The result callback, set by the opener; each window decides when to
  // call it.
  ::UI::Base::OnDialogClick OnDialogClick;
  // Played by WrapperShow; openers may replace it.
  std::function<void()> Sound;

  // Plays Sound, then shows the window. Every opener shows through it.
  virtual void WrapperShow();

 protected:
  // fn, but only while this window has not been disposed.
  std::function<void()> Guard(std::function<void()> fn) const;

  // A window on its way out takes no more taps: an answer is given once.
  void DoShowAnimation() override;
  void DoHideAnimation() override;
  void OnDispose() override;
};

}  // namespace UI::Base
