/*
 * Decodes Ogg files ahead on one low-priority worker thread and hands the samples to clips.
 * PreloadFolder queues a folder; the worker lists it, queues its files and decodes them into
 * entries_ until the byte budget is reached. Get moves an entry out of the cache, converts it to
 * the device's format and remembers it weakly in playing_, so clips of the same file can share it.
 * One mutex guards all the state and is released for listing, decoding and converting.
 */
#include "platform/audio/clip_cache.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/clip_cache_internal.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

struct Job {
  std::string key;
  fs::path file;
};

// Carries its own place in the recency list, so removal needs no search; list iterators stay valid
// while other nodes come and go.
struct Entry {
  std::shared_ptr<const detail::Pcm> pcm;
  std::list<std::string>::iterator lru;
};

class Cache {
 public:
  ~Cache() { StopWorker(); }

  // Tries three sources in turn: samples a live clip already holds in this format, samples decoded
  // ahead, then decoding the given bytes. The last two run without the lock, so the worker and
  // other callers are not held up.
  std::shared_ptr<const detail::Pcm> Get(const std::string& key, const uint8_t* data, size_t size,
                                          const detail::Format& to, std::string* error) {
    std::shared_ptr<const detail::Pcm> ahead;
    {
      std::lock_guard lock(mutex_);
      // Another clip of the file (a name that shares it) plays from these.
      if (auto it = playing_.find(key); it != playing_.end())
        if (auto pcm = it->second.lock(); pcm && pcm->format == to) return pcm;
      // Decoded ahead: the clip takes the samples, the cache lets go of them.
      if (auto it = entries_.find(key); it != entries_.end()) {
        // The pointer is copied before Erase destroys the entry that holds it.
        ahead = it->second.pcm;
        Erase(it);
      }
    }
    std::shared_ptr<const detail::Pcm> pcm;
    if (ahead) {
      pcm = detail::Convert(*ahead, to, error);  // no decoding: the format only
    } else {
      // Not ready: decode here rather than wait for the worker.
      pcm = detail::DecodeOgg(data, size, to, error);
    }
    if (!pcm) return nullptr;
    std::lock_guard lock(mutex_);
    // Counted only after success, and only when nothing had been decoded ahead.
    if (!ahead) ++figures_.decodedOnDemand;
    // Sweeps out files whose last clip is gone; otherwise their keys would pile up in the map.
    std::erase_if(playing_, [](const auto& p) { return p.second.expired(); });
    // Replaces any record in another format. Clips using the older samples keep them through their
    // own pointers.
    playing_[key] = pcm;
    return pcm;
  }

  // The worker lists the folder itself: nothing of it on the caller's frame.
  void QueueFolder(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    folders_.push_back(folder);
    stopped_ = false;
    // The thread starts with the first folder and is reused for later ones.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ is part of the test because the queues are already empty while the last file is being
    // decoded.
    idle_.wait(lock, [this] { return jobs_.empty() && folders_.empty() && !busy_; });
  }

  ClipCache::Figures Stats() {
    std::lock_guard lock(mutex_);
    ClipCache::Figures f = figures_;
    // Both figures cover only samples waiting to be taken, not those that clips hold.
    f.clips = entries_.size();
    f.bytes = bytes_;
    return f;
  }

