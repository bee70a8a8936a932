#pragma once
// The multiplier panel ("ui://random/randomRewardsWindow"): a coin, dollar,
// bingo-card or daily-task reward is taken as it is, or, after a rewarded
// video, a row of multiplier cells spins, the shown amount counts up to
// reward x multiplier and the multiplied claim goes out. Exactly one of
// OnClaim and OnMulClaim is raised per panel, and only once the count-up
// has ended; the buttons that lead to a claim disable themselves first.
//
// The claim overlay (RandomWindowWrapper) calls SetCouponState, SetMeta and
// OnShown in this order, and pays what the panel reports.
#include <functional>
#include <optional>
#include <string>

#include "framework/stimer.h"
#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"
#include "rewards/slot/slot_ad_pacing.h"
#include "sdk/sdk_statics_bean.h"

namespace gui {
class Button;
class Controller;
class TextField;
}  // namespace gui
namespace UI::Base {
class BaseDialogBtn1;
}

namespace UI::RandomWin {

class RandomRow;

class RandomRewardsWindow : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://random/randomRewardsWindow";
  // The normal claim shows up this long after the panel.
  static constexpr float kNormalClaimDelay = 3.0f;
  // From the start of the row to its stop order.
  static constexpr float kStopOrderDelay = 1.6f;
  static constexpr float kCountUpSeconds = 0.5f;

  using OnMulClaimFn = std::function<void(const UI::Slot::SlotMeta& meta, int mulValue)>;
  using OnClaimFn = std::function<void(const UI::Slot::SlotMeta& meta)>;

  RandomRewardsWindow();
  ~RandomRewardsWindow() override;

  void SetCouponState(int showCountValue, UI::Main::HeaderNavBar* navBar, UI::Main::Vector3 pos);
  void SetMeta(const UI::Slot::SlotMeta& slotMeta);
  void OnShown();
  // The centre of "top" in the panel's coordinates.
  UI::Main::Vector3 GetTopCenter() const;
  // A multiplied claim whose spin or count-up is still running is raised at
  // once (the panel is going; the player was granted it). Does nothing
  // otherwise; the panel's disposal calls it too.
  void SettleClaim();

  OnMulClaimFn OnMulClaim;
  OnClaimFn OnClaim;
  std::function<void()> OnDollarBlast;

  // The multiplier the row spins to ("1".."5"), empty before the spin.
  const std::string& target() const { return _target; }
  RandomRow* row() const { return _randomRow; }
  bool needShowAd() const { return _adPacing.needShowAd(); }
  bool fullAdAllowed() const { return canShowFullAd; }

 protected:
  void OnConstructed() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  void InitView();
  void AddClick();
  void SetTextValue(float value);
  void LoadRewardAd();
  const Sdk::SdkStaticsBean& Bean();
  void OnClickClaim();
  void StarSpin();
  void OnFinishSpin();
  // OnMulClaim, once per panel.
  void RaiseMulClaim();
  void NormalClaim();
  void ShowAdIfNeed(const std::function<void()>& callback);
  void SetButtonsEnabled(bool enabled);
  bool IsTutorialFirstClaim() const;

  UI::Slot::SlotMeta _slotMeta = UI::Slot::SlotMeta::Empty();
  gui::Button* _close = nullptr;               // "close"
  RandomRow* _randomRow = nullptr;             // "container/row"
  gui::Component* _randomBottom = nullptr;     // "bottom"
  gui::Component* _randomTop = nullptr;        // "top"
  gui::TextField* _topTextField = nullptr;     // "top/value"
  UI::Base::BaseDialogBtn1* _claimMulBtn = nullptr;  // "bottom/btn"
  gui::Button* _claimNormalField = nullptr;    // "bottom/normal_bottom"
  Tavel::STimer _timer;
  std::string _target;
  std::optional<Sdk::SdkStaticsBean> staticsBean;
  bool hadClick = false;
  UI::Slot::SlotAdPacing _adPacing;
  bool canShowFullAd = false;
  int _showCountValue = 0;
  UI::Main::HeaderNavBar* _navBar = nullptr;
  UI::Main::Vector3 _centerPos;
  bool auditMode = false;
  std::string auditTarget = "2";
  // One claim per panel: set by the normal claim or the start of the spin.
  bool _claimChosen = false;
  bool _spinStarted = false;
  bool _mulClaimRaised = false;
};

}  // namespace UI::RandomWin
