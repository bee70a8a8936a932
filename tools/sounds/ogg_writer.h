#pragma once
// Ogg Vorbis files of synthesised buffers (44.1 kHz mono), through
// libvorbisenc. The same buffer and serial give the same bytes.
#include <cstdint>
#include <filesystem>

#include "synth.h"

namespace synth {

struct OggOptions {
  float quality = 0.3f;  // libvorbisenc's VBR quality, -0.1 to 1
  uint32_t serial = 1;   // the Ogg stream's serial number
};

// Writes through a temporary file renamed into place, so a failed run never
// leaves half a clip behind. False (and a line on stderr) on failure.
bool WriteOgg(const std::filesystem::path& file, const Buffer& buf, const OggOptions& options);

}  // namespace synth
