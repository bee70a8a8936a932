/*
 * Reads the counters from the global records and keeps them current through the event manager:
 * construction finds the buttons, fills the titles and subscribes, and disposal takes the same
 * subscriptions back. The balance events serve only as a signal, since their handlers ignore the
 * payload and read the record again. Whether earning is on decides both if the phone-piece button
 * is visible and if a click on a counter does anything.
 */
#include "game/main/header_nav_bar.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/game_imports.h"
#include "game/settings/settings_window.h"
#include "game/util/common_util.h"
#include "platform/ui/root.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Main {

using Tavel::CallBackFunc;
using Tavel::EventManager;
namespace Event = Constant::Event;

std::string Vector3::ToString() const { return fmt::format("({:.1f}, {:.1f}, {:.1f})", x, y, z); }

void HeaderNavBar::OnConstructed() {
  // Room for a notch (the SDK's figure) or the system's safe area, whichever
  // is larger: the bar grows and its buttons move below it.
  const float notch = static_cast<float>(Sdk::SdkMgr::Instance().GetNotchScreen());
  // The larger figure counts, not the sum: a notch of 80 and a safe area of 60 give 80, so a bar
  // 100 high becomes 180 and a button at y 11 moves to 91.
  const float inset = std::max(notch, gui::Root::Instance()->safeAreaTop());
  if (inset > 0) {
    SetHeight(height() + inset);
    for (int i = 0; i < numChildren(); ++i) {
      gui::Object* child = GetChildAt(i);
      if (child->asButton()) child->SetY(child->y() + inset);
    }
  }

  _goldBtn = GetChildAs<gui::Button>("gold_icon");
  _dollarBtn = GetChildAs<gui::Button>("cash_icon");
  _mobileBtn = GetChildAs<gui::Button>("mobile_icon");
  _settingBtn = GetChildAs<gui::Button>("setting_icon");
  _closeBtn = GetChildAs<gui::Button>("close_icon");

  RefreshTitles();

  // OnDispose builds the same object-and-method pairs to remove these, so a listener added here
  // needs its counterpart there.
  EventManager::AddListener(Event::OnGoldChanged, CallBackFunc(this, &HeaderNavBar::OnGoldChanged));
  EventManager::AddListener(Event::OnDollarChanged, CallBackFunc(this, &HeaderNavBar::OnDollarChanged));
  EventManager::AddListener(Event::OnMobileChange, CallBackFunc(this, &HeaderNavBar::OnMobileChange));
  EventManager::AddListener(Event::OnLuckyABFunChange, CallBackFunc(this, &HeaderNavBar::OnLuckyABFunChange));
  _listening = true;

  if (_goldBtn) _goldBtn->onClick().Add([this] { OnBalanceClick("coin"); });
  if (_dollarBtn) _dollarBtn->onClick().Add([this] { OnBalanceClick("cash"); });
  if (_mobileBtn) _mobileBtn->onClick().Add([this] { OnBalanceClick("cash"); });
  if (_settingBtn) _settingBtn->onClick().Add([this] { OnSettingClick(); });
  if (_closeBtn) {
    // The callback is looked up at click time, so SetGameMode may set or replace it after
    // construction; until then a click does nothing.
    _closeBtn->onClick().Add([this] {
      if (_onCloseClick) _onCloseClick();
    });
  }
  if (_mobileBtn) _mobileBtn->SetVisible(Util::CommonUtil::isFunOpen());
}

void HeaderNavBar::OnDispose() {
  // A bar that never reached the subscriptions, or is disposed twice, has nothing to remove.
  if (_listening) {
    EventManager::RemoveListener(Event::OnGoldChanged, CallBackFunc(this, &HeaderNavBar::OnGoldChanged));
    EventManager::RemoveListener(Event::OnDollarChanged, CallBackFunc(this, &HeaderNavBar::OnDollarChanged));
    EventManager::RemoveListener(Event::OnMobileChange, CallBackFunc(this, &HeaderNavBar::OnMobileChange));
    EventManager::RemoveListener(Event::OnLuckyABFunChange,
                                 CallBackFunc(this, &HeaderNavBar::OnLuckyABFunChange));
    _listening = false;
  }
  _onCloseClick = nullptr;
  gui::Component::OnDispose();
}

// The position includes the inset added in OnConstructed; without a coin button the result is (0,
// 0, 0).
Vector3 HeaderNavBar::GetGoldPos() const {
  Vector3 pos;
  if (_goldBtn) pos = {_goldBtn->x(), _goldBtn->y(), 0};
  Sdk::DebugUtils::Log("顶部金币：{}", pos.ToString());
  return pos;
}

Vector3 HeaderNavBar::GetDollarPos() const {
  Vector3 pos;
  if (_dollarBtn) pos = {_dollarBtn->x(), _dollarBtn->y(), 0};
  Sdk::DebugUtils::Log("顶部美元：{}", pos.ToString());
  return pos;
}

// The callback is stored even when the bar has no "page" controller, and a second call replaces
// the first one.
void HeaderNavBar::SetGameMode(std::function<void()> onCloseClick) {
  if (gui::Controller* page = GetController("page")) page->SetSelectedPage(kGamePage);
  _onCloseClick = std::move(onCloseClick);
}

void HeaderNavBar::ToggleCloseBtn(bool isVisible) {
  if (_closeBtn) _closeBtn->SetVisible(isVisible);
}

void HeaderNavBar::RefreshTitles() {
  UpdateGoldTitle();
  UpdateDollarTitle();
  UpdateMobileTitle();
}

void HeaderNavBar::UpdateGoldTitle() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (_goldBtn && reward) _goldBtn->SetTitle(reward->GetGoldStr());
}

void HeaderNavBar::UpdateDollarTitle() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (_dollarBtn && reward) _dollarBtn->SetTitle(reward->GetDollarStr());
}

void HeaderNavBar::UpdateMobileTitle() {
  // With 12 pieces the title reads "12/30"; without a loaded record the old title stays.
  const Data::IphonePuzzleData* puzzle = Data::DataMgr::Instance().IphonePuzzleData;
  if (_mobileBtn && puzzle)
    _mobileBtn->SetTitle(std::to_string(puzzle->Count()) + "/" + std::to_string(kPuzzlePieceCount));
}

void HeaderNavBar::OnGoldChanged(const std::any&) { UpdateGoldTitle(); }
void HeaderNavBar::OnDollarChanged(const std::any&) { UpdateDollarTitle(); }
void HeaderNavBar::OnMobileChange(const std::any&) { UpdateMobileTitle(); }

void HeaderNavBar::OnLuckyABFunChange(const std::any&) {
  if (_mobileBtn) _mobileBtn->SetVisible(Util::CommonUtil::isFunOpen());
}

// Earning is checked again on each click, because the coin and dollar buttons stay visible while
// it is off; then neither the window opens nor the statistic is sent.
void HeaderNavBar::OnBalanceClick(const char* ebk1) {
  if (!Util::CommonUtil::isFunOpen()) return;
  UI::Game::Imports().OpenWithdrawWindow();
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, ebk1);
}

void HeaderNavBar::OnSettingClick() {
  UI::Game::Window::SettingsWindow::Open();
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::C_INDEX, "setting");
}

}  // namespace UI::Main
