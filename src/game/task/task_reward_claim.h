#pragma once
// How a claimed daily task pays. Multipliable rewards go through the claim
// overlay of the multiplier spin ("random"/"randomWindowWrapper"), which
// lives with the rewards (they build on the game): the rewards fill the
// overlay's entry of the game's import table. Until they do, or for a reward
// the overlay does not take, the reward is paid here directly, once, after
// its fly-in. Either way closing the claim asks for the rating prompt with
// "task".
#include "game/task/task_reward_meta.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Task {

class TaskRewardClaim {
 public:
  // Shows the claim of a task reward worth `value`.
  static void Show(const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar);

  // meta.value x mul coins, or x mul x 10000 in 1/10000 dollars, from the
  // slot machine's source, paid as the slot machine's claims pay
  // (data/records/payout.h).
  static void AddGold(const TaskRewardMeta& meta, int mul);
  static void AddDollar(const TaskRewardMeta& meta, int mul);
};

}  // namespace UI::Task
