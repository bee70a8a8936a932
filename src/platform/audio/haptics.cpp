/*
 * Plays short rumbles on the first haptic device that supports them. Play and HasDevice both go
 * through TryOpen, which searches once and remembers the outcome in tried, so a machine without a
 * device is not searched on every request. Close forgets that outcome, and the next call searches
 * again.
 */
#include "platform/audio/haptics.h"

#include <SDL.h>

#include "platform/engine/log.h"

namespace audio::Haptics {
namespace {

bool tried = false;
SDL_Haptic* device = nullptr;
int requests = 0;

struct Rumble {
  float strength;
  Uint32 ms;
};

Rumble RumbleOf(Strength s) {
  switch (s) {
    case Strength::Light: return {0.3f, 20};
    case Strength::Medium: return {0.6f, 35};
    case Strength::Heavy: return {1.0f, 50};
  }
  // Reached only by a value outside the enum, which a cast can produce.
  return {0.5f, 30};
}

void TryOpen() {
  if (tried) return;
  // Set before the attempt, so a failure counts as tried too.
  tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    engine::Log::Info("haptics: not available ({}); requests are only logged", SDL_GetError());
    return;
  }
  for (int i = 0; i < SDL_NumHaptics() && !device; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      device = h;
      engine::Log::Info("haptics: using {}", SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device");
    } else {
      // A device that cannot rumble is closed at once, and the search goes on to the next index.
      SDL_HapticClose(h);
    }
  }
  if (!device) engine::Log::Info("haptics: no device; requests are only logged");
}

}  // namespace

const char* NameOf(Strength s) {
  switch (s) {
    case Strength::Light: return "light";
    case Strength::Medium: return "medium";
    case Strength::Heavy: return "heavy";
  }
  return "?";
}

void Play(Strength strength) {
  TryOpen();
  ++requests;
  if (!device) {
    engine::Log::Info("haptics: {} (no device)", NameOf(strength));
    return;
  }
  const Rumble r = RumbleOf(strength);
  if (SDL_HapticRumblePlay(device, r.strength, r.ms) != 0)
    engine::Log::Warning("haptics: {} failed ({})", NameOf(strength), SDL_GetError());
}

bool HasDevice() {
  TryOpen();
  return device != nullptr;
}

int RequestCount() { return requests; }

void Close() {
  // The device is closed before the subsystem it belongs to shuts down. The request count is kept.
  if (device) SDL_HapticClose(device);
  device = nullptr;
  if (tried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  tried = false;
}

}  // namespace audio::Haptics
