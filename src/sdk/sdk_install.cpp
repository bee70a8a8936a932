/*
 * Registers the Java bridge; run it before SdkMgr::OnGameInit chooses.
 */
#include "sdk/sdk_install.h"

#include "sdk/imp/sdk_android_proxy.h"

namespace Sdk {

void InstallJavaSdk(bool offDevice) { SdkAndroidProxy::Register(offDevice); }

}  // namespace Sdk
