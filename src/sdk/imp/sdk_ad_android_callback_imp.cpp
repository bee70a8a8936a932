/*
 * Carries the outcome of an advertisement from the SDK's thread to the game's action on the main
 * thread. OnRewarded and OnAdClosed both lead to QueueAction, and _isReward decides which of them
 * may, so the action is queued at most once per object.
 */
#include "sdk/imp/sdk_ad_android_callback_imp.h"

#include <sstream>
#include <thread>
#include <utility>

#include "framework/loom.h"
#include "sdk/debug_utils.h"
#include "sdk/imp/main_thread_release.h"
#include "sdk/sdk_mgr.h"

namespace Sdk::imp {

std::shared_ptr<SdkAdAndroidCallbackImp> SdkAdAndroidCallbackImp::Create(Action action,
                                                                         Action adFailAction,
                                                                         bool isReward,
                                                                         std::string javaInterface) {
  // The object must be owned by a shared_ptr, because QueueAction calls shared_from_this.
  return std::make_shared<SdkAdAndroidCallbackImp>(std::move(action), std::move(adFailAction),
                                                   isReward, std::move(javaInterface));
}

SdkAdAndroidCallbackImp::SdkAdAndroidCallbackImp(Action action, Action adFailAction, bool isReward,
                                                 std::string javaInterface)
    : _action(std::move(action)),
      _adFailAction(std::move(adFailAction)),
      _isReward(isReward),
      _javaInterface(std::move(javaInterface)) {}

SdkAdAndroidCallbackImp::~SdkAdAndroidCallbackImp() {
  // Java may drop the callback on any thread; the game's action is let go
  // on the main thread.
  ReleaseOnMainThread(std::move(_action));
  // ReleaseOnMainThread returns at once for an empty action, so an unset one queues nothing.
  ReleaseOnMainThread(std::move(_adFailAction));
}

void SdkAdAndroidCallbackImp::QueueAction() {
  if (!_action) return;  // nothing to run: nothing queued
  // Setting and reading in one atomic step lets just one of two simultaneous SDK threads see
  // false. The flag is not reset.
  if (_queued.exchange(true)) {
    DebugUtils::Log("{}--callback already queued; this one is dropped", SdkMgr::LOG_TAG);
    return;
  }
  // The action runs from this object on the main thread; Java only queues.
  Tavel::Loom::QueueOnMainThread([self = shared_from_this()] { self->_action(); });
}

void SdkAdAndroidCallbackImp::OnRewarded(int position) {
  DebugUtils::Log("{}--OnRewarded,{}", SdkMgr::LOG_TAG, position);
  if (_isReward) QueueAction();
}

void SdkAdAndroidCallbackImp::OnAdClosed(int position) {
  // Tested up front so that the thread id is turned into text only when the line will be written.
  if (DebugUtils::IsLog()) {
    std::ostringstream thread;
    thread << std::this_thread::get_id();
    DebugUtils::Log("{}--OnAdClosed,{}--thread:{}", SdkMgr::LOG_TAG, position, thread.str());
  }
  // Closing a rewarded advertisement runs nothing; without OnRewarded its action is merely
  // released.
  if (!_isReward) QueueAction();
}

void SdkAdAndroidCallbackImp::OnAdFail(int) {}

void SdkAdAndroidCallbackImp::OnAdClick(int) {}

}  // namespace Sdk::imp
