#pragma once
// Haptic feedback, gated by the player's vibration switch and limited to one
// haptic per 0.05 s of unscaled time.
namespace Util {

enum class HapticTypes { LightImpact, MediumImpact, HeavyImpact };

class VibrateUtil {
 public:
  static constexpr double kLockSeconds = 0.05;

  // Dropped (not queued) while vibration is off or within the lock.
  static void Vibrate(HapticTypes hapticType);
  static void VibrateLight();  // medium impact
  static void VibrateHeavy();  // heavy impact

  // A haptic was played less than kLockSeconds ago.
  static bool isVibrate();
};

}  // namespace Util
