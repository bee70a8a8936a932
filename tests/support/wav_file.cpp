/*
 * Computes a sine tone in memory, then writes a 44-byte WAV header, with sizes taken from the
 * sample count, and the samples after it.
 */
#include "support/wav_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace testsupport {

void WriteWav(const std::filesystem::path& file, double seconds, double hz) {
  const int rate = 22050;
  // The cast drops a part sample: 0.5 s gives 11025 samples, thus 22050 data bytes.
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> pcm(samples);
  for (uint32_t i = 0; i < samples; ++i) pcm[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = samples * 2;
  out.write("RIFF", 4);
  // This size leaves out the 8 bytes up to its own end, hence 36 and not 44.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

}  // namespace testsupport
