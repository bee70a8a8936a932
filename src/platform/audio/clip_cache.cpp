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
#include "platform/audio/device_internal.h"
#include "platform/engine/log.h"

namespace audio {
namespace {

namespace fs = std::filesystem;

struct Job {
  std::string key;
  fs::path file;
  detail::Format format;
};

struct Entry {
  std::shared_ptr<const detail::Pcm> pcm;
  std::list<std::string>::iterator lru;
};

class Cache {
 public:
  ~Cache() { StopWorker(); }

  std::shared_ptr<const detail::Pcm> Get(const std::string& key, const uint8_t* data, size_t size,
                                          const detail::Format& to, std::string* error) {
    {
      std::lock_guard lock(mutex_);
      auto it = entries_.find(key);
      if (it != entries_.end() && it->second.pcm->format == to) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.pcm;
      }
    }
    // Not ready: decode here rather than wait for the worker.
    auto pcm = detail::DecodeOgg(data, size, to, error);
    if (!pcm) return nullptr;
    std::lock_guard lock(mutex_);
    ++figures_.decodedOnDemand;
    Insert(key, pcm);
    return pcm;
  }

  void Queue(std::vector<Job> jobs) {
    std::lock_guard lock(mutex_);
    for (Job& j : jobs) {
      if (entries_.count(j.key) || queued_.count(j.key)) continue;
      queued_.insert({j.key, true});
      jobs_.push_back(std::move(j));
    }
    stopped_ = false;
    if (!jobs_.empty() && !worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_all();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

  ClipCache::Figures Stats() {
    std::lock_guard lock(mutex_);
    ClipCache::Figures f = figures_;
    f.clips = entries_.size();
    f.bytes = bytes_;
    return f;
  }

  size_t Budget() {
    std::lock_guard lock(mutex_);
    return budget_;
  }
  void SetBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    Trim();
  }

  void Clear() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    queued_.clear();
    idle_.wait(lock, [this] { return !busy_; });
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
    figures_ = {};
  }

 private:
  // Under the lock.
  void Insert(const std::string& key, const std::shared_ptr<const detail::Pcm>& pcm) {
    if (auto old = entries_.find(key); old != entries_.end()) {
      bytes_ -= old->second.pcm->bytes.size();
      lru_.erase(old->second.lru);
      entries_.erase(old);
    }
    lru_.push_front(key);
    entries_[key] = Entry{pcm, lru_.begin()};
    bytes_ += pcm->bytes.size();
    Trim();
  }

  // Drops least recently used clips that only the cache holds, down to the
  // budget. Under the lock.
  void Trim() {
    for (auto it = lru_.end(); bytes_ > budget_ && it != lru_.begin();) {
      --it;
      auto e = entries_.find(*it);
      if (e->second.pcm.use_count() > 1) continue;  // a loaded clip plays from it
      bytes_ -= e->second.pcm->bytes.size();
      entries_.erase(e);
      it = lru_.erase(it);
    }
  }

  void Run() {
    // Decoding ahead must never slow the frames: the lowest class there is.
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    std::unique_lock lock(mutex_);
    for (;;) {
      if (jobs_.empty()) idle_.notify_all();
      wake_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
      if (stopped_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      queued_.erase(job.key);
      if (entries_.count(job.key)) continue;
      if (bytes_ >= budget_) {
        engine::Log::Info("audio: decoding ahead stops at the cache's budget of {} bytes ({} left)", budget_,
                          jobs_.size() + 1);
        jobs_.clear();
        queued_.clear();
        continue;
      }
      busy_ = true;
      lock.unlock();
      std::string error;
      std::shared_ptr<const detail::Pcm> pcm;
      std::ifstream in(job.file, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!in.bad() && !bytes.empty()) pcm = detail::DecodeOgg(bytes.data(), bytes.size(), job.format, &error);
      lock.lock();
      busy_ = false;
      if (pcm && !entries_.count(job.key)) {
        ++figures_.decodedAhead;
        Insert(job.key, pcm);
      } else if (!pcm) {
        // Left for the play to decode (and report) when it is asked for.
        engine::Log::Warning("audio: cannot decode {} ahead ({})", job.file.string(),
                             error.empty() ? "unreadable" : error);
      }
    }
  }

  void StopWorker() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
      jobs_.clear();
      queued_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  std::unordered_map<std::string, bool> queued_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> lru_;  // most recent first
  size_t bytes_ = 0;
  size_t budget_ = size_t{16} << 20;
  bool busy_ = false, stopped_ = false;
  ClipCache::Figures figures_;
  std::thread worker_;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

namespace detail {
std::string CacheKey(const fs::path& file) {
  // Lexical only: no file system calls on a sound's first play. The
  // preloaded folder and the resource roots name the same files alike.
  std::error_code ec;
  fs::path p = fs::absolute(file, ec);
  return (ec ? file : p).lexically_normal().string();
}

std::shared_ptr<const Pcm> DecodedClip(const std::string& key, const uint8_t* data, size_t size, const Format& to,
                                       std::string* error) {
  if (key.empty()) return DecodeOgg(data, size, to, error);
  return TheCache().Get(key, data, size, to, error);
}
}  // namespace detail

namespace ClipCache {

void PreloadFolder(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".ogg") files.push_back(it->path());
  if (ec) engine::Log::Warning("audio: cannot list {} to decode ahead ({})", folder.string(), ec.message());
  std::sort(files.begin(), files.end());
  std::vector<Job> jobs;
  const detail::Format format = detail::DeviceFormat();
  for (const fs::path& f : files) jobs.push_back({detail::CacheKey(f), f, format});
  TheCache().Queue(std::move(jobs));
}

void WaitIdle() { TheCache().WaitIdle(); }
Figures Stats() { return TheCache().Stats(); }
size_t Budget() { return TheCache().Budget(); }
void SetBudget(size_t bytes) { TheCache().SetBudget(bytes); }
void Clear() { TheCache().Clear(); }

}  // namespace ClipCache
}  // namespace audio
