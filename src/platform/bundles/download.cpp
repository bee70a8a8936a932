// Downloads on libcurl's multi interface.
#include "platform/bundles/download.h"

#include <curl/curl.h>

#include <mutex>

namespace bundles {

namespace {
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

std::unique_ptr<Download> Download::Start(const std::string& url) { return Start(url, Options{}); }

std::unique_ptr<Download> Download::Start(const std::string& url, const Options& options) {
  return std::unique_ptr<Download>(new Download(url, options));
}

Download::Download(std::string url, const Options& options) : url_(std::move(url)), options_(options) {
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
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish("cannot start a transfer");
}

Download::~Download() {
  auto* multi = static_cast<CURLM*>(multi_);
  auto* easy = static_cast<CURL*>(easy_);
  if (multi && easy) curl_multi_remove_handle(multi, easy);
  if (easy) curl_easy_cleanup(easy);
  if (multi) curl_multi_cleanup(multi);
}

size_t Download::OnData(char* ptr, size_t size, size_t count, void* self) {
  auto* d = static_cast<Download*>(self);
  const size_t n = size * count;
  if (d->data_.size() + n > d->options_.maxBytes) {
    d->tooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  d->data_.insert(d->data_.end(), ptr, ptr + n);
  return n;
}

void Download::Finish(std::string error) {
  done_ = true;
  error_ = std::move(error);
  if (!error_.empty()) data_.clear();
}

bool Download::Poll() {
  if (done_) return true;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  CURLMcode mc = curl_multi_perform(multi, &running);
  if (mc != CURLM_OK) {
    Finish(curl_multi_strerror(mc));
    return true;
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURLcode code = msg->data.result;
    if (code == CURLE_OK) {
      Finish("");
    } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
      Finish("larger than " + std::to_string(options_.maxBytes) + " bytes");
    } else {
      std::string text = curl_easy_strerror(code);
      if (errorBuffer_[0]) text += std::string(": ") + errorBuffer_;
      Finish(text);
    }
  }
  return done_;
}

}  // namespace bundles
