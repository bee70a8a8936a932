#pragma once
// The motion of a spinning strip of items, without any UI: a slot reel
// (eight symbols moving down) or the multiplier row (five cells moving
// right). Its owner drives it with frame times and copies the positions to
// the items it draws.
//
// A spin: the start delay, 0.8 s of speed-up (k^4 up to 4800 px/s), a run
// at 4800 until the stop order, after the stop delay 0.5 s of stop phase
// ((2 - k) k, adding 1000 px/s), then a run at 5800 until the target item
// reaches the catch index of the list; there the strip settles (overshoot,
// swing back, rest, three 0.25 s legs) with the target at the rest
// position and reports its finish a fixed delay later. Each frame is cut
// into five equal steps; the last item wraps to the front once it reaches
// the wrap line, at most one item per step.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/ease.h"
#include "rewards/logic/one_shot_schedule.h"
#include "rewards/logic/velocity_step.h"

namespace UI::Slot {

struct SpinStripLayout {
  int itemCount = 0;
  float itemSize = 0;      // the spacing of the items
  float wrapLine = 0;      // the last item wraps once at or beyond it
  float restPosition = 0;  // where the target item comes to rest
  int catchIndex = 0;      // the list index at which the target is caught
  float overshoot = 0;     // of itemSize, the settle's swing
  // Reels swing past the rest position in the direction they settle; the
  // row always swings forward first.
  bool overshootAlongMotion = true;
  tween::Ease settleEase = tween::Ease::OutQuad;
  float settleLeg = 0.25f;    // each of the three settle legs
  float finishDelay = 0.76f;  // from the catch to the finish report

  // A slot reel: 8 items, wrap at 2 x size, rest at 0.5 x size, caught at
  // index 4, out-quad swing of 0.3 x size, finish 0.76 s after the catch.
  static SpinStripLayout Reel(float itemSize);
  // The multiplier row: 5 cells, wrap at 4 x size, rest at 1.5 x size,
  // caught at index 2, linear swing of 0.4 x size, finish after 1 s.
  static SpinStripLayout Row(float itemSize);

  // Positions of a strip at rest: one itemSize apart, on the grid of the
  // rest position, the last item the nearest before the wrap line.
  std::vector<float> RestPositions() const;
};

class SpinStripModel {
 public:
  static constexpr float SpeedUpDuration = 0.8f;
  static constexpr float SpeedUpVelocity = 4800.0f;
  static constexpr float SpeedDownDuration = 0.5f;
  static constexpr float SpeedDownVelocity = 1000.0f;
  static constexpr int StepsPerUpdate = 5;
  // The speed after the stop phase: the settle speed of every catch.
  static constexpr float RunOutVelocity = SpeedUpVelocity + SpeedDownVelocity;

  // keys[i] identifies item i (what a target names); positions[i] is its
  // start position along the motion axis. Items are listed in their order
  // along the axis. Missing positions are taken from the rest layout.
  SpinStripModel(SpinStripLayout layout, std::vector<int> keys, std::vector<float> positions = {});

  // Aims at the first item holding targetKey and starts after `delay`
  // seconds. On a spinning strip only the target changes. A key no item
  // holds is refused (false, logged): the strip would never stop.
  bool StartSpin(int targetKey, float delay);
  // Begins the stop phase after `delay` seconds; false unless spinning and
  // not already stopping.
  bool StopSpin(float delay);
  // Spinning, not stopping and done speeding up.
  bool AllowStop() const { return _spinning && !_stopping && !_isSpeedUp; }
  // The strip's own timers first, then five steps of deltaTime / 5. A
  // delta below 0 or not a number is ignored.
  void Update(float deltaTime);

  // Called when the strip has come to rest (finishDelay after the catch).
  // It may start the next spin.
  std::function<void()> OnFinish;
  // Called with an item's index when it wraps to the front (an owner that
  // draws in list order moves it on top).
  std::function<void(int item)> OnWrap;

  void SetKey(int item, int key);
  int Key(int item) const { return _keys[item]; }
  int ItemCount() const { return static_cast<int>(_keys.size()); }
  float Position(int item) const { return static_cast<float>(_positions[item]); }
  // Item indices in list order (first = front: top of a reel, left of a row).
  const std::vector<int>& Order() const { return _order; }
  // The list index of an item.
  int ListIndexOf(int item) const;

  VelocityStep velocityStep() const { return _velocityStep; }
  float velocity() const { return _velocity; }
  bool spinning() const { return _spinning; }
  bool stopping() const { return _stopping; }
  bool isSpeedUp() const { return _isSpeedUp; }
  bool settling() const { return _settle.active; }
  int targetKey() const { return _targetKey; }
  const SpinStripLayout& layout() const { return _layout; }
  // Seconds of Update since the strip was made.
  double Clock() const { return _timer.Now(); }

 private:
  struct Settle {
    bool active = false;
    double time = 0;
    double applied = 0;  // the displacement already added to the positions
    double waypoints[3] = {0, 0, 0};
  };

  void Step(float dt);
  // Wraps the last item when it is at or past the wrap line; one at most.
  bool CheckOutOfViewBottomItem();
  void CheckFinishAction();
  void AdvanceSettle(double dt);
  double SettleDisplacement(double time) const;
  void ShiftAll(double by);
  void EndSettle();

  SpinStripLayout _layout;
  std::vector<int> _keys;
  std::vector<double> _positions;
  std::vector<int> _order;

  bool _spinning = false;
  bool _isSpeedUp = false;
  bool _stopping = false;
  VelocityStep _velocityStep = VelocityStep::Idle;
  float _accleTime = 0;
  float _accleDuration = 0;
  float _velocityStart = 0;
  float _velocity = 0;
  int _targetKey = 0;
  // Each spin's timers act only on that spin, and a start never undoes a
  // stop phase already begun.
  int _spinId = 0;
  bool _stopBegun = false;
  OneShotSchedule _timer;
  Settle _settle;
};

}  // namespace UI::Slot
