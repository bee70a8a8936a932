#pragma once
// The sharing callback. The SDK may call it on any thread; each report only
// copies its values into work queued on the main-thread queue, which writes
// the debug line and hands the report to the share receiver at the next
// frame. The reports reach sharing through the SDK's import table
// (sdk/sdk_imports.h); until sharing fills it, they are only logged.
#include <functional>
#include <memory>
#include <string>

#include "sdk/interf/isdk_fission_callback.h"
#include "sdk/sdk_types.h"

namespace Sdk::imp {

class SdkFissionAndroidCallbackImp : public interf::ISdkFissionCallback {
 public:
  static constexpr const char* SDK_FISSION_CALLBACK_CLASS = "com.sdk.interf.ISdkFissionCallback";

  // action: the callback handed to SetShareListener (kept, not run by the
  // reports); javaInterface: the Java interface it implements ("" off the
  // phone). Shared, so the bridge can keep it alive while Java holds it.
  static std::shared_ptr<SdkFissionAndroidCallbackImp> Create(Action action,
                                                              std::string javaInterface);

  void ShowShareReward(int rewardType, double rewardVal) override;
  void OnShareSwitchStateChange(bool fissionSwitchOpen, bool crossSwitchOpen, int rewardType,
                                double targetRewardVal) override;

  const Action& GetAction() const { return _action; }
  const std::string& GetJavaInterface() const { return _javaInterface; }

  SdkFissionAndroidCallbackImp(Action action, std::string javaInterface);

 private:
  Action _action;
  std::string _javaInterface;
};

}  // namespace Sdk::imp
