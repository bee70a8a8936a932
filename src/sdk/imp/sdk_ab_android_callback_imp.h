#pragma once
// The A/B callback, one per group. OnAbSuccess (any thread) stores the
// flag; for its own group it queues a delivery of the facade's listeners,
// which reads the flag when it runs, so two reports before the next frame
// both deliver the later flag.
#include <atomic>
#include <memory>
#include <string>

#include "sdk/interf/isdk_ab_callback.h"

namespace Sdk::imp {

class SdkAbAndroidCallbackImp : public interf::ISdkAbCallback,
                                public std::enable_shared_from_this<SdkAbAndroidCallbackImp> {
 public:
  static constexpr const char* SDK_AB_CALLBACK_CLASS = "com.sdk.interf.ISdkAbCallback";

  static std::shared_ptr<SdkAbAndroidCallbackImp> Create(std::string abName,
                                                         std::string javaInterface);
  SdkAbAndroidCallbackImp(std::string abName, std::string javaInterface);

  void OnAbSuccess(const std::string& abName, bool isCache) override;

  const std::string& GetAbName() const { return _abName; }
  bool IsCache() const { return _isCache.load(); }
  const std::string& GetJavaInterface() const { return _javaInterface; }

 private:
  const std::string _abName;
  // Written on SDK threads, read on the main thread.
  std::atomic<bool> _isCache{false};
  std::string _javaInterface;
};

}  // namespace Sdk::imp
