#pragma once
// Decoded clips kept ready to play, keyed by their file, so a sound's first
// play does not decode it on the frame. PreloadFolder decodes a folder's
// Ogg Vorbis clips ahead, on a worker thread of idle priority; a clip asked
// for before the worker reached it is decoded at once on the asking thread
// (never waiting on the worker). The cache holds at most its budget of
// decoded samples: past it the least recently used clips that no loaded
// clip still plays from are dropped, and preloading stops.
#include <cstddef>
#include <filesystem>

namespace audio::ClipCache {

// Queues every .ogg file in folder and below (sorted by path) for the
// worker, decoded for the device's format (the one it will open with, when
// it is not open yet). Files already cached or queued are skipped.
void PreloadFolder(const std::filesystem::path& folder);
// Blocks until the worker has decoded everything queued (tests, benchmarks).
void WaitIdle();

struct Figures {
  size_t clips = 0;       // decoded clips held
  size_t bytes = 0;       // their samples
  size_t decodedAhead = 0;  // decoded by the worker since the last Clear
  size_t decodedOnDemand = 0;  // decoded on the asking thread
};
Figures Stats();

// The bound on decoded bytes held (default 16 MiB: every sound the game
// ships, decoded for a 44.1 kHz stereo device, fits).
size_t Budget();
void SetBudget(size_t bytes);

// Stops the worker's queue and drops every clip the cache holds (loaded
// clips keep theirs).
void Clear();

}  // namespace audio::ClipCache
