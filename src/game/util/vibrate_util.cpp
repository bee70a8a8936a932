#include "game/util/vibrate_util.h"

#include <optional>

#include "data/records/data_mgr.h"
#include "platform/audio/haptics.h"
#include "platform/engine/time.h"

namespace Util {

namespace {
// The unscaled time of the last accepted haptic: the lock ends by itself as
// time passes, with nothing that has to run (or could be cancelled) to
// release it.
std::optional<double> g_lastHapticAt;

audio::Haptics::Strength StrengthOf(HapticTypes type) {
  switch (type) {
    case HapticTypes::LightImpact: return audio::Haptics::Strength::Light;
    case HapticTypes::MediumImpact: return audio::Haptics::Strength::Medium;
    case HapticTypes::HeavyImpact: return audio::Haptics::Strength::Heavy;
  }
  return audio::Haptics::Strength::Medium;
}
}  // namespace

bool VibrateUtil::isVibrate() {
  if (!g_lastHapticAt) return false;
  const double elapsed = engine::Time::unscaledTimeAsDouble() - *g_lastHapticAt;
  // A clock that went back (the engine restarted) releases the lock. Frame
  // times add up in float steps, hence the small tolerance.
  return elapsed >= 0 && elapsed < kLockSeconds - 1e-6;
}

void VibrateUtil::Vibrate(HapticTypes hapticType) {
  const Data::GameConfigData* config = Data::DataMgr::Instance().GameConfigData;
  if (!config || !config->isOpenVibrate) return;
  if (isVibrate()) return;
  g_lastHapticAt = engine::Time::unscaledTimeAsDouble();
  audio::Haptics::Play(StrengthOf(hapticType));
}

void VibrateUtil::VibrateLight() { Vibrate(HapticTypes::MediumImpact); }
void VibrateUtil::VibrateHeavy() { Vibrate(HapticTypes::HeavyImpact); }

}  // namespace Util