  size_t Budget() {
    std::lock_guard lock(mutex_);
    return budget_;
  }
  // Evicts at once from the old end and, unlike Insert, may remove the last entry too: a budget of
  // 0 empties the cache.
  void SetBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    while (bytes_ > budget_ && !lru_.empty()) Erase(entries_.find(lru_.back()));
  }

  void Clear() {
    std::unique_lock lock(mutex_);
    // Pending work is dropped first, then a listing or decode in progress is waited out, so its
    // result is in the maps before they are emptied. The budget is kept.
    jobs_.clear();
    folders_.clear();
    queued_.clear();
    idle_.wait(lock, [this] { return !busy_; });
    entries_.clear();
    lru_.clear();
    playing_.clear();
    bytes_ = 0;
    figures_ = {};
  }

 private:
  // Under the lock, as everything below.
  bool Ready(const std::string& key) const {
    // Ready means waiting in the cache or held by a live clip. Once the last such clip is gone,
    // the file may be decoded ahead again.
    if (entries_.count(key)) return true;
    auto it = playing_.find(key);
    return it != playing_.end() && !it->second.expired();
  }

  void Erase(std::unordered_map<std::string, Entry>::iterator it) {
    // The entry is still needed for its size and list position, so it is erased from the map last.
    bytes_ -= it->second.pcm->bytes.size();
    lru_.erase(it->second.lru);
    entries_.erase(it);
  }

  // The key must not be present yet: a second insert would add another list node and count the
  // bytes twice. The caller checks Ready first. The newest entry survives even when it alone
  // exceeds the budget.
  void Insert(const std::string& key, const std::shared_ptr<const detail::Pcm>& pcm) {
    lru_.push_front(key);
    entries_[key] = Entry{pcm, lru_.begin()};
    bytes_ += pcm->bytes.size();
    // Least recently decoded first.
    while (bytes_ > budget_ && lru_.size() > 1) Erase(entries_.find(lru_.back()));
  }

  void Run() {
    // Decoding ahead must never slow the frames: the lowest class there is.
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    std::unique_lock lock(mutex_);
    for (;;) {
      // Reached with the lock held and busy_ false, so waiters woken here see finished work.
      if (jobs_.empty() && folders_.empty()) idle_.notify_all();
      wake_.wait(lock, [this] { return stopped_ || !jobs_.empty() || !folders_.empty(); });
      if (stopped_) return;
      // Folders go before files, so everything queued is listed before the next decode starts.
      if (!folders_.empty()) {
        const fs::path folder = std::move(folders_.front());
        folders_.pop_front();
        busy_ = true;
        lock.unlock();
        std::vector<Job> found = List(folder);
        lock.lock();
        busy_ = false;
        for (Job& j : found) {
          // Overlapping folders would otherwise queue the same file twice.
          if (Ready(j.key) || queued_.count(j.key)) continue;
          queued_.insert({j.key, true});
          jobs_.push_back(std::move(j));
        }
        continue;
      }
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      queued_.erase(job.key);
      // A clip may have decoded the file on demand while the job was waiting.
      if (Ready(job.key)) continue;
      // Going on with a full cache would evict clips decoded earlier in favour of later ones. With
      // 7 MiB held of 8, one more file is decoded; at 8 the rest of the queue is dropped.
      if (bytes_ >= budget_) {
        engine::Log::Info("audio: decoding ahead stops at the cache's budget of {} bytes ({} left)", budget_,
                          jobs_.size() + 1);
        jobs_.clear();
        queued_.clear();
        continue;
      }
      // Set before unlocking, so WaitIdle and Clear do not take the empty queues for finished
      // work.
      busy_ = true;
      lock.unlock();
      std::string error;
      std::shared_ptr<const detail::Pcm> pcm;
      std::ifstream in(job.file, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // No device format is passed: the samples are stored as decoded, and Get converts them when
      // a clip takes them.
      if (!in.bad() && !bytes.empty()) pcm = detail::DecodeVorbis(bytes.data(), bytes.size(), &error);
      lock.lock();
      busy_ = false;
      // Checked again because the lock was released meanwhile and Get may have supplied the same
      // file.
      if (pcm && !Ready(job.key)) {
        ++figures_.decodedAhead;
        Insert(job.key, pcm);
      } else if (!pcm) {
        // Left for the play to decode (and report) when it is asked for.
        engine::Log::Warning("audio: cannot decode {} ahead ({})", job.file.string(),
                             error.empty() ? "unreadable" : error);
      }
    }
  }

  // The .ogg files in folder and below, sorted by path.
  static std::vector<Job> List(const fs::path& folder) {
    // The error_code overloads report trouble without throwing. An error ends the walk, but the
    // files found up to then are still returned.
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".ogg") files.push_back(it->path());
    if (ec) engine::Log::Warning("audio: cannot list {} to decode ahead ({})", folder.string(), ec.message());
    // Directory order is unspecified; sorting fixes which files come first when the budget cuts
    // the rest off.
    std::sort(files.begin(), files.end());
    std::vector<Job> jobs;
    for (const fs::path& f : files) jobs.push_back({detail::CacheKey(f), f});
    return jobs;
  }

  void StopWorker() {
    {
      std::lock_guard lock(mutex_);
      // Changed under the mutex, so the worker cannot miss it between testing its condition and
      // going to sleep.
      stopped_ = true;
      folders_.clear();
      jobs_.clear();
      queued_.clear();
    }
    wake_.notify_all();
    // A decode in progress is finished first, as the worker sees stopped_ only on returning to its
    // wait.
    if (worker_.joinable()) worker_.join();
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::deque<fs::path> folders_;  // to list
  // Used as a set: only the presence of a key counts, not the value.
  std::unordered_map<std::string, bool> queued_;
  std::unordered_map<std::string, Entry> entries_;  // decoded ahead, not yet taken
  std::list<std::string> lru_;                      // most recent first
  // Weak, so this record never keeps samples alive after their clips are gone.
  std::unordered_map<std::string, std::weak_ptr<const detail::Pcm>> playing_;  // taken, by the clips
  // Sum of the sample sizes in entries_; Insert, Erase and Clear keep it in step.
  size_t bytes_ = 0;
  // 8 MiB, that is 8388608 bytes.
  size_t budget_ = size_t{8} << 20;
  bool busy_ = false, stopped_ = false;
  ClipCache::Figures figures_;
  std::thread worker_;
};

Cache& TheCache() {
  // Built on first use; its destructor at program exit stops and joins the worker.
  static Cache cache;
  return cache;
}

}  // namespace

namespace detail {
std::string CacheKey(const fs::path& file) {
  // Lexical only: no file system calls on a sound's first play. The
  // preloaded folder and the resource roots name the same files alike.
  std::error_code ec;
  // With /app as the working directory, "snd/../a.ogg" becomes "/app/a.ogg". Symbolic links are
  // not resolved, so two links to one file get two keys.
  fs::path p = fs::absolute(file, ec);
  return (ec ? file : p).lexically_normal().string();
}

std::shared_ptr<const Pcm> DecodedClip(const std::string& key, const uint8_t* data, size_t size, const Format& to,
                                       std::string* error) {
  // Without a key the samples are neither shared nor counted.
  if (key.empty()) return DecodeOgg(data, size, to, error);
  return TheCache().Get(key, data, size, to, error);
}
}  // namespace detail

namespace ClipCache {

void PreloadFolder(const fs::path& folder) { TheCache().QueueFolder(folder); }
void WaitIdle() { TheCache().WaitIdle(); }
Figures Stats() { return TheCache().Stats(); }
size_t Budget() { return TheCache().Budget(); }
void SetBudget(size_t bytes) { TheCache().SetBudget(bytes); }
void Clear() { TheCache().Clear(); }

}  // namespace ClipCache
}  // namespace audio
