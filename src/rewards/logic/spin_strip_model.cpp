/*
 * Rolls a loop of equally spaced items downwards and brings the one holding the target key to the
 * rest position. StartSpin and StopSpin queue phase changes on the strip's timer; Update runs that
 * timer and then moves the items in small steps. A spin speeds up, runs, slows to a run-out speed
 * and holds it until the target reaches the catch index, where a three-leg settle takes over.
 * Items keep their index for life; _order lists those indices from top to bottom and changes as
 * items wrap.
 */
#include "rewards/logic/spin_strip_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/log.h"

namespace UI::Slot {

const char* VelocityStepName(VelocityStep step) {
  switch (step) {
    case VelocityStep::Idle: return "Idle";
    case VelocityStep::SpeedUpStart: return "SpeedUpStart";
    case VelocityStep::SpeedUpFinish: return "SpeedUpFinish";
    case VelocityStep::SpeedDownStart: return "SpeedDownStart";
    case VelocityStep::SpeedDownFinish: return "SpeedDownFinish";
  }
  return "?";
}

// With a size of 180 the wrap line is at 360 and the rest position at 90. Items 0 to 7 then rest
// from -990 to 270, with item 6 on the rest position.
SpinStripLayout SpinStripLayout::Reel(float itemSize) {
  SpinStripLayout l;
  l.itemCount = 8;
  l.itemSize = itemSize;
  l.wrapLine = 2 * itemSize;
  l.restPosition = 0.5f * itemSize;
  l.catchIndex = 4;
  l.overshoot = 0.3f;
  l.overshootAlongMotion = true;
  l.settleEase = tween::Ease::OutQuad;
  l.finishDelay = 0.76f;
  return l;
}

// With a size of 100 the wrap line is at 400, the rest position at 150 and the items rest from -50
// to 350. The overshoot of 40 takes the last one to 390, still short of wrapping.
SpinStripLayout SpinStripLayout::Row(float itemSize) {
  SpinStripLayout l;
  l.itemCount = 5;
  l.itemSize = itemSize;
  l.wrapLine = 4 * itemSize;
  l.restPosition = 1.5f * itemSize;
  l.catchIndex = 2;
  l.overshoot = 0.4f;
  l.overshootAlongMotion = false;
  l.settleEase = tween::Ease::Linear;
  l.finishDelay = 1.0f;
  return l;
}

std::vector<float> SpinStripLayout::RestPositions() const {
  std::vector<float> positions(static_cast<size_t>(std::max(itemCount, 0)));
  // A size that is zero, negative or NaN gives all zeros, which also avoids the division below.
  if (positions.empty() || !(itemSize > 0)) return positions;
  // Items after the rest item that still fit before the wrap line.
  const int after = std::max(0, static_cast<int>(std::ceil((wrapLine - restPosition) / itemSize)) - 1);
  // With too few items to fill the space after the rest position, item 0 takes the rest position
  // itself.
  const int restItem = std::max(0, itemCount - 1 - after);
  for (int i = 0; i < itemCount; ++i) positions[i] = restPosition + static_cast<float>(i - restItem) * itemSize;
  return positions;
}

SpinStripModel::SpinStripModel(SpinStripLayout layout, std::vector<int> keys, std::vector<float> positions)
    : _layout(layout), _keys(std::move(keys)) {
  // The number of keys, not the layout's itemCount, decides how many items there are. Items
  // without a supplied position fall back to the rest layout.
  const std::vector<float> rest = [&] {
    SpinStripLayout l = _layout;
    l.itemCount = static_cast<int>(_keys.size());
    return l.RestPositions();
  }();
  _positions.resize(_keys.size());
  for (size_t i = 0; i < _keys.size(); ++i) _positions[i] = i < positions.size() ? positions[i] : rest[i];
  _order.resize(_keys.size());
  // Item 0 is taken as the top one, so supplied positions must ascend with the item index.
  std::iota(_order.begin(), _order.end(), 0);
}

// During a spin some item must go on holding the target key; otherwise CheckFinishAction finds
// nothing to catch and the spin does not end.
void SpinStripModel::SetKey(int item, int key) {
  if (item >= 0 && item < ItemCount()) _keys[item] = key;
}

int SpinStripModel::ListIndexOf(int item) const {
  auto it = std::find(_order.begin(), _order.end(), item);
  return it == _order.end() ? -1 : static_cast<int>(it - _order.begin());
}

bool SpinStripModel::StartSpin(int targetKey, float delay) {
  if (std::find(_keys.begin(), _keys.end(), targetKey) == _keys.end()) {
    engine::Log::Warning("Spin refused: no item holds the target {}", targetKey);
    return false;
  }
  _targetKey = targetKey;
  // A call during a spin only changes the target: the delay is ignored and the phase is kept. The
  // new target counts only if the strip has not caught the old one yet.
  if (_spinning) return true;
  _velocityStep = VelocityStep::Idle;
  _spinning = true;
  _isSpeedUp = true;
  _stopBegun = false;
  // Queued callbacks carry this number and do nothing once a newer spin has begun.
  const int spin = ++_spinId;
  _timer.After(delay, [this, spin] {
    // A stop that began before the start keeps its phase: going back to the
    // speed-up would leave the strip running with no stop to come.
    if (spin != _spinId || !_spinning || _stopBegun) return;
    // A settle still running is completed at once, so the new spin starts from the proper rest
    // position and not from mid-swing.
    EndSettle();
    _velocityStep = VelocityStep::SpeedUpStart;
    _accleTime = 0;
    _accleDuration = SpeedUpDuration;
    _velocityStart = 0;
    _velocity = 0;
  });
  return true;
}

// Refused without a spin or when a stop was already accepted; _stopping stays set until the finish
// callback is due.
bool SpinStripModel::StopSpin(float delay) {
  if (!_spinning || _stopping) return false;
  _stopping = true;
  const int spin = _spinId;
  _timer.After(delay, [this, spin] {
    if (spin != _spinId || !_spinning) return;
    _stopBegun = true;
    _velocityStep = VelocityStep::SpeedDownStart;
    // The slow-down is reckoned from the speed reached by now, which may be less than full if the
    // stop comes during the speed-up.
    _velocityStart = _velocity;
    _accleTime = 0;
    _accleDuration = SpeedDownDuration;
  });
  return true;
}

void SpinStripModel::Update(float deltaTime) {
  if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) return;
  _timer.Advance(deltaTime);
  // A step wraps at most one item, so the frame is split to keep each move short. At 5800 and 60
  // frames a second a frame covers about 97, a step about 19.
  const float dt = deltaTime * 0.2f;
  for (int i = 0; i < StepsPerUpdate; ++i) Step(dt);
}

