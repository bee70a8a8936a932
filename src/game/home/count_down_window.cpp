/*
 * Turns the stored end of the day into three text fields. OnInit binds the fields, takes a first
 * reading so the window does not open blank, and subscribes Refresh to the second tick; OnHide
 * ends the subscription. Refresh also writes the end of the day into the card record when it has
 * to be set, so showing the window can change data.
 */
#include "game/home/count_down_window.h"

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"

namespace UI::Game::Window {

void CountDownWindow::OnInit() {
  auto pane = gui::Package::CreateObjectAs<gui::Component>("main", "countDownWindow");
  if (!pane) {
    engine::Log::Error("CountDownWindow: no main/countDownWindow");
    // Nothing is subscribed yet on this path, so OnHide has nothing to undo.
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  if (auto* close = content->GetChildAs<gui::Button>("close_button")) close->onClick().Add([this] { Hide(); });
  // The paths reach into the nested child "n2"; a field that is not found stays null and Refresh
  // skips it.
  _hour = content->GetChildAs<gui::TextField>("n2/hour");
  _minute = content->GetChildAs<gui::TextField>("n2/minute");
  _second = content->GetChildAs<gui::TextField>("n2/second");
  Refresh();
  if (!_listening) {
    Tavel::EventManager::AddListener(Constant::Event::OnSecondTick,
                                     Tavel::CallBackFunc(this, &CountDownWindow::Refresh));
    _listening = true;
  }
}

void CountDownWindow::OnHide() {
  if (_listening) {
    // Names the same object and method as the registration, which is how the listener is
    // identified.
    Tavel::EventManager::RemoveListener(Constant::Event::OnSecondTick,
                                        Tavel::CallBackFunc(this, &CountDownWindow::Refresh));
    _listening = false;
  }
}

void CountDownWindow::Refresh(const std::any&) {
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) return;
  const int64_t now = Data::GameDateMgr::Instance().GetCurTime();
  const int64_t midnight = engine::WallClock::NextLocalMidnight(now);
  // Unset, or left over from a clock that has since gone back.
  if (bingo->allCardCdTime == 0 || bingo->allCardCdTime > midnight) bingo->allCardCdTime = midnight;
  int64_t left = bingo->allCardCdTime - now;
  // A stored end that already lies in the past is kept and reads 00:00:00; the rewrite above
  // covers just an unset end and one beyond the next midnight.
  if (left < 0) left = 0;
  // Whole seconds rounded up: the clock reads 00:00:00 only when the day is over.
  const int64_t totalSeconds = (left + 999) / 1000;
  // Whole hours, so a long day's first hour still reads right.
  const int64_t hours = totalSeconds / 3600;
  // For example 5,400,001 ms left round up to 5401 s, which reads 01:30:01.
  const int64_t minutes = (totalSeconds / 60) % 60;
  const int64_t seconds = totalSeconds % 60;
  if (_hour) _hour->SetText(fmt::format("{:02}", hours));
  if (_minute) _minute->SetText(fmt::format("{:02}", minutes));
  if (_second) _second->SetText(fmt::format("{:02}", seconds));
}

}  // namespace UI::Game::Window
