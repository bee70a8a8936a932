/*
 * Shows the queue position and keeps it current while the window is open. Open creates the window,
 * installs the error handler and then shows it. OnInit writes the first position and the day, and
 * OnUpdate adds up frame time until UpdateRank is due again. When no position can be had,
 * UpdateRank calls OnError in place of changing the text.
 */
#include "rewards/cashout/review_window.h"

#include <string>

#include "framework/timer_manager.h"
#include "platform/engine/log.h"
#include "rewards/cashout/cashout_pane.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/logic/review_rank.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

namespace {
constexpr float kErrorCloseSeconds = 0.8f;
}  // namespace

ReviewWindow::ReviewWindow() : MAX(kRefreshSeconds) {}

ReviewWindow* ReviewWindow::Open(std::function<void()> onError) {
  ReviewWindow* window = gui::MakeWindow<ReviewWindow>();
  window->MAX = kRefreshSeconds;
  // Set before WrapperShow, so a failure during the showing already finds the handler. It holds a
  // handle to the window, not a bare pointer, because the window may be gone by the time it or its
  // timer runs.
  window->OnError = [ref = window->handleAs<ReviewWindow>(), onError = std::move(onError)] {
    // The timer is tagged with the window: it goes if the window goes first.
    ReviewWindow* w = ref.get();
    if (!w) return;
    Tavel::TimerManager::Once(
        kErrorCloseSeconds,
        [ref, onError] {
          if (ReviewWindow* shown = ref.get()) shown->Hide();
          if (onError) onError();
        },
        false, w)
        .Start();
  };
  window->WrapperShow();
  return window;
}

void ReviewWindow::OnInit() {
  if (!_pane.Load(this, "reviewWindow", true)) return;
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _backBtn = content->GetChildAs<gui::Button>("back_btn");
  _numTextF = content->GetChildAs<gui::TextField>("num");
  _timeTextF = content->GetChildAs<gui::TextField>("time");
  _feedback = content->GetChildAs<gui::Button>("feedback");
  if (_backBtn) _backBtn->onClick().Add([this] { Hide(); });
  if (_feedback) _feedback->onClick().Add([] { Sdk::SdkMgr::Instance().Jump2Email(); });
  UpdateRank();
  // Without a stored day the field keeps the text it was loaded with.
  if (const std::optional<std::string> day = ReviewRank::SmallWithdrawDay(); day && _timeTextF) {
    _timeTextF->SetText(*day);
  }
}

void ReviewWindow::UpdateRank() {
  const std::optional<int> shown = ReviewRank::UpdateRank();
  if (!shown) {
    // The number on display stays as it was. OnError may be empty for a window not made through
    // Open.
    if (OnError) OnError();
    return;
  }
  if (_numTextF) {
    _numTextF->SetVar("num", std::to_string(*shown));
    _numTextF->FlushVars();
  }
}

void ReviewWindow::OnUpdate() {
  _second += engine::Time::deltaTime();
  // A MAX of zero or less turns the periodic refresh off.
  if (MAX > 0 && _second >= MAX) {
    UpdateRank();
    // Subtracting the period keeps the surplus: at 600.02 seconds 0.02 is carried over, so late
    // frames do not stretch the following period.
    _second -= MAX;
  }
}

void ReviewWindow::OnDispose() {
  _pane.Release();
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
