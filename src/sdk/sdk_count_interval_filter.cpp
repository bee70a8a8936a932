/*
 * Keeps the count in PlayerPrefs instead of in the object, so NeedShow and OnShow work together
 * through the key alone.
 */
#include "sdk/sdk_count_interval_filter.h"

#include <climits>
#include <utility>

#include "platform/prefs/prefs.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Sdk {

SdkCountIntervalFilter SdkCountIntervalFilter::Create(std::string key, int intvevalTime) {
  return SdkCountIntervalFilter(std::move(key), intvevalTime);
}

SdkCountIntervalFilter::SdkCountIntervalFilter(std::string key, int intvevalTime)
    : _key(std::move(key)), _intvevalTime(intvevalTime) {}

bool SdkCountIntervalFilter::NeedShow() {
  namespace PlayerPrefs = prefs::PlayerPrefs;
  int stored = PlayerPrefs::GetInt(_key, 0);
  // Stays at the top instead of wrapping to a negative count.
  int count = stored == INT_MAX ? INT_MAX : stored + 1;
  PlayerPrefs::SetInt(_key, count);
  PlayerPrefs::Save();
  DebugUtils::Log("{}--NeedShow：-key:{}--showTime:{}--interval:{}", SdkMgr::LOG_TAG, _key, count,
                  _intvevalTime);
  // With interval 2 the counts 1 and 2 give false and 3 gives true. It stays true on later moments
  // until OnShow, so a failed advertisement is tried again at the next one.
  return _intvevalTime <= 0 || count > _intvevalTime;
}

void SdkCountIntervalFilter::OnShow() {
  prefs::PlayerPrefs::SetInt(_key, 0);
  prefs::PlayerPrefs::Save();
}

}  // namespace Sdk
