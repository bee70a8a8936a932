/*
 * Advance moves the clock, takes the due entries out of _pending and only then runs them, so an
 * action that calls After cannot disturb the loop.
 */
#include "rewards/logic/one_shot_schedule.h"

#include <algorithm>

namespace UI::Slot {

void OneShotSchedule::After(double delay, Action action) {
  if (!action) return;
  _pending.push_back({_now + std::max(0.0, delay), _nextOrder++, std::move(action)});
}

void OneShotSchedule::Advance(double deltaTime) {
  if (deltaTime > 0) _now += deltaTime;
  std::vector<Pending> due;
  // The tolerance matters: ten steps of 0.1 add up to 0.9999999999999999, which would miss an
  // action due at 1.0.
  auto notDue = std::stable_partition(_pending.begin(), _pending.end(),
                                      [this](const Pending& p) { return p.due <= _now + kEpsilon; });
  due.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(notDue));
  _pending.erase(_pending.begin(), notDue);
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Actions may set new ones; those land in _pending for a later run.
  for (Pending& p : due) p.action();
}

}  // namespace UI::Slot
