#pragma once
// Short haptic feedback through SDL's haptic devices; with none (a desktop)
// each request is logged and does nothing else.
namespace audio::Haptics {

enum class Strength { Light, Medium, Heavy };

void Play(Strength strength);
bool HasDevice();
// Requests since start, whether a device played them or not (for tests).
int RequestCount();
void Close();

const char* NameOf(Strength strength);

}  // namespace audio::Haptics
