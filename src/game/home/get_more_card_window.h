#pragma once
// The get-more-cards window (main/getMoreCardsWindow): a rewarded video
// adds up to "card_add_num" cards (3 without A/B content), never above the
// card maximum, once per window; the opener's completion runs once the
// cards (and any coupons granted with them) are in.
#include <functional>
#include <optional>
#include <string>

#include "game/base/base_window.h"
#include "sdk/sdk_statics_bean.h"

namespace UI::Main {
class HeaderNavBar;
}
namespace UI::Base {
class BaseDialogBtn1;
}

namespace UI::Game::Window {

// Runs after the cards were added, with the window's `from`.
using OnFinishAddCallback = std::function<void(const std::string& from)>;

class GetMoreCardWindow : public UI::Base::BaseWindow {
 public:
  static constexpr int AddCardCount = 3;

  // from: "home" or "summary", where the request came from.
  GetMoreCardWindow(std::string from, UI::Main::HeaderNavBar* navBar);

  UI::Game::Window::OnFinishAddCallback OnFinishAddCallback;

  int addCardCount() const { return _addCardCount; }
  bool granted() const { return _granted; }

 protected:
  void OnInit() override;
  void OnShown() override;

 private:
  void OnClaimClick();
  void OnPlayAdCallback();

  int _addCardCount = 0;
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  bool hadClick = false;
  std::string _from;
  int _showCount = 0;
  UI::Main::HeaderNavBar* _navBar = nullptr;
  // One grant per window, however many videos the claim asked for.
  bool _granted = false;
};

}  // namespace UI::Game::Window
