#pragma once
// A sound clip loaded from the resources by path ("Audio/Game/SquClick").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace audio {

namespace detail {
struct Pcm;
}

class Clip {
 public:
  // cacheKey names the file in the decoded-clip cache (clip_cache.h); empty:
  // decoded for this clip alone.
  Clip(std::string path, std::vector<uint8_t> fileBytes, std::string cacheKey = "");
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& path() const { return path_; }
  double length() const { return length_; }  // seconds

  // The samples in the open device's format, prepared on first need and
  // again after the device was reopened. Null when no device is open.
  Mix_Chunk* Chunk() const;

 private:
  std::string path_;
  std::vector<uint8_t> bytes_;  // the file, kept to prepare it for a new device
  std::string cacheKey_;
  mutable std::shared_ptr<const detail::Pcm> pcm_;  // the samples an Ogg clip's chunk plays
  mutable double length_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable int generation_ = -1;
};

using ClipPtr = std::shared_ptr<const Clip>;

// Loads a clip (Ogg Vorbis, as the game's sounds ship, or WAV), decoded
// whole, so a loop restarts without a gap; an Ogg clip decoded ahead
// (ClipCache::PreloadFolder) is taken from the cache. Opens the device when
// needed.
// A missing resource (logged by the resources) or a file that is not audio
// (logged here) gives null.
ClipPtr LoadClip(const std::string& resourcePath);

}  // namespace audio
