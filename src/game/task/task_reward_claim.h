#pragma once
// How a claimed daily task pays. The claim itself pays the task's shown
// value, stored in the same transaction as the task's claimed state, so a
// kill leaves the task either claimable with nothing paid or claimed and
// paid. What follows only shows it: multipliable rewards go through the
// claim overlay of the multiplier spin ("random"/"randomWindowWrapper"),
// which lives with the rewards (they build on the game) and pays what a
// multiplier adds; until the rewards fill the overlay's entry of the game's
// import table, or for a reward the overlay does not take, a fly-in shows
// it. The top bar counts the coins when they land, as before. Either way
// closing the claim asks for the rating prompt with "task".
#include "game/task/task_reward_meta.h"

namespace Data {
class TaskData;
}
namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Task {

class TaskRewardClaim {
 public:
  // The claim of a task worth `meta.value`, which the caller has just
  // marked claimed in `tasks`: pays, stores both records, shows.
  static void Claim(Data::TaskData& tasks, const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar);
  // Shows the claim of a task reward that Claim has paid.
  static void Show(const TaskRewardMeta& meta, bool canMul, UI::Main::HeaderNavBar* navBar);

  // meta.value x mul coins, or x mul x 10000 in 1/10000 dollars, from the
  // slot machine's source, paid as the slot machine's claims pay
  // (data/records/payout.h).
  static void AddGold(const TaskRewardMeta& meta, int mul);
  static void AddDollar(const TaskRewardMeta& meta, int mul);
};

}  // namespace UI::Task
