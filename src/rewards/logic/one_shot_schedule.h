#pragma once
// One-shot delayed actions on a model's own clock, advanced by its owner.
// An action set during a run waits for the next run; due actions run in
// the order of their due times (ties in the order they were set).
#include <cstdint>
#include <functional>
#include <vector>

namespace UI::Slot {

class OneShotSchedule {
 public:
  using Action = std::function<void()>;

  // Runs `action` once `delay` seconds of advance have passed.
  void After(double delay, Action action);
  // Advances the clock and runs every action now due.
  void Advance(double deltaTime);
  double Now() const { return _now; }
  bool Empty() const { return _pending.empty(); }
  void Clear() { _pending.clear(); }

 private:
  struct Pending {
    double due;
    uint64_t order;
    Action action;
  };
  // Sums of frame times land a hair off exact delays.
  static constexpr double kEpsilon = 1e-6;

  double _now = 0;
  uint64_t _nextOrder = 0;
  std::vector<Pending> _pending;
};

}  // namespace UI::Slot
