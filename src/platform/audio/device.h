#pragma once
// The sound device behind music and effects. It opens by itself on first
// use; when no real device opens (a machine without a sound card) it falls
// back to SDL's "dummy" driver, so the game runs the same, only silent.
#include <filesystem>
#include <string>

namespace audio {

// Opens the device unless open. False only when even the dummy driver
// fails; every sound call is then a logged no-op.
bool Open();
// Stops every sound and closes the device (clips stay usable: they are
// prepared again for the next device).
void Close();
bool IsOpen();
// The SDL driver in use ("pulseaudio", "alsa", "dummy", "disk"...), empty
// when closed.
std::string DriverName();

// The folder holding the clips our sound generator writes at build time
// ("Audio/..." under it): add it as a resource root at start-up.
std::filesystem::path GeneratedAssetsDir();

}  // namespace audio
