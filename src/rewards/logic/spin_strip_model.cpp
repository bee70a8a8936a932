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
  if (positions.empty() || !(itemSize > 0)) return positions;
  // Items after the rest item that still fit before the wrap line.
  const int after = std::max(0, static_cast<int>(std::ceil((wrapLine - restPosition) / itemSize)) - 1);
  const int restItem = std::max(0, itemCount - 1 - after);
  for (int i = 0; i < itemCount; ++i) positions[i] = restPosition + static_cast<float>(i - restItem) * itemSize;
  return positions;
}

SpinStripModel::SpinStripModel(SpinStripLayout layout, std::vector<int> keys, std::vector<float> positions)
    : layout_(layout), keys_(std::move(keys)) {
  const std::vector<float> rest = [&] {
    SpinStripLayout l = layout_;
    l.itemCount = static_cast<int>(keys_.size());
    return l.RestPositions();
  }();
  positions_.resize(keys_.size());
  for (size_t i = 0; i < keys_.size(); ++i) positions_[i] = i < positions.size() ? positions[i] : rest[i];
  order_.resize(keys_.size());
  std::iota(order_.begin(), order_.end(), 0);
}

void SpinStripModel::SetKey(int item, int key) {
  if (item >= 0 && item < ItemCount()) keys_[item] = key;
}

int SpinStripModel::ListIndexOf(int item) const {
  auto it = std::find(order_.begin(), order_.end(), item);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

bool SpinStripModel::StartSpin(int targetKey, float delay) {
  if (std::find(keys_.begin(), keys_.end(), targetKey) == keys_.end()) {
    engine::Log::Warning("Spin refused: no item holds the target {}", targetKey);
    return false;
  }
  targetKey_ = targetKey;
  if (spinning_) return true;
  velocityStep_ = VelocityStep::Idle;
  spinning_ = true;
  isSpeedUp_ = true;
  stopBegun_ = false;
  const int spin = ++spinId_;
  timer_.After(delay, [this, spin] {
    // A stop that began before the start keeps its phase: going back to the
    // speed-up would leave the strip running with no stop to come.
    if (spin != spinId_ || !spinning_ || stopBegun_) return;
    EndSettle();
    velocityStep_ = VelocityStep::SpeedUpStart;
    accleTime_ = 0;
    accleDuration_ = SpeedUpDuration;
    velocityStart_ = 0;
    velocity_ = 0;
  });
  return true;
}

bool SpinStripModel::StopSpin(float delay) {
  if (!spinning_ || stopping_) return false;
  stopping_ = true;
  const int spin = spinId_;
  timer_.After(delay, [this, spin] {
    if (spin != spinId_ || !spinning_) return;
    stopBegun_ = true;
    velocityStep_ = VelocityStep::SpeedDownStart;
    velocityStart_ = velocity_;
    accleTime_ = 0;
    accleDuration_ = SpeedDownDuration;
  });
  return true;
}

void SpinStripModel::Update(float deltaTime) {
  if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) return;
  timer_.Advance(deltaTime);
  const float dt = deltaTime * 0.2f;
  for (int i = 0; i < StepsPerUpdate; ++i) Step(dt);
}

void SpinStripModel::Step(float dt) {
  if (velocityStep_ == VelocityStep::SpeedUpStart) {
    accleTime_ += dt;
    if (accleTime_ >= accleDuration_) {
      accleTime_ = accleDuration_;
      isSpeedUp_ = false;
      velocityStep_ = VelocityStep::SpeedUpFinish;
    }
    velocity_ = velocityStart_ + SpeedUpVelocity * SlotUtil::EasingInApply(accleTime_ / accleDuration_);
  }
  if (velocityStep_ == VelocityStep::SpeedDownStart) {
    accleTime_ += dt;
    if (accleTime_ >= accleDuration_) {
      accleTime_ = accleDuration_;
      velocityStep_ = VelocityStep::SpeedDownFinish;
    }
    velocity_ = velocityStart_ + SpeedDownVelocity * SlotUtil::EasingOutApply(accleTime_ / accleDuration_);
  }
  if (velocityStep_ != VelocityStep::Idle) ShiftAll(static_cast<double>(velocity_) * dt);
  if (settle_.active) AdvanceSettle(dt);
  CheckOutOfViewBottomItem();
  if (velocityStep_ == VelocityStep::SpeedDownFinish) CheckFinishAction();
}

