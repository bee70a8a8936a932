/*
 * Turns Java's report on an A/B group into a delivery to the listeners through SdkMgr on the main
 * thread.
 */
#include "sdk/imp/sdk_ab_android_callback_imp.h"

#include <utility>

#include "framework/loom.h"
#include "sdk/sdk_mgr.h"

namespace Sdk::imp {

std::shared_ptr<SdkAbAndroidCallbackImp> SdkAbAndroidCallbackImp::Create(std::string abName,
                                                                         std::string javaInterface) {
  return std::make_shared<SdkAbAndroidCallbackImp>(std::move(abName), std::move(javaInterface));
}

SdkAbAndroidCallbackImp::SdkAbAndroidCallbackImp(std::string abName, std::string javaInterface)
    : _abName(std::move(abName)), _javaInterface(std::move(javaInterface)) {}

void SdkAbAndroidCallbackImp::OnAbSuccess(const std::string& abName, bool isCache) {
  // Stored before the name test, so a report for another group changes the flag too, though it
  // queues nothing.
  _isCache.store(isCache);
  if (abName != _abName) return;
  // Holding self keeps the object alive until the delivery has run.
  Tavel::Loom::QueueOnMainThread([self = shared_from_this()] {
    SdkMgr::Instance().PostAbListener(self->_abName, self->_isCache.load());
  });
}

}  // namespace Sdk::imp
