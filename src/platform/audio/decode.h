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
// The stream's own samples: 16-bit, at its rate and channels (the costly
// part). Null, with *error set, when it is not a readable Ogg Vorbis stream.
std::shared_ptr<const Pcm> DecodeVorbis(const uint8_t* data, size_t size, std::string* error);
// The samples in format to (cheap: no decoding). Null, with *error set,
// when SDL cannot convert them.
std::shared_ptr<const Pcm> Convert(const Pcm& from, const Format& to, std::string* error);
// Both.
std::shared_ptr<const Pcm> DecodeOgg(const uint8_t* data, size_t size, const Format& to, std::string* error);

}  // namespace audio::detail
