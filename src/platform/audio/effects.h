#pragma once
// One-shot sound effects: each plays once on its own channel, overlapping
// whatever else sounds.
#include "platform/audio/clip.h"

namespace audio::Effects {

// Plays the clip once at volume 0..1. False when it could not play (null
// clip, no device).
bool Play(ClipPtr clip, float volume);
// Effects sounding now.
int Playing();
void StopAll();
// Effects started since the device opened (a count for tests and logs).
int StartedCount();

}  // namespace audio::Effects
