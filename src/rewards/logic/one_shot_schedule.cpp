#include "rewards/logic/one_shot_schedule.h"

#include <algorithm>

namespace UI::Slot {

void OneShotSchedule::After(double delay, Action action) {
  if (!action) return;
  pending_.push_back({now_ + std::max(0.0, delay), nextOrder_++, std::move(action)});
}

void OneShotSchedule::Advance(double deltaTime) {
  if (deltaTime > 0) now_ += deltaTime;
  std::vector<Pending> due;
  auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                      [this](const Pending& p) { return p.due <= now_ + kEpsilon; });
  due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(notDue));
  pending_.erase(pending_.begin(), notDue);
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Actions may set new ones; those land in pending_ for a later run.
  for (Pending& p : due) p.action();
}

}  // namespace UI::Slot
