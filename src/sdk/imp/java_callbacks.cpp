/*
 * Wraps each C++ callback object in a Java proxy whose handler picks the C++ method by its name.
 * The ToJava overloads share one path: take the interface name, move the shared pointer into the
 * closure, unpack the arguments with Read and call the object only if that succeeded. Handlers
 * return a default Value whatever happened, so Java is not told of a refused call; only the log
 * is.
 */
#include "sdk/imp/java_callbacks.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/javabridge/proxy.h"
#include "sdk/imp/sdk_ab_android_callback_imp.h"
#include "sdk/imp/sdk_ad_android_callback_imp.h"
#include "sdk/imp/sdk_android_callback_imp.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"

namespace Sdk::imp {

namespace {

using javabridge::Value;
using Args = std::vector<Value>;

// The arguments Java passed, checked against the method's parameters:
// a method of another shape is logged and ignored.
template <typename... T>
bool Read(std::string_view method, const Args& args, T*... out) {
  // This must come before the unpacking, which indexes args without a bounds check.
  if (args.size() != sizeof...(T)) {
    engine::Log::Error("SDK callback {}: {} arguments, expected {}", method, args.size(), sizeof...(T));
    return false;
  }
  size_t i = 0;
  bool ok = true;
  // For a method without parameters, such as OnAppStart, the fold below is empty and this lambda
  // goes unused.
  [[maybe_unused]] auto one = [&](auto* o) {
    using V = std::remove_pointer_t<decltype(o)>;
    // The comma fold runs left to right, so i follows the order of the parameters. The type must
    // match exactly: an int64_t is not narrowed to int32_t. Outputs before or after a mismatch may
    // already be written, so they count only when Read returns true.
    if (const V* v = std::get_if<V>(&args[i++])) {
      *o = *v;
    } else {
      ok = false;
    }
  };
  (one(out), ...);
  if (!ok) engine::Log::Error("SDK callback {}: arguments of the wrong type", method);
  return ok;
}

void Unknown(const std::string& iface, std::string_view method) {
  engine::Log::Warning("SDK callback {}.{}: not a method of the game; ignored", iface, method);
}

}  // namespace

std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAdAndroidCallbackImp> callback) {
  // The callback must not be null. The name is copied before the next statement moves the pointer
  // away.
  std::string iface = callback->GetJavaInterface();
  return javabridge::Implement(iface, [cb = std::move(callback), iface](std::string_view m, const Args& a) -> Value {
    int32_t position = 0;
    if (m == "OnRewarded") {
      if (Read(m, a, &position)) cb->OnRewarded(position);
    } else if (m == "OnAdClosed") {
      if (Read(m, a, &position)) cb->OnAdClosed(position);
    } else if (m == "OnAdFail") {
      if (Read(m, a, &position)) cb->OnAdFail(position);
    } else if (m == "OnAdClick") {
      if (Read(m, a, &position)) cb->OnAdClick(position);
    } else {
      Unknown(iface, m);
    }
    return {};
  });
}

std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAndroidCallbackImp> callback) {
  std::string iface = callback->GetJavaInterface();
  return javabridge::Implement(iface, [cb = std::move(callback), iface](std::string_view m, const Args& a) -> Value {
    if (m == "OnAppStart") {
      if (Read(m, a)) cb->OnAppStart();
    } else {
      Unknown(iface, m);
    }
    return {};
  });
}

std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkFissionAndroidCallbackImp> callback) {
  std::string iface = callback->GetJavaInterface();
  return javabridge::Implement(iface, [cb = std::move(callback), iface](std::string_view m, const Args& a) -> Value {
    if (m == "ShowShareReward") {
      int32_t type = 0;
      double value = 0;
      if (Read(m, a, &type, &value)) cb->ShowShareReward(type, value);
    } else if (m == "OnShareSwitchStateChange") {
      bool fission = false, cross = false;
      int32_t type = 0;
      double target = 0;
      // The order must be that of the Java method: swapping the two booleans would still pass the
      // type check.
      if (Read(m, a, &fission, &cross, &type, &target))
        cb->OnShareSwitchStateChange(fission, cross, type, target);
    } else {
      Unknown(iface, m);
    }
    return {};
  });
}

std::optional<javabridge::Object> ToJava(std::shared_ptr<SdkAbAndroidCallbackImp> callback) {
  std::string iface = callback->GetJavaInterface();
  return javabridge::Implement(iface, [cb = std::move(callback), iface](std::string_view m, const Args& a) -> Value {
    if (m == "OnAbSuccess") {
      std::string name;
      bool isCache = false;
      // The name is passed on unchecked; OnAbSuccess itself compares it with its group.
      if (Read(m, a, &name, &isCache)) cb->OnAbSuccess(name, isCache);
    } else {
      Unknown(iface, m);
    }
    return {};
  });
}

}  // namespace Sdk::imp
