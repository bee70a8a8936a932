#pragma once
// The app callback: OnAppStart writes its line on the SDK's thread and
// queues the action (when one is held) on the main-thread queue.
#include <memory>
#include <string>

#include "sdk/interf/isdk_android_callback.h"
#include "sdk/sdk_types.h"

namespace Sdk::imp {

class SdkAndroidCallbackImp : public interf::ISdkAndroidCallback,
                              public std::enable_shared_from_this<SdkAndroidCallbackImp> {
 public:
  static constexpr const char* SDK_CALLBACK_CLASS = "com.sdk.interf.ISdkCallback";

  static std::shared_ptr<SdkAndroidCallbackImp> Create(Action action, std::string javaInterface);
  SdkAndroidCallbackImp(Action action, std::string javaInterface);
  ~SdkAndroidCallbackImp() override;

  void OnAppStart() override;
  const std::string& GetJavaInterface() const { return _javaInterface; }

 private:
  Action _action;
  std::string _javaInterface;
};

}  // namespace Sdk::imp
