#pragma once
// The advertisement callback, one per advertisement call. The SDK calls it
// on its own threads; it writes its debug line there and only queues the
// caller's action on the main-thread queue: a rewarded callback on
// OnRewarded, any other on OnAdClosed. A rewarded callback grants once: a
// second OnRewarded for the same advertisement is logged and dropped.
#include <atomic>
#include <memory>
#include <string>

#include "sdk/interf/isdk_ad_callback.h"
#include "sdk/sdk_types.h"

namespace Sdk::imp {

class SdkAdAndroidCallbackImp : public interf::ISdkAdCallback,
                                public std::enable_shared_from_this<SdkAdAndroidCallbackImp> {
 public:
  static constexpr const char* SDK_AD_CALLBACK_CLASS = "com.sdk.interf.ISdkAdCallback";

  static std::shared_ptr<SdkAdAndroidCallbackImp> Create(Action action, Action adFailAction,
                                                         bool isReward, std::string javaInterface);
  SdkAdAndroidCallbackImp(Action action, Action adFailAction, bool isReward,
                          std::string javaInterface);
  ~SdkAdAndroidCallbackImp() override;

  void OnRewarded(int position) override;
  void OnAdClosed(int position) override;
  void OnAdFail(int position) override;
  void OnAdClick(int position) override;

  bool IsReward() const { return _isReward; }
  const std::string& GetJavaInterface() const { return _javaInterface; }

 private:
  void QueueAction();

  Action _action;
  Action _adFailAction;  // never given by the game
  bool _isReward;
  std::string _javaInterface;
  std::atomic<bool> _queued{false};
};

}  // namespace Sdk::imp
