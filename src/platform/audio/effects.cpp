/*
 * Plays one-shot clips on the mixer channels above the music's. Play opens the device if needed,
 * takes a silent channel from FreeChannel, and keeps the clip in onChannel so its samples outlive
 * the sound. A finished clip stays held until its channel is used again or the device closes.
 */
#include "platform/audio/effects.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/device.h"
#include "platform/audio/device_internal.h"
#include "platform/engine/log.h"

namespace audio::Effects {
namespace {

constexpr int kMaxChannels = 64;

// The clip on each channel, held so it lives while it sounds.
std::vector<ClipPtr> onChannel;
int started = 0;

// A channel that is not sounding, growing the mixer's channels when all are.
int FreeChannel() {
  // An argument of -1 only asks for the count and changes nothing.
  int count = Mix_AllocateChannels(-1);
  for (int ch = detail::kMusicChannel + 1; ch < count; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (count >= kMaxChannels) return -1;
  Mix_AllocateChannels(std::min(kMaxChannels, count * 2));
  // The old count is the index of the first new channel: with 16 all busy the mixer grows to 32
  // and 16 is returned.
  return count;
}

}  // namespace

bool Play(ClipPtr clip, float volume) {
  if (!clip || !Open()) return false;
  Mix_Chunk* chunk = clip->Chunk();
  if (!chunk) return false;
  const int ch = FreeChannel();
  if (ch < 0) {
    engine::Log::Warning("audio: {} effects already sounding; {} dropped", kMaxChannels - 1, clip->path());
    return false;
  }
  // Volume 0.5 becomes 64 of the mixer's 128.
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) {
    engine::Log::Error("audio: cannot play {} ({})", clip->path(), Mix_GetError());
    return false;
  }
  if (onChannel.size() <= static_cast<size_t>(ch)) onChannel.resize(static_cast<size_t>(ch) + 1);
  // May release the clip that played here before, which is fine as FreeChannel found the channel
  // silent.
  onChannel[static_cast<size_t>(ch)] = std::move(clip);
  ++started;
  return true;
}

int Playing() {
  if (!IsOpen()) return 0;
  int n = 0;
  const int count = Mix_AllocateChannels(-1);
  for (int ch = detail::kMusicChannel + 1; ch < count; ++ch)
    if (Mix_Playing(ch)) ++n;
  return n;
}

void StopAll() {
  if (!IsOpen()) return;
  const int count = Mix_AllocateChannels(-1);
  for (int ch = detail::kMusicChannel + 1; ch < count; ++ch) Mix_HaltChannel(ch);
}

int StartedCount() { return started; }

}  // namespace audio::Effects

namespace audio::detail {
// Runs after Close has halted every channel, so no sound still reads the samples released here.
void OnEffectsDeviceClosed() {
  Effects::onChannel.clear();
  Effects::started = 0;
}
}  // namespace audio::detail
