// A bundle download: transfer, hash check and archive reading on the
// download's thread.
#include "platform/bundles/bundle_download.h"

namespace bundles {

std::unique_ptr<BundleDownload> BundleDownload::Start(std::string name, std::string url, std::string sha256,
                                                      const Download::Options& options) {
  std::unique_ptr<BundleDownload> d(new BundleDownload(std::move(name), std::move(sha256)));
  BundleDownload* self = d.get();
  d->download_ = Download::Start(std::move(url), options,
                                 [self](std::vector<uint8_t>& body, const std::string& sha, const std::atomic<bool>& stop) {
                                   return self->Open(body, sha, stop);
                                 });
  return d;
}

BundleDownload::BundleDownload(std::string name, std::string sha256)
    : name_(std::move(name)), expected_(std::move(sha256)) {}

// The download (and its thread, which may be inside Open) ends first.
BundleDownload::~BundleDownload() { download_.reset(); }

std::string BundleDownload::Open(std::vector<uint8_t>& body, const std::string& sha256,
                                 const std::atomic<bool>& stop) {
  if (sha256 != expected_) return "SHA-256 " + sha256 + " does not match the manifest's " + expected_;
  std::string error;
  bundle_ = AssetBundle::FromBytes(name_, body, &error, &stop);
  if (!bundle_) return error.empty() ? "unreadable bundle" : error;
  // The entries hold the content now: the downloaded bytes can go.
  body.clear();
  body.shrink_to_fit();
  return "";
}

bool BundleDownload::Poll() { return download_->Poll(); }

std::unique_ptr<AssetBundle> BundleDownload::TakeBundle() {
  if (!download_->isDone() || !download_->error().empty()) return nullptr;
  return std::move(bundle_);
}

}  // namespace bundles
