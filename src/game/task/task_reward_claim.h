#pragma once
// How a claimed daily task pays. Multipliable rewards go through the claim
// overlay of the multiplier spin ("random"/"randomWindowWrapper"), which
// lives with the rewards (they build on the game): the rewards install the
// overlay's factory at start-up. Until one is installed, or for a reward
// the overlay does not take, the reward is paid here directly, once, after
// its fly-in. Either way closing the claim asks for the rating prompt with
// "task".
#include <cstdint>
#include <functional>

#include "data/records/reward_type.h"
#include "platform/ui/component.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Task {

// A task reward as the claim overlay takes it: the fields of a slot reward
// (id 40 marks a task reward).
struct TaskRewardMeta {
  static constexpr int32_t TaskId = 40;
  int32_t id = TaskId;
  Constant::RewardType type = Constant::RewardType::RewardTypeGold;
  float weight = 1;
  int32_t num = 0;
  float value = 0;  // coins, or whole dollars
};

class TaskRewardClaim {
 public:
  // Builds the overlay for meta (SetMeta with the bar) and arranges that
  // onHide runs once when the reward is done; null when it cannot.
  using OverlayFactory = std::function<gui::Owned<gui::Component>(
      const TaskRewardMeta& meta, UI::Main::HeaderNavBar* navBar, std::function<void()> onHide)>;
  static void SetOverlayFactory(OverlayFactory factory);
  static bool HasOverlayFactory();

  // Shows the claim of a task reward worth `value`.
  static void Show(const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar);

  // meta.value x mul coins, or x mul x 10000 in 1/10000 dollars, from the
  // slot machine's source, paid as the slot machine's claims pay
  // (data/records/payout.h).
  static void AddGold(const TaskRewardMeta& meta, int mul);
  static void AddDollar(const TaskRewardMeta& meta, int mul);
};

}  // namespace UI::Task
