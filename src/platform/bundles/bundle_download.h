#pragma once
// A bundle fetched and opened away from the main thread: the transfer, the
// check of its SHA-256 (taken as the bytes arrive) against the one the
// manifest gives, and the reading of its archive all run on the download's
// thread. The main thread only polls and then takes the opened bundle, so
// the frame that sees the download end does no work on the whole bundle.
#include <memory>
#include <string>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/download.h"

namespace bundles {

class BundleDownload {
 public:
  // Never null; a transfer that cannot start is done at once with its error.
  static std::unique_ptr<BundleDownload> Start(std::string name, std::string url, std::string sha256,
                                               const Download::Options& options = {});
  ~BundleDownload();
  BundleDownload(const BundleDownload&) = delete;
  BundleDownload& operator=(const BundleDownload&) = delete;

  // True once the bundle is ready or the download failed; never waits.
  bool Poll();
  bool isDone() const { return download_->isDone(); }
  // Read once done: "" when the bundle is ready.
  const std::string& error() const { return download_->error(); }
  const std::string& url() const { return download_->url(); }
  // The opened bundle, once done without error (then null).
  std::unique_ptr<AssetBundle> TakeBundle();

 private:
  BundleDownload(std::string name, std::string sha256);
  std::string Open(std::vector<uint8_t>& body, const std::string& sha256, const std::atomic<bool>& stop);

  std::string name_;
  std::string expected_;
  std::unique_ptr<AssetBundle> bundle_;  // made on the download's thread
  std::unique_ptr<Download> download_;
};

}  // namespace bundles
