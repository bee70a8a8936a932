/*
 * Adds the process's unscaled clock to a total loaded from the preferences. InitTime loads it
 * lazily and the other two methods call it first, so they work in any order.
 */
#include "sdk/sdk_time_mgr.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/prefs/prefs.h"
#include "sdk/debug_utils.h"
#include "sdk/text_format.h"

namespace Sdk {

float SdkTimeMgr::recordTime = -1.0f;

void SdkTimeMgr::InitTime() {
  // A negative value marks the total as not read yet, so whatever is kept below must be 0 or more.
  if (recordTime < 0) {
    float stored = prefs::PlayerPrefs::GetFloat(SDK_TIME_KEY, 0.0f);
    // A damaged total (negative, NaN, infinite) would poison every later
    // total; start again from 0 instead.
    if (!std::isfinite(stored) || stored < 0) {
      engine::Log::Warning("Stored play time '{}' is not usable; counting from 0",
                           TextFormat::Number(stored));
      stored = 0.0f;
    }
    recordTime = stored;
  }
  DebugUtils::Log("dorvanel--recordTime:{}", TextFormat::Number(recordTime));
}

float SdkTimeMgr::GetGameTime() {
  InitTime();
  return recordTime + engine::Time::unscaledTime();
}

void SdkTimeMgr::OnPause() {
  InitTime();
  // Built from the total read at the start, not the last one stored, so no second counts twice:
  // with 100 loaded, pauses at 30 and 50 store 130, then 150.
  float total = recordTime + engine::Time::unscaledTime();
  prefs::PlayerPrefs::SetFloat(SDK_TIME_KEY, total);
  prefs::PlayerPrefs::Save();
  DebugUtils::Log("dorvanel--time:{}", TextFormat::Number(total));
  DebugUtils::Log("dorvanel--time--later:{}",
                  TextFormat::Number(prefs::PlayerPrefs::GetFloat(SDK_TIME_KEY, 0.0f)));
}

}  // namespace Sdk
