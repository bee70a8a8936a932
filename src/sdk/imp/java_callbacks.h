#pragma once
// The four callback objects as Java objects: each a proxy of its Java
// interface whose calls reach the C++ object on the calling Java thread.
// The Java object holds the C++ one for as long as Java keeps it.
#include <memory>
#include <optional>

#include "platform/javabridge/object.h"

namespace Sdk::imp {

class SdkAdAndroidCallbackImp;
class SdkAndroidCallbackImp;
class SdkFissionAndroidCallbackImp;
class SdkAbAndroidCallbackImp;

std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAdAndroidCallbackImp> callback);
std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAndroidCallbackImp> callback);
std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkFissionAndroidCallbackImp> callback);
std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAbAndroidCallbackImp> callback);

}  // namespace Sdk::imp