void SpinStripModel::Step(float dt) {
  if (_velocityStep == VelocityStep::SpeedUpStart) {
    _accleTime += dt;
    if (_accleTime >= _accleDuration) {
      // Clamped so the last step evaluates the easing at exactly 1; the speed then stays at that
      // value because neither ramp runs any more.
      _accleTime = _accleDuration;
      _isSpeedUp = false;
      _velocityStep = VelocityStep::SpeedUpFinish;
    }
    _velocity = _velocityStart + SpeedUpVelocity * SlotUtil::EasingInApply(_accleTime / _accleDuration);
  }
  if (_velocityStep == VelocityStep::SpeedDownStart) {
    _accleTime += dt;
    if (_accleTime >= _accleDuration) {
      _accleTime = _accleDuration;
      _velocityStep = VelocityStep::SpeedDownFinish;
    }
    _velocity = _velocityStart + SpeedDownVelocity * SlotUtil::EasingOutApply(_accleTime / _accleDuration);
  }
  if (_velocityStep != VelocityStep::Idle) ShiftAll(static_cast<double>(_velocity) * dt);
  if (_settle.active) AdvanceSettle(dt);
  // Wrapping comes before the finish check, which needs the target's list index as it is after
  // this step's move.
  CheckOutOfViewBottomItem();
  if (_velocityStep == VelocityStep::SpeedDownFinish) CheckFinishAction();
}

void SpinStripModel::ShiftAll(double by) {
  for (double& p : _positions) p += by;
}

bool SpinStripModel::CheckOutOfViewBottomItem() {
  if (_order.empty()) return false;
  const int last = _order.back();
  if (_positions[last] < _layout.wrapLine) return false;
  const int first = _order.front();
  // Placed relative to the top item, not the wrap line, so the spacing stays exact. With a size of
  // 180, an item at 365 goes to -1075, one size above the top item at -895.
  _positions[last] = _positions[first] - _layout.itemSize;
  _order.pop_back();
  _order.insert(_order.begin(), last);
  if (OnWrap) OnWrap(last);
  return true;
}

