#pragma once
// One download through libcurl that never blocks the caller: Poll() does
// what the connection has ready and returns at once, so a routine can poll
// it once a frame. http, https and file addresses only; an HTTP error
// status, a body past the size limit or a timeout ends it with an error.
// Main thread only (one transfer per object; destroying it cancels).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bundles {

class Download {
 public:
  struct Options {
    uint64_t maxBytes = 256ull << 20;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 300;
  };

  // Never null: a transfer that cannot even start is done at once with its
  // error.
  static std::unique_ptr<Download> Start(const std::string& url);
  static std::unique_ptr<Download> Start(const std::string& url, const Options& options);
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  // Advances the transfer without waiting; true once it has finished.
  bool Poll();
  bool isDone() const { return done_; }
  // "" after a successful transfer.
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  const std::vector<uint8_t>& data() const { return data_; }
  std::vector<uint8_t> TakeData() { return std::move(data_); }

 private:
  Download(std::string url, const Options& options);
  static size_t OnData(char* ptr, size_t size, size_t count, void* self);
  void Finish(std::string error);

  std::string url_;
  Options options_;
  void* multi_ = nullptr;  // CURLM*
  void* easy_ = nullptr;   // CURL*
  std::vector<uint8_t> data_;
  std::string error_;
  char errorBuffer_[256] = {};
  bool tooLarge_ = false;
  bool done_ = false;
};

}  // namespace bundles
