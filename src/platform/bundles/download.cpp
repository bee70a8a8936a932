// Downloads on libcurl's multi interface, each driven by a thread of its
// own that sleeps in curl_multi_poll until there is work or it is woken.
#include "platform/bundles/download.h"

#include <curl/curl.h>

#include <mutex>

namespace bundles {

namespace {
// curl shortens the sleep to its next timer; this only bounds it.
constexpr int kLongestSleepMs = 10000;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

std::unique_ptr<Download> Download::Start(const std::string& url) { return Start(url, Options{}); }

std::unique_ptr<Download> Download::Start(const std::string& url, const Options& options,
                                          AfterTransfer afterTransfer) {
  return std::unique_ptr<Download>(new Download(url, options, std::move(afterTransfer)));
}

Download::Download(std::string url, const Options& options, AfterTransfer afterTransfer)
    : url_(std::move(url)), options_(options), afterTransfer_(std::move(afterTransfer)) {
  GlobalInit();
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    Finish("cannot start a transfer");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // The address comes from configuration and the manifest: no other scheme,
  // and redirects only to the web.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options_.lowSpeedSeconds);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    Finish("cannot start a transfer");
    return;
  }
  thread_ = std::thread([this] { Run(); });
}

Download::~Download() {
  auto* multi = static_cast<CURLM*>(multi_);
  auto* easy = static_cast<CURL*>(easy_);
  if (thread_.joinable()) {
    stop_ = true;
    curl_multi_wakeup(multi);
    thread_.join();
  }
  if (multi && easy) curl_multi_remove_handle(multi, easy);
  if (easy) curl_easy_cleanup(easy);
  if (multi) curl_multi_cleanup(multi);
}

size_t Download::OnData(char* ptr, size_t size, size_t count, void* self) {
  auto* d = static_cast<Download*>(self);
  if (d->stop_) return 0;  // curl ends the transfer with a write error
  const size_t n = size * count;
  if (d->data_.size() + n > d->options_.maxBytes) {
    d->tooLarge_ = true;
    return 0;
  }
  if (!d->sized_) {
    // A declared length (within the limit) is reserved once, so a large
    // body is not copied as it grows.
    d->sized_ = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(static_cast<CURL*>(d->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0 && static_cast<uint64_t>(length) <= d->options_.maxBytes)
      d->data_.reserve(static_cast<size_t>(length));
  }
  d->data_.insert(d->data_.end(), ptr, ptr + n);
  d->hash_.Update({reinterpret_cast<const uint8_t*>(ptr), n});
  return n;
}

void Download::Run() {
  std::string error = Transfer();
  if (error.empty()) {
    sha256_ = hash_.FinishHex();
    if (afterTransfer_) error = afterTransfer_(data_, sha256_, stop_);
  }
  error_ = std::move(error);
  if (!error_.empty()) {
    data_.clear();
    data_.shrink_to_fit();
    sha256_.clear();
  }
  ended_.store(true, std::memory_order_release);
}

std::string Download::Transfer() {
  auto* multi = static_cast<CURLM*>(multi_);
  while (!stop_) {
    int running = 0;
    CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc != CURLM_OK) return curl_multi_strerror(mc);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      const CURLcode code = msg->data.result;
      if (code == CURLE_OK) return "";
      if (stop_) return "cancelled";
      if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED)
        return "larger than " + std::to_string(options_.maxBytes) + " bytes";
      std::string text = curl_easy_strerror(code);
      if (errorBuffer_[0]) text += std::string(": ") + errorBuffer_;
      return text;
    }
    // Sleeps until the connection has something, one of curl's own timers
    // (time limits, the low-speed check) is due, or the destructor wakes it.
    mc = curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
    if (mc != CURLM_OK) return curl_multi_strerror(mc);
  }
  return "cancelled";
}

void Download::Finish(std::string error) {
  done_ = true;
  ended_ = true;
  error_ = std::move(error);
  if (!error_.empty()) data_.clear();
}

bool Download::Poll() {
  if (done_) return true;
  if (!ended_.load(std::memory_order_acquire)) return false;
  if (thread_.joinable()) thread_.join();
  done_ = true;
  return true;
}

}  // namespace bundles
