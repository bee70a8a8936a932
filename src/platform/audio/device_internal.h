#pragma once
// Shared between the audio sources only.
namespace audio::detail {

constexpr int kMusicChannel = 0;  // reserved; effects use the others

struct Format;
// The open device's sample format, else the one it will ask for.
Format DeviceFormat();

// Changes every time the device opens, so clips know to prepare again.
int Generation();
// Bytes of mixed sound a second at the open device's format (0 when closed).
int BytesPerSecond();
// Music and effect state to drop when the device closes.
void OnMusicDeviceClosed();
void OnEffectsDeviceClosed();
void OnMusicDeviceOpened();

}  // namespace audio::detail
