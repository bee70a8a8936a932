#include "platform/audio/clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/device.h"
#include "platform/audio/device_internal.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"

namespace audio {

Clip::Clip(std::string path, std::vector<uint8_t> fileBytes)
    : path_(std::move(path)), bytes_(std::move(fileBytes)) {}

Clip::~Clip() {
  if (chunk_) Mix_FreeChunk(chunk_);  // halts it first if it still sounds
}

Mix_Chunk* Clip::Chunk() const {
  if (!IsOpen()) return nullptr;
  if (chunk_ && generation_ == detail::Generation()) return chunk_;
  if (chunk_) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    engine::Log::Error("audio: {} is not a sound the mixer can read ({})", path_, Mix_GetError());
    return nullptr;
  }
  generation_ = detail::Generation();
  if (detail::BytesPerSecond() > 0) length_ = double(chunk_->alen) / detail::BytesPerSecond();
  return chunk_;
}

ClipPtr LoadClip(const std::string& resourcePath) {
  auto bytes = resources::LoadBytes(resourcePath);
  if (!bytes) return nullptr;  // the resources logged it
  if (!Open()) return nullptr;
  auto clip = std::make_shared<Clip>(resourcePath, std::move(*bytes));
  if (!clip->Chunk()) return nullptr;
  return clip;
}

}  // namespace audio
