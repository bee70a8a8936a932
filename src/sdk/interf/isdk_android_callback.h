#pragma once
// The game's side of the SDK's app callback.

namespace Sdk::interf {

class ISdkAndroidCallback {
 public:
  virtual ~ISdkAndroidCallback() = default;
  virtual void OnAppStart() = 0;
};

}  // namespace Sdk::interf
