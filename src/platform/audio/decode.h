#pragma once
// Ogg Vorbis decoded whole into the mixer's sample format without the mixer
// (libvorbisfile, then SDL's audio stream for the format), so it may run on
// any thread. Gives the samples the mixer's own loader gives.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio::detail {

struct Format {
  int freq = 0;
  uint16_t format = 0;  // an SDL audio format
  int channels = 0;
  bool operator==(const Format&) const = default;
  int BytesPerSecond() const;
};

// Decoded samples, interleaved, in format.
struct Pcm {
  Format format;
  std::vector<uint8_t> bytes;
};

bool IsOgg(const uint8_t* data, size_t size);
// Null, with *error set, when the data is not a readable Ogg Vorbis stream.
std::shared_ptr<const Pcm> DecodeOgg(const uint8_t* data, size_t size, const Format& to, std::string* error);

}  // namespace audio::detail
