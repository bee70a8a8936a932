#pragma once
// The player's total play time over all runs, in seconds: the stored total
// read once per run plus the unscaled seconds of this run. Stored when the
// application is paused.
namespace Sdk {

class SdkTimeMgr {
 public:
  static constexpr const char* SDK_TIME_KEY = "sdk_time_key";

  // The stored total as read at the first use in this run; -1 until read.
  static float recordTime;

  static void InitTime();
  static float GetGameTime();
  static void OnPause();
};

}  // namespace Sdk
