#pragma once
// The claim overlay ("ui://random/randomWindowWrapper"): a full-screen layer
// holding the multiplier panel (coins, dollars, bingo cards, task rewards)
// and the single-reward panel (gift-card points, phone pieces, the dollar
// power-ups DB and DS). It pays what the panel claims, once, when the
// claim's animation has ended, and raises OnWrapperHide once when the
// reward is done. A claim under way when the overlay goes (the round is
// left) still pays once: what waits on the overlay's own animations is paid
// as it goes; the fly-ins and timers that do not depend on it run on.
// A daily task's reward (id 40) was paid its shown value when the task was
// claimed: here a multiplier's addition is paid, and stored, as the claim
// is made, and the fly-in only shows it.
#include <functional>
#include <memory>

#include "game/main/header_nav_bar.h"
#include "platform/ui/component.h"
#include "rewards/logic/slot_meta.h"

namespace gui {
class Controller;
class Graph;
}  // namespace gui

namespace UI::Slot {
class SlotRewardWindow;
}

namespace UI::RandomWin {

class RandomRewardsWindow;

class RandomWindowWrapper : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://random/randomWindowWrapper";
  // The panel's fade before a card or phone-piece claim.
  static constexpr float kFadeSeconds = 0.5f;
  // The reward overlay of "game" stays this long.
  static constexpr float kSingleRewardSeconds = 1.1f;
  // A dollar power-up's overlay follows the machine's close after this.
  static constexpr float kPowerUpDelay = 0.6f;

  using OnWrapperHideFn = std::function<void(bool isResume)>;

  RandomWindowWrapper();
  ~RandomWindowWrapper() override;

  // Configures both panels and shows the one for the reward.
  void SetMeta(const UI::Slot::SlotMeta& meta, UI::Main::HeaderNavBar* navBar);
  // Raised once, when the reward is done (false: a power-up resumes the
  // round itself).
  OnWrapperHideFn OnWrapperHide;

  // Withdraw coupons granted with a reward: to the records and the tally.
  static void AddCoupon(int couponAddValue);

  void AddGold(const UI::Slot::SlotMeta& meta, int mul);
  void AddDollar(const UI::Slot::SlotMeta& meta, int mul);
  void AddBingoCard(int mul);
  void NoramlClaim(const UI::Slot::SlotMeta& meta);
  void MulClaim(const UI::Slot::SlotMeta& meta, int mulValue);
  // The reward overlay "singleReward" on top of everything for 1.1 s (img
  // 0 bingo card, 1 gift card, 2 DS, 3 DB), then callback. Outlives the
  // overlay.
  static void ShowSingleReward(int img, std::function<void()> callback);
  // Where the fly-in starts, on the UI root.
  UI::Main::Vector3 GetCenterPos() const;
  void StaticsClaimSlotReward(const UI::Slot::SlotMeta& meta);

  RandomRewardsWindow* randomWindow() const { return _randomWindow; }
  UI::Slot::SlotRewardWindow* singleWindow() const { return _singleWindow; }
  int showCountValue() const { return _showCountValue; }
  // A claim was accepted (and will pay, or has paid).
  bool claimed() const { return _claimed; }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void OnClaim(const UI::Slot::SlotMeta& meta);
  void OnMulClaim(const UI::Slot::SlotMeta& meta, int mulValue);
  void OnDollarBlast();
  void OnSlotRewardClaim(const UI::Slot::SlotMeta& meta);
  // The part of the claim under way that waits on one of this overlay's
  // own animations: done once, by the animation's end or by Settle.
  struct PendingClaim {
    bool done = false;
    std::function<void()> settle;  // what the claim pays without its animation
  };
  std::shared_ptr<PendingClaim> BeginPending(std::function<void()> settle);
  // True the first time only: the caller goes on with the claim.
  static bool Take(PendingClaim& pending);
  // Pays the pending claim at once, if there is one.
  void Settle();
  // Raises OnWrapperHide the first time only.
  void Hide(bool isResume);
  // fn, but only while the overlay is there.
  std::function<void()> Guard(std::function<void()> fn) const;

  gui::Graph* _bg = nullptr;                          // "bg"
  RandomRewardsWindow* _randomWindow = nullptr;       // "random"
  UI::Slot::SlotRewardWindow* _singleWindow = nullptr;  // "single"
  gui::Controller* _show = nullptr;                   // "show": 0 multiplier, 1 single
  UI::Main::HeaderNavBar* _navBar = nullptr;
  int _showCountValue = 0;
  bool _claimed = false;
  bool _hidden = false;
  bool _disposing = false;
  std::shared_ptr<PendingClaim> _pending;
};

}  // namespace UI::RandomWin
