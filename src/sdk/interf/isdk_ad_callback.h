#pragma once
// The game's side of the SDK's advertisement callback.

namespace Sdk::interf {

class ISdkAdCallback {
 public:
  virtual ~ISdkAdCallback() = default;
  virtual void OnRewarded(int position) = 0;
  virtual void OnAdClosed(int position) = 0;
  virtual void OnAdFail(int position) = 0;
  virtual void OnAdClick(int position) = 0;
};

}  // namespace Sdk::interf
