/*
 * Turns a sound file's bytes into a mixer chunk that suits the open device. LoadClip finds and
 * reads the file, opens the device and prepares the chunk at once, so a file that is not audio
 * fails at load and not at play. Chunk keeps its result until the device generation changes, then
 * rebuilds it from the stored bytes. Ogg data goes through the decoded-clip cache; anything else
 * goes to SDL_mixer's own loader.
 */
#include "platform/audio/clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/clip_cache_internal.h"
#include "platform/audio/decode.h"
#include "platform/audio/device.h"
#include "platform/audio/device_internal.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"

namespace audio {

Clip::Clip(std::string path, std::vector<uint8_t> fileBytes, std::string cacheKey)
    : path_(std::move(path)), bytes_(std::move(fileBytes)), cacheKey_(std::move(cacheKey)) {}

// The body runs before the members are destroyed, so the chunk goes while pcm_ still holds the
// samples it points to.
Clip::~Clip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // halts it first if it still sounds
}

Mix_Chunk* Clip::Chunk() const {
  if (!IsOpen()) return nullptr;
  // A chunk from an earlier generation was made for the former device's format and cannot be
  // reused.
  if (chunk_ && generation_ == detail::Generation()) return chunk_;
  // The chunk must be freed before pcm_ is reset, since it may point into those samples.
  if (chunk_) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  pcm_.reset();
  if (detail::IsOgg(bytes_.data(), bytes_.size())) {
    // Decoded (or taken ready) for the device's format; the chunk plays
    // from those samples, which the clip keeps.
    std::string error;
    pcm_ = detail::DecodedClip(cacheKey_, bytes_.data(), bytes_.size(), detail::DeviceFormat(), &error);
    if (!pcm_) {
      engine::Log::Error("audio: {} is not a sound the mixer can read ({})", path_, error);
      return nullptr;
    }
    // SDL_mixer does not copy here: the chunk borrows the buffer, and freeing the chunk leaves the
    // samples alone. pcm_ therefore has to live as long as chunk_.
    chunk_ = Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm_->bytes.data()), static_cast<Uint32>(pcm_->bytes.size()));
    if (!chunk_) {
      engine::Log::Error("audio: cannot prepare {} ({})", path_, Mix_GetError());
      pcm_.reset();
      return nullptr;
    }
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 makes the mixer close rw, on failure too.
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_) {
      engine::Log::Error("audio: {} is not a sound the mixer can read ({})", path_, Mix_GetError());
      return nullptr;
    }
  }
  generation_ = detail::Generation();
  // Bytes over bytes per second: at 44100 Hz, stereo, 16 bit, that is 176400, so 352800 bytes last
  // 2 s.
  if (detail::BytesPerSecond() > 0) length_ = double(chunk_->alen) / detail::BytesPerSecond();
  return chunk_;
}

ClipPtr LoadClip(const std::string& resourcePath) {
  auto file = resources::Find(resourcePath);
  if (!file) return nullptr;  // the resources logged it
  auto bytes = resources::ReadBytes(*file);
  if (!bytes) return nullptr;
  // Must come before Chunk(), which returns null while no device is open.
  if (!Open()) return nullptr;
  auto clip = std::make_shared<Clip>(resourcePath, std::move(*bytes), detail::CacheKey(*file));
  if (!clip->Chunk()) return nullptr;
  return clip;
}

}  // namespace audio
