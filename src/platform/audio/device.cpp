#include "platform/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/decode.h"
#include "platform/audio/device_internal.h"
#include "platform/audio/haptics.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;  // ~23 ms: low latency for taps
constexpr int kMixChannels = 16;

bool open = false;
int generation = 0;
int bytesPerSecond = 0;
detail::Format openFormat;

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning("audio: cannot start the audio driver ({})", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) {
    engine::Log::Warning("audio: cannot open the {} device ({})",
                         SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "default", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

bool Open() {
  if (open) return true;
  bool ok = TryOpen();
  if (!ok) {
    // No sound card: mix into nothing rather than fail every call.
    engine::Log::Warning("audio: falling back to the dummy driver, the game is silent");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ok = TryOpen();
  }
  if (!ok) {
    engine::Log::Error("audio: no device opened, even the dummy one; sounds are off");
    return false;
  }
  // The game's clips are Ogg Vorbis; a mixer built without it plays WAV only.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    engine::Log::Error("audio: this SDL_mixer cannot decode Ogg Vorbis ({}); the game's sounds will not load",
                       Mix_GetError());
  Mix_AllocateChannels(kMixChannels);
  Mix_ReserveChannels(1);  // channel 0 is the music's
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  bytesPerSecond = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  openFormat = {freq, format, channels};
  open = true;
  ++generation;
  engine::Log::Info("audio: {} driver, {} Hz, {} channels", DriverName(), freq, channels);
  detail::OnMusicDeviceOpened();
  return true;
}

void Close() {
  if (!open) return;
  Mix_HaltChannel(-1);
  detail::OnMusicDeviceClosed();
  detail::OnEffectsDeviceClosed();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open = false;
  bytesPerSecond = 0;
}

bool IsOpen() { return open; }

std::string DriverName() {
  if (!open) return {};
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

std::filesystem::path GeneratedAssetsDir() {
  // Next to the binary first (the game's own build folder), else where this
  // build wrote them (tests run from elsewhere in the build tree).
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path dir = std::filesystem::path(base) / "gen-assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "Audio", ec)) return dir;
  }
#ifdef BINGO_GEN_ASSETS_DIR
  return std::filesystem::path(BINGO_GEN_ASSETS_DIR);
#else
  return {};
#endif
}

namespace detail {
Format DeviceFormat() { return open ? openFormat : Format{kFrequency, AUDIO_S16SYS, kChannels}; }
int Generation() { return generation; }
int BytesPerSecond() { return bytesPerSecond; }
}  // namespace detail

}  // namespace audio
