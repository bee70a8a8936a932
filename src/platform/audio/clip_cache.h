#pragma once
// Sounds decoded ahead, keyed by their file, so a sound's first play does
// not decode it on a frame. PreloadFolder decodes a folder's Ogg Vorbis
// clips on a worker thread of idle priority, into their own samples (16-bit
// at the file's rate and channels: half a stereo device's size for the
// game's mono sounds). A clip's first play takes its file's samples out of
// the cache and only converts them to the device's format; other clips of
// the same file (names that share it) then share the clip's. A clip asked
// for before the worker reached it is decoded at once on the asking thread
// (never waiting on the worker). The cache holds at most its budget of
// samples not yet taken: past it the oldest go, and preloading stops.
#include <cstddef>
#include <filesystem>

namespace audio::ClipCache {

// Has the worker decode every .ogg file in folder and below (sorted by
// path; the worker lists them too). Files already decoded, playing or
// queued are skipped.
void PreloadFolder(const std::filesystem::path& folder);
// Blocks until the worker has decoded everything queued (tests, benchmarks).
void WaitIdle();

struct Figures {
  size_t clips = 0;            // decoded ahead and not yet taken
  size_t bytes = 0;            // their samples
  size_t decodedAhead = 0;     // by the worker, since the last Clear
  size_t decodedOnDemand = 0;  // on the asking thread
};
Figures Stats();

// The bound on the bytes held (default 8 MiB: every sound the game ships
// fits, as its own samples).
size_t Budget();
void SetBudget(size_t bytes);

// Stops the worker's queue and drops everything the cache holds (loaded
// clips keep their samples).
void Clear();

}  // namespace audio::ClipCache
