/*
 * Turns a whole Ogg Vorbis file held in memory into samples. libvorbisfile pulls the bytes through
 * the Read, Seek and Tell callbacks over a Source, DecodeVorbis collects 16-bit samples at the
 * stream's own rate, and Convert passes them through an SDL audio stream to the wanted format.
 * DecodeOgg chains the two. The only state that outlives a call is the converter each thread keeps
 * in Convert, so calls on different threads share nothing here.
 */
#include "platform/audio/decode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace audio::detail {
namespace {

struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
};

// Follows fread: it copies what is left when less than asked, and returns whole items rather than
// bytes. 0 at the end of the data is how libvorbisfile learns there is no more.
size_t Read(void* out, size_t size, size_t count, void* src) {
  auto* s = static_cast<Source*>(src);
  const size_t want = size * count;
  const size_t n = std::min(want, s->size - s->pos);
  std::memcpy(out, s->data + s->pos, n);
  s->pos += n;
  return size ? n / size : 0;
}

// A target outside 0..size is refused and leaves pos alone, which keeps the subtraction in Read
// from wrapping. The end itself is allowed: libvorbisfile seeks there to find the length.
int Seek(void* src, ogg_int64_t offset, int whence) {
  auto* s = static_cast<Source*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->pos)
                                                                 : static_cast<ogg_int64_t>(s->size);
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(s->size)) return -1;
  s->pos = static_cast<size_t>(to);
  return 0;
}

long Tell(void* src) { return static_cast<long>(static_cast<Source*>(src)->pos); }

struct Stream {
  SDL_AudioStream* stream = nullptr;
  Format from, to;
  ~Stream() { Reset(); }
  void Reset() {
    if (stream) SDL_FreeAudioStream(stream);
    stream = nullptr;
  }
};

struct File {
  OggVorbis_File vf;
  // Set only after a successful open, so that ov_clear never runs on a vf that was not set up.
  bool open = false;
  ~File() {
    if (open) ov_clear(&vf);
  }
};

}  // namespace

// 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 2 = 176400.
int Format::BytesPerSecond() const { return freq * channels * (SDL_AUDIO_BITSIZE(format) / 8); }

bool IsOgg(const uint8_t* data, size_t size) { return size >= 4 && std::memcmp(data, "OggS", 4) == 0; }

std::shared_ptr<const Pcm> DecodeVorbis(const uint8_t* data, size_t size, std::string* error) {
  auto fail = [error](const std::string& why) -> std::shared_ptr<const Pcm> {
    if (error) *error = why;
    return nullptr;
  };
  // Declared before file, so it is still there when file's destructor calls ov_clear.
  Source src{data, size};
  File file;
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&src, &file.vf, nullptr, 0, callbacks) != 0) return fail("not an Ogg Vorbis stream");
  file.open = true;
  const vorbis_info* info = ov_info(&file.vf, -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1) return fail("unusable stream header");
  auto out = std::make_shared<Pcm>();
  // 16-bit native-endian samples, as the mixer's Ogg reader asks for them.
  out->format = {static_cast<int>(info->rate), AUDIO_S16SYS, info->channels};
  const ogg_int64_t total = ov_pcm_total(&file.vf, -1);
  // The total counts samples per channel, at 2 bytes each: 44100 of them in mono reserve 88200
  // bytes. A negative total is an error code and only skips the reservation.
  if (total > 0) out->bytes.reserve(static_cast<size_t>(total) * static_cast<size_t>(info->channels) * 2);
  char buffer[4096];
  for (;;) {
    int section = 0;
    const long n = ov_read(&file.vf, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    if (n == 0) break;
    if (n == OV_HOLE) continue;  // a gap in the stream: go on after it
    if (n < 0) return fail("corrupt stream");
    out->bytes.insert(out->bytes.end(), buffer, buffer + n);
  }
  return out;
}

std::shared_ptr<const Pcm> Convert(const Pcm& from, const Format& to, std::string* error) {
  auto out = std::make_shared<Pcm>();
  out->format = to;
  if (from.format == to) {
    out->bytes = from.bytes;
    return out;
  }
  // One stream per thread, kept for the next clip of the same formats: its
  // work buffers are then already there (a first play converts on a frame).
  thread_local Stream kept;
  // A failed creation leaves stream null, so the next call tries again even though from and to
  // already match.
  if (!kept.stream || !(kept.from == from.format) || !(kept.to == to)) {
    kept.Reset();
    kept.stream = SDL_NewAudioStream(from.format.format, static_cast<Uint8>(from.format.channels), from.format.freq,
                                     to.format, static_cast<Uint8>(to.channels), to.freq);
    kept.from = from.format;
    kept.to = to;
  } else {
    // Drops whatever the previous clip left inside, which would otherwise sound at the start of
    // this one.
    SDL_AudioStreamClear(kept.stream);
  }
  SDL_AudioStream* stream = kept.stream;
  if (!stream) {
    if (error) *error = std::string("no conversion to the device format (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Resampling holds back the last samples until more input comes; the flush pushes them out, or
  // the clip would lose its tail.
  bool ok = SDL_AudioStreamPut(stream, from.bytes.data(), static_cast<int>(from.bytes.size())) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, out->bytes.data(), static_cast<int>(out->bytes.size()));
    ok = got >= 0;
    out->bytes.resize(ok ? static_cast<size_t>(got) : 0);
  }
  if (!ok) {
    if (error) *error = std::string("conversion failed (") + SDL_GetError() + ")";
    // A stream that failed is not reused: the next call builds a new one.
    kept.Reset();
    return nullptr;
  }
  return out;
}

std::shared_ptr<const Pcm> DecodeOgg(const uint8_t* data, size_t size, const Format& to, std::string* error) {
  auto raw = DecodeVorbis(data, size, error);
  return raw ? Convert(*raw, to, error) : nullptr;
}

}  // namespace audio::detail