void SpinStripModel::ShiftAll(double by) {
  for (double& p : positions_) p += by;
}

bool SpinStripModel::CheckOutOfViewBottomItem() {
  if (order_.empty()) return false;
  const int last = order_.back();
  if (positions_[last] < layout_.wrapLine) return false;
  const int first = order_.front();
  positions_[last] = positions_[first] - layout_.itemSize;
  order_.pop_back();
  order_.insert(order_.begin(), last);
  if (OnWrap) OnWrap(last);
  return true;
}

void SpinStripModel::CheckFinishAction() {
  int item = -1;
  int listIndex = 0;
  for (int candidate : order_) {
    if (keys_[candidate] == targetKey_) {
      item = candidate;
      break;
    }
    ++listIndex;
  }
  if (item < 0 || listIndex != layout_.catchIndex) return;

  velocityStep_ = VelocityStep::Idle;
  const double at = positions_[item];
  const double rest = layout_.restPosition;
  const double offset = rest - at;
  const double swing = static_cast<double>(layout_.overshoot) * layout_.itemSize;
  const double dir = layout_.overshootAlongMotion && at > rest ? -1.0 : 1.0;
  // A running settle stops where it is; the new one starts from here.
  settle_ = Settle{};
  settle_.active = true;
  settle_.waypoints[0] = offset + dir * swing;
  settle_.waypoints[1] = offset - dir * swing;
  settle_.waypoints[2] = offset;
  const int spin = spinId_;
  timer_.After(layout_.finishDelay, [this, spin] {
    if (spin != spinId_) return;
    spinning_ = false;
    stopping_ = false;
    if (OnFinish) OnFinish();
  });
}

double SpinStripModel::SettleDisplacement(double time) const {
  const double leg = layout_.settleLeg > 0 ? layout_.settleLeg : 0.25;
  const int index = std::clamp(static_cast<int>(time / leg), 0, 2);
  const double from = index == 0 ? 0.0 : settle_.waypoints[index - 1];
  const double to = settle_.waypoints[index];
  const double k = std::clamp((time - index * leg) / leg, 0.0, 1.0);
  return from + (to - from) * tween::Evaluate(layout_.settleEase, k);
}

void SpinStripModel::AdvanceSettle(double dt) {
  const double leg = layout_.settleLeg > 0 ? layout_.settleLeg : 0.25;
  double remaining = dt;
  while (settle_.active && remaining > 0) {
    const int index = std::clamp(static_cast<int>(settle_.time / leg), 0, 2);
    const double legEnd = (index + 1) * leg;
    const double step = std::min(remaining, legEnd - settle_.time);
    settle_.time += step;
    remaining -= step;
    const bool atWaypoint = settle_.time >= legEnd - 1e-9;
    if (atWaypoint) settle_.time = legEnd;
    const double d = atWaypoint ? settle_.waypoints[index] : SettleDisplacement(settle_.time);
    ShiftAll(d - settle_.applied);
    settle_.applied = d;
    if (atWaypoint) {
      // The swing's turning points are checked whatever the frame step, so
      // the strip ends in the same order at any frame rate.
      for (int i = 0; i < ItemCount() && CheckOutOfViewBottomItem(); ++i) {
      }
      if (index == 2) settle_.active = false;
    }
    if (step <= 0 && !atWaypoint) break;
  }
}

void SpinStripModel::EndSettle() {
  if (!settle_.active) return;
  ShiftAll(settle_.waypoints[2] - settle_.applied);
  settle_.active = false;
  for (int i = 0; i < ItemCount() && CheckOutOfViewBottomItem(); ++i) {
  }
}

}  // namespace UI::Slot