void SpinStripModel::CheckFinishAction() {
  int item = -1;
  int listIndex = 0;
  // If several items hold the target key, the topmost one is used.
  for (int candidate : _order) {
    if (_keys[candidate] == _targetKey) {
      item = candidate;
      break;
    }
    ++listIndex;
  }
  // Otherwise the strip keeps rolling at the run-out speed and the next step looks again. One wrap
  // moves an item down by one list place, so the catch index is not jumped over.
  if (item < 0 || listIndex != _layout.catchIndex) return;

  _velocityStep = VelocityStep::Idle;
  const double at = _positions[item];
  const double rest = _layout.restPosition;
  const double offset = rest - at;
  const double swing = static_cast<double>(_layout.overshoot) * _layout.itemSize;
  // The swing goes against the motion first only when the layout asks for it and the target is
  // already past the rest position.
  const double dir = _layout.overshootAlongMotion && at > rest ? -1.0 : 1.0;
  // A running settle stops where it is; the new one starts from here.
  _settle = Settle{};
  _settle.active = true;
  // Waypoints are displacements from the catch point. For a reel of size 180 caught at -270, the
  // offset is 360 and the swing 54, giving 414, 306 and finally 360, which is position 90.
  _settle.waypoints[0] = offset + dir * swing;
  _settle.waypoints[1] = offset - dir * swing;
  _settle.waypoints[2] = offset;
  const int spin = _spinId;
  _timer.After(_layout.finishDelay, [this, spin] {
    if (spin != _spinId) return;
    // Both flags are cleared before OnFinish, so the callback can start the next spin.
    _spinning = false;
    _stopping = false;
    if (OnFinish) OnFinish();
  });
}

// Gives the total displacement since the catch, not a position. With legs of 0.25 s, time 0.3 is
// in the second leg with k = 0.05 / 0.25 = 0.2, between the first and second waypoints.
double SpinStripModel::SettleDisplacement(double time) const {
  const double leg = _layout.settleLeg > 0 ? _layout.settleLeg : 0.25;
  const int index = std::clamp(static_cast<int>(time / leg), 0, 2);
  const double from = index == 0 ? 0.0 : _settle.waypoints[index - 1];
  const double to = _settle.waypoints[index];
  const double k = std::clamp((time - index * leg) / leg, 0.0, 1.0);
  return from + (to - from) * tween::Evaluate(_layout.settleEase, k);
}

void SpinStripModel::AdvanceSettle(double dt) {
  const double leg = _layout.settleLeg > 0 ? _layout.settleLeg : 0.25;
  double remaining = dt;
  while (_settle.active && remaining > 0) {
    const int index = std::clamp(static_cast<int>(_settle.time / leg), 0, 2);
    const double legEnd = (index + 1) * leg;
    // A step never crosses a leg's end, so a long frame still visits each waypoint it passes.
    const double step = std::min(remaining, legEnd - _settle.time);
    _settle.time += step;
    remaining -= step;
    // The tolerance absorbs rounding in the summed time; the time is then set to the exact leg end
    // so errors do not build up.
    const bool atWaypoint = _settle.time >= legEnd - 1e-9;
    if (atWaypoint) _settle.time = legEnd;
    const double d = atWaypoint ? _settle.waypoints[index] : SettleDisplacement(_settle.time);
    // Only the change since the last call is added, because wraps may have moved single items in
    // the meantime.
    ShiftAll(d - _settle.applied);
    _settle.applied = d;
    if (atWaypoint) {
      // The swing's turning points are checked whatever the frame step, so
      // the strip ends in the same order at any frame rate.
      for (int i = 0; i < ItemCount() && CheckOutOfViewBottomItem(); ++i) {
      }
      if (index == 2) _settle.active = false;
    }
    if (step <= 0 && !atWaypoint) break;
  }
}

void SpinStripModel::EndSettle() {
  if (!_settle.active) return;
  // The rest of the settle is applied in one jump, which can carry several items past the wrap
  // line.
  ShiftAll(_settle.waypoints[2] - _settle.applied);
  _settle.active = false;
  // One call wraps one item, hence the loop; the bound of one pass per item keeps it finite even
  // for a size of zero.
  for (int i = 0; i < ItemCount() && CheckOutOfViewBottomItem(); ++i) {
  }
}

}  // namespace UI::Slot
