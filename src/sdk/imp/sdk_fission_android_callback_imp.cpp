/*
 * Turns a sharing report into a closure on the main-thread queue, which logs the values and then
 * passes the same values to the import table. The closures capture plain bools, ints and doubles
 * but not the object, so a queued report may outlive the callback that queued it. The stored
 * action and interface name take no part in this; they are just held for their getters.
 */
#include "sdk/imp/sdk_fission_android_callback_imp.h"

#include <utility>

#include "framework/loom.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_imports.h"
#include "sdk/sdk_mgr.h"
#include "sdk/text_format.h"

namespace Sdk::imp {

std::shared_ptr<SdkFissionAndroidCallbackImp> SdkFissionAndroidCallbackImp::Create(
    Action action, std::string javaInterface) {
  // make_shared builds the object from outside the class, so the constructor has to stay public.
  return std::make_shared<SdkFissionAndroidCallbackImp>(std::move(action),
                                                        std::move(javaInterface));
}

SdkFissionAndroidCallbackImp::SdkFissionAndroidCallbackImp(Action action,
                                                           std::string javaInterface)
    : _action(std::move(action)), _javaInterface(std::move(javaInterface)) {}

void SdkFissionAndroidCallbackImp::ShowShareReward(int rewardType, double rewardVal) {
  // Any thread: only the copied values travel to the main thread.
  Tavel::Loom::QueueOnMainThread([rewardType, rewardVal] {
    DebugUtils::Log("{}--ShowShareReward, rewardType={}, rewardVal={}", SdkMgr::LOG_TAG,
                    rewardType, TextFormat::Number(rewardVal));
    // Imports() is asked when the queued work runs, not when the report arrives, so a receiver
    // filled in between still gets it.
    Imports().ShowShareReward(rewardType, rewardVal);
  });
}

void SdkFissionAndroidCallbackImp::OnShareSwitchStateChange(bool fissionSwitchOpen,
                                                            bool crossSwitchOpen, int rewardType,
                                                            double targetRewardVal) {
  Tavel::Loom::QueueOnMainThread([fissionSwitchOpen, crossSwitchOpen, rewardType,
                                  targetRewardVal] {
    DebugUtils::Log(
        "{}--OnShareSwitchStateChange, fissionSwitchOpen={}, crossSwitchOpen={}, rewardType={}, "
        "targetRewardVal={}",
        SdkMgr::LOG_TAG, TextFormat::Bool(fissionSwitchOpen), TextFormat::Bool(crossSwitchOpen),
        rewardType, TextFormat::Number(targetRewardVal));
    Imports().OnShareSwitchStateChange(fissionSwitchOpen, crossSwitchOpen, rewardType, targetRewardVal);
  });
}

}  // namespace Sdk::imp
