#pragma once
// The one-time offer of extra balls after the last ball of a round
// ("randomBallsWindow"): a row of multiplier cells spins to 1 to 5 balls.
// The first offer in a player's life is free and always gives 5; later
// offers cost a rewarded video, draw 3, 4, 1 or 5 with equal chance and use
// up one of the day's offers (BingoData::addBallCount).
//
// The answer (OnClaim) comes once: the number of balls when the row has
// come to rest, or 0 when the offer is declined. A video that is not
// watched to the end changes nothing; a second reward for the same window
// is ignored.
#include <memory>
#include <optional>
#include <string>

#include "framework/stimer.h"
#include "game/base/base_window.h"
#include "game/dialogs/add_ball_row.h"
#include "game/dialogs/dialog_callbacks.h"
#include "game/main/header_nav_bar.h"
#include "sdk/sdk_statics_bean.h"

namespace gui {
class Button;
}
namespace UI::Base {
class BaseDialogBtn1;
}

namespace UI::Game::Window {

class AddBallWindow : public UI::Base::BaseWindow {
 public:
  // From the start of the spin to the stop order.
  static constexpr float kStopDelay = 1.6f;
  // While the row cannot stop yet, the order is tried again this often.
  static constexpr float kStopRetry = 0.1f;
  // The free offer's value, the row's fourth cell.
  static constexpr const char* kFreeTarget = "5";

  explicit AddBallWindow(UI::Main::HeaderNavBar* headerNav);
  ~AddBallWindow() override;

  // Enables or disables the close button.
  void ToggleBtn(bool isEnable);

  ::UI::Game::Window::OnClaim OnClaim;

  // A paid offer's value: one of the row's first four cells ("3", "4",
  // "?", "5"), "?" counting as "1".
  static std::string DrawPaidTarget();

  // --- state, for tests and tools
  bool isFree() const { return !_wasAdded; }
  const std::string& target() const { return _target; }
  bool spinStarted() const { return _spinStarted; }
  int showCount() const { return _showCount; }

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void OnCloseClick();
  void OnClaimClick();
  void OnPlayAdCallback();
  void OrderStop();
  void OnFinish();
  void Answer(int value);
  // The offer is taken: counts it (a paid one costs one of the day's
  // offers), pays its coupons and stores the three records together.
  void TakeOffer(int coupons);

  gui::Button* _close = nullptr;
  std::unique_ptr<AddBallRow> _randomRow;
  gui::Component* _randomBottom = nullptr;
  UI::Base::BaseDialogBtn1* _claimBallBtn = nullptr;
  Tavel::STimer _timer;
  std::string _target;
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  bool hadClick = false;
  int _showCount = 0;
  gui::Ref<UI::Main::HeaderNavBar> _headerNav;
  // GameData::isAddedBall when the window was built: the free offer was used.
  bool _wasAdded = false;
  bool _spinStarted = false;
  bool _answered = false;
};

}  // namespace UI::Game::Window
