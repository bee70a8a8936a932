#pragma once
// The one music source: a clip looping from its start until stopped.
#include "platform/audio/clip.h"

namespace audio::Music {

// Starts the clip from its beginning, looping, at volume 0..1.
void Play(ClipPtr clip, float volume);
// Changes the volume at once; the music goes on where it is.
void SetVolume(float volume);
float volume();
// Stops the music; the clip stays the current one, and the next Play starts
// it from the beginning.
void Stop();
bool IsPlaying();
// The clip last given to Play (null before the first).
ClipPtr current();
// Seconds into the current clip (0 when stopped).
double position();

}  // namespace audio::Music
