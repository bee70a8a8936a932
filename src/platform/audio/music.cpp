#include "platform/audio/music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/device.h"
#include "platform/audio/device_internal.h"
#include "platform/engine/log.h"

namespace audio::Music {
namespace {

using detail::kMusicChannel;

ClipPtr currentClip;
float currentVolume = 1.0f;
// Bytes the mixer has taken from the music since it started; written on
// the audio thread, read on the main one.
std::atomic<uint64_t> mixedBytes{0};

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void CountMixed(int, void*, int len, void*) { mixedBytes.fetch_add(static_cast<uint64_t>(len)); }

}  // namespace

void Play(ClipPtr clip, float volume) {
  if (!clip) return;
  currentClip = std::move(clip);
  currentVolume = std::clamp(volume, 0.0f, 1.0f);
  if (!Open()) return;
  Mix_Chunk* chunk = currentClip->Chunk();
  if (!chunk) return;
  Mix_HaltChannel(kMusicChannel);
  mixedBytes = 0;
  Mix_Volume(kMusicChannel, MixVolume(currentVolume));
  if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0) {
    engine::Log::Error("audio: cannot play music {} ({})", currentClip->path(), Mix_GetError());
    return;
  }
  // Effects on a channel end with its sound, so count again for each play.
  Mix_RegisterEffect(kMusicChannel, CountMixed, nullptr, nullptr);
}

void SetVolume(float volume) {
  currentVolume = std::clamp(volume, 0.0f, 1.0f);
  if (IsOpen()) Mix_Volume(kMusicChannel, MixVolume(currentVolume));
}

float volume() { return currentVolume; }

void Stop() {
  if (IsOpen()) Mix_HaltChannel(kMusicChannel);
  mixedBytes = 0;
}

bool IsPlaying() { return IsOpen() && currentClip && Mix_Playing(kMusicChannel) != 0; }

ClipPtr current() { return currentClip; }

double position() {
  if (!IsPlaying() || detail::BytesPerSecond() <= 0) return 0;
  const double played = double(mixedBytes.load()) / detail::BytesPerSecond();
  const double len = currentClip->length();
  return len > 0 ? std::fmod(played, len) : 0;
}

}  // namespace audio::Music

namespace audio::detail {
void OnMusicDeviceClosed() { Music::mixedBytes = 0; }
void OnMusicDeviceOpened() {}
}  // namespace audio::detail
