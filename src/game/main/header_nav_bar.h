#pragma once
// The top bar of the home page and the round page: coin, dollar and
// phone-piece counters, the settings button and, in a round, the close
// button. Bound to "ui://main/navBar". The counters follow the balance
// events; the coin and dollar icons are the targets of the reward fly-ins.
#include <any>
#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/component.h"

namespace UI::Main {

// A position with a z that the UI ignores (fly-in targets and origins).
struct Vector3 {
  float x = 0, y = 0, z = 0;
  std::string ToString() const;  // "(24.0, 11.0, 0.0)"
};

class HeaderNavBar : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://main/navBar";
  static constexpr const char* kGamePage = "game";
  static constexpr int kPuzzlePieceCount = 30;

  // Position of the coin or dollar icon in the bar's coordinates.
  Vector3 GetGoldPos() const;
  Vector3 GetDollarPos() const;
  // The round page's mode: shows the close button, which then calls
  // onCloseClick.
  void SetGameMode(std::function<void()> onCloseClick);
  void ToggleCloseBtn(bool isVisible);
  // Sets the three counters from the records again: the home page's bar is
  // made before the records are loaded.
  void RefreshTitles();

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void UpdateGoldTitle();
  void UpdateDollarTitle();
  void UpdateMobileTitle();
  void OnGoldChanged(const std::any& obj);
  void OnDollarChanged(const std::any& obj);
  void OnMobileChange(const std::any& obj);
  void OnLuckyABFunChange(const std::any& obj);
  // Coins, dollars and pieces open the cash-out screen while earning is on.
  void OnBalanceClick(const char* ebk1);
  void OnSettingClick();

  gui::Button* _goldBtn = nullptr;
  gui::Button* _dollarBtn = nullptr;
  gui::Button* _mobileBtn = nullptr;
  gui::Button* _settingBtn = nullptr;
  gui::Button* _closeBtn = nullptr;
  std::function<void()> _onCloseClick;
  bool _listening = false;
};

}  // namespace UI::Main
