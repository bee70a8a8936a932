/*
 * Queues the game's action on the main thread for each OnAppStart that Java reports; no flag marks
 * it as used, so two reports run it twice.
 */
#include "sdk/imp/sdk_android_callback_imp.h"

#include <utility>

#include "framework/loom.h"
#include "sdk/debug_utils.h"
#include "sdk/imp/main_thread_release.h"
#include "sdk/sdk_mgr.h"

namespace Sdk::imp {

std::shared_ptr<SdkAndroidCallbackImp> SdkAndroidCallbackImp::Create(Action action,
                                                                     std::string javaInterface) {
  return std::make_shared<SdkAndroidCallbackImp>(std::move(action), std::move(javaInterface));
}

SdkAndroidCallbackImp::SdkAndroidCallbackImp(Action action, std::string javaInterface)
    : _action(std::move(action)), _javaInterface(std::move(javaInterface)) {}

SdkAndroidCallbackImp::~SdkAndroidCallbackImp() { ReleaseOnMainThread(std::move(_action)); }

void SdkAndroidCallbackImp::OnAppStart() {
  DebugUtils::Log("{}--OnAppStart", SdkMgr::LOG_TAG);
  if (!_action) return;
  // The captured self keeps the action alive until it has run, even if Java drops the callback
  // first.
  Tavel::Loom::QueueOnMainThread([self = shared_from_this()] { self->_action(); });
}

}  // namespace Sdk::imp
