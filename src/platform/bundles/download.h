#pragma once
// One download through libcurl that never blocks the caller: the transfer
// runs on a thread of its own and Poll() only asks whether it has ended, so
// a routine can poll it once a frame. http, https and file addresses only
// (redirects to the web only, at most maxRedirects of them); an HTTP error
// status, a body past the size limit, a timeout or a connection that goes
// too slow ends it with an error. The body is hashed as it arrives.
// Everything here is called from the main thread (one transfer per object;
// destroying it cancels the transfer and waits for its thread, which is
// woken at once).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/bundles/sha256.h"

namespace bundles {

class Download {
 public:
  struct Options {
    uint64_t maxBytes = 256ull << 20;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 300;
    // Fewer than lowSpeedBytesPerSecond for lowSpeedSeconds on end fails
    // the transfer: a server that stops sending does not hold it for the
    // whole timeout.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 30;
    long maxRedirects = 5;
  };
  // Work on the finished body, run on the transfer's thread after a
  // successful transfer with the body and its SHA-256: "" keeps the
  // download a success, any other text fails it with that error. `stop`
  // turns true when the download is destroyed meanwhile.
  using AfterTransfer =
      std::function<std::string(std::vector<uint8_t>& body, const std::string& sha256, const std::atomic<bool>& stop)>;

  // Never null: a transfer that cannot even start is done at once with its
  // error.
  static std::unique_ptr<Download> Start(const std::string& url);
  static std::unique_ptr<Download> Start(const std::string& url, const Options& options,
                                         AfterTransfer afterTransfer = {});
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  // True once the transfer (and its after-transfer work) has ended; never
  // waits.
  bool Poll();
  bool isDone() const { return done_; }
  // The results, read once done: "" after a successful transfer.
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  // The body's SHA-256 (64 hex digits) after a successful transfer.
  const std::string& sha256() const { return sha256_; }
  const std::vector<uint8_t>& data() const { return data_; }
  std::vector<uint8_t> TakeData() { return std::move(data_); }

 private:
  Download(std::string url, const Options& options, AfterTransfer afterTransfer);
  static size_t OnData(char* ptr, size_t size, size_t count, void* self);
  void Run();  // the transfer's thread
  std::string Transfer();
  void Finish(std::string error);

  std::string url_;
  Options options_;
  AfterTransfer afterTransfer_;
  void* multi_ = nullptr;  // CURLM*
  void* easy_ = nullptr;   // CURL*
  // Written by the transfer's thread until `ended_`, then by nobody.
  std::vector<uint8_t> data_;
  Sha256 hash_;
  std::string sha256_;
  std::string error_;
  char errorBuffer_[256] = {};
  bool tooLarge_ = false;
  bool sized_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::thread thread_;
  bool done_ = false;  // main thread: ended_ seen and the thread joined
};

}  // namespace bundles
