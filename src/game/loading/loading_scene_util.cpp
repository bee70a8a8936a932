/*
 * Keeps the launch count, first-launch date and consent in memory and writes each change to the
 * player preferences. The constructor reads all three, IncreaseCount moves the count on, and IsNew
 * answers from the count in memory, so it is meaningful only after IncreaseCount has run for this
 * launch.
 */
#include "game/loading/loading_scene_util.h"

#include <fmt/format.h>

#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "sdk/debug_utils.h"

namespace Util {

namespace P = prefs::PlayerPrefs;

LoadingSceneUtil::LoadingSceneUtil()
    : newInternalCount(P::GetInt(KEY_NEW_INTERNAL_COUNT, 0)),
      newBieDate(P::GetString(KEY_NEWBIE_DATE, "")),
      hasCheckPrivacy(P::GetInt(KEY_HAS_CHECK_PRIVACY, CHECK)) {
  Sdk::DebugUtils::Log("NewbieUtil初始化，newInternalCount=" + std::to_string(newInternalCount));
}

void LoadingSceneUtil::IncreaseCount() {
  // A count past 2 (an odd stored value) is full as well, never rewritten.
  if (newInternalCount >= 2) {
    Sdk::DebugUtils::Log("IncreaseCount:满newInternalCount=" + std::to_string(newInternalCount));
    return;
  }
  // The stored count goes from 0 to 1 on the first launch and from 1 to 2 on the second; later
  // launches return above without writing.
  newInternalCount += 1;
  P::SetInt(KEY_NEW_INTERNAL_COUNT, newInternalCount);
  P::Save();
  Sdk::DebugUtils::Log("IncreaseCount:保存newInternalCount=" + std::to_string(newInternalCount));
}

bool LoadingSceneUtil::IsNew() {
  if (newInternalCount != 1) return false;
  const auto today = engine::WallClock::ToLocal(engine::WallClock::NowUtcMs());
  // Zero-padded to a fixed width: 5 March 2024 gives "2024-03-05".
  newBieDate = fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day);
  P::SetString(KEY_NEWBIE_DATE, newBieDate);
  return true;
}

bool LoadingSceneUtil::HasCheck() const { return hasCheckPrivacy == CHECK; }

void LoadingSceneUtil::SetCheckPrivacy() { StoreConsent(CHECK); }

void LoadingSceneUtil::SetUnCheckPrivacy() { StoreConsent(UNCHECK); }

void LoadingSceneUtil::StoreConsent(int value) {
  hasCheckPrivacy = value;
  P::SetInt(KEY_HAS_CHECK_PRIVACY, value);
  // The player's answer on consent is kept at once, not at the next pause.
  P::Save();
}

}  // namespace Util
