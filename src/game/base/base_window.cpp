/*
 * Gives pop-up windows their opening sound, blocks touches while they hide, and clears their
 * timers and event listeners on disposal.
 */
#include "game/base/base_window.h"

#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "game/util/sound_util.h"

namespace UI::Base {

BaseWindow::BaseWindow() : Sound([] { Util::SoundUtil::WindowShow(); }) { SetAnimated(true); }

void BaseWindow::WrapperShow() {
  if (Sound) Sound();
  Show();
}

std::function<void()> BaseWindow::Guard(std::function<void()> fn) const {
  // A weak pointer, so a waiting callback does not prolong the lifetime it watches; it is tested
  // first, before fn can touch the window.
  std::weak_ptr<void> alive = lifetime();
  return [alive = std::move(alive), fn = std::move(fn)] {
    if (!alive.expired() && fn) fn();
  };
}

void BaseWindow::DoShowAnimation() {
  SetTouchable(true);
  gui::Window::DoShowAnimation();
}

void BaseWindow::DoHideAnimation() {
  SetTouchable(false);
  gui::Window::DoHideAnimation();
}

void BaseWindow::OnDispose() {
  // Asking first means that disposal does not call on a timer manager that does not exist.
  if (Tavel::TimerManager::HasInstance())
    Tavel::TimerManager::Instance()->CancelOwnerTimers(static_cast<const void*>(this));
  Tavel::EventManager::RemoveListenersOf(this);
  gui::Window::OnDispose();
}

}  // namespace UI::Base
