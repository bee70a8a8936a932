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
  double Now() const { return now_; }
  bool Empty() const { return pending_.empty(); }
  void Clear() { pending_.clear(); }

 private:
  struct Pending {
    double due;
    uint64_t order;
    Action action;
  };
  // Sums of frame times land a hair off exact delays.
  static constexpr double kEpsilon = 1e-6;

  double now_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace UI::Slot
