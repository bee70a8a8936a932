#pragma once
// The motion state of a slot reel or the multiplier row, and its easings.
namespace UI::Slot {

enum class VelocityStep : int {
  Idle = 0,
  SpeedUpStart = 1,
  SpeedUpFinish = 2,
  SpeedDownStart = 3,
  SpeedDownFinish = 4,
};

const char* VelocityStepName(VelocityStep step);

struct SlotUtil {
  // k^4: the speed-up curve.
  static float EasingInApply(float k) { return k * k * k * k; }
  // (2 - k) k: the stop phase's curve.
  static float EasingOutApply(float k) { return (2 - k) * k; }
};

}  // namespace UI::Slot
