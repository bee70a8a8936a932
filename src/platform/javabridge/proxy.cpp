#include "platform/javabridge/proxy.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/javabridge/jni_internal.h"
#include "platform/javabridge/known_classes.h"

namespace javabridge {

namespace {

using detail::TakeException;

constexpr const char* kHandlerClass = "javabridge/NativeInvocationHandler";

// The handler class's bytes, compiled by the build from
// java/NativeInvocationHandler.java.
const unsigned char kHandlerClassBytes[] = {
#include "native_invocation_handler_class.inc"
};

struct Entry {
  std::string interfaceName;
  Handler handler;
};

struct Registry {
  std::mutex mu;
  std::unordered_map<int64_t, std::shared_ptr<Entry>> entries;
  std::atomic<int64_t> nextId{1};
  // The handler class, set up when the VM is handed over (before any
  // other thread can call in) and never changed after.
  jclass handlerClass = nullptr;
  jmethodID create = nullptr;
};

Registry& R() {
  static Registry* registry = new Registry();  // Java may call in until the very end
  return *registry;
}

std::shared_ptr<Entry> Find(int64_t id) {
  auto& r = R();
  std::lock_guard lock(r.mu);
  auto it = r.entries.find(id);
  return it == r.entries.end() ? nullptr : it->second;
}

jobject JNICALL Invoke0(JNIEnv* env, jclass, jlong id, jobject proxy, jstring method,
                        jobjectArray args) {
  std::string name = detail::ToUtf8(env, method);
  std::shared_ptr<Entry> entry = Find(id);
  if (!entry) {
    engine::Log::Error("javabridge: {} called on a released native handler", name);
    return nullptr;
  }
  jsize count = args ? env->GetArrayLength(args) : 0;
  // The proxy's identity: never the handler's business.
  if (name == "toString" && count == 0)
    return detail::NewJavaString(env, fmt::format("{}@native{}", entry->interfaceName, id));
  if (name == "hashCode" && count == 0)
    return detail::Box(env, static_cast<int32_t>(id ^ (id >> 32)));
  if (name == "equals" && count == 1) {
    jobject other = env->GetObjectArrayElement(args, 0);
    if (TakeException(env, "reading the argument of equals")) return nullptr;
    bool same = env->IsSameObject(proxy, other);
    if (other) env->DeleteLocalRef(other);
    return detail::Box(env, same);
  }
  std::vector<Value> values;
  values.reserve(static_cast<size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    jobject element = env->GetObjectArrayElement(args, i);
    if (TakeException(env, "reading the arguments of " + name)) return nullptr;
    values.push_back(detail::Unbox(env, element));
    // Java threads may call many times before returning to Java code.
    if (element) env->DeleteLocalRef(element);
  }
  Value result;
  try {
    result = entry->handler(name, values);
  } catch (const std::exception& e) {
    engine::Log::Error("javabridge: the native {}.{} threw: {}", entry->interfaceName, name, e.what());
    return nullptr;
  } catch (...) {
    engine::Log::Error("javabridge: the native {}.{} threw", entry->interfaceName, name);
    return nullptr;
  }
  return detail::Box(env, result);
}

void JNICALL Release0(JNIEnv*, jclass, jlong id) {
  auto& r = R();
  std::shared_ptr<Entry> entry;
  {
    std::lock_guard lock(r.mu);
    auto it = r.entries.find(id);
    if (it == r.entries.end()) return;
    entry = std::move(it->second);
    r.entries.erase(it);
  }
  // entry (and what the handler captured) goes here, outside the lock.
}

}  // namespace

namespace detail {

// The handler class: the app's own when it ships one (a phone's APK must:
// its runtime cannot define classes from bytes), else defined from the
// embedded bytes in the app's class loader (or the system's).
bool SetUpNativeHandler(JNIEnv* env) {
  auto& r = R();
  if (r.handlerClass) return true;
  LocalFrame frame(env);
  if (!frame.ok()) return false;
  std::string shipped;
  jclass cls = FindClass(env, "javabridge.NativeInvocationHandler", &shipped);
  if (!cls) {
    jobject loader = Known().appLoader;
    if (!loader) {
      jclass loaderClass = env->FindClass("java/lang/ClassLoader");
      if (TakeException(env, "finding java.lang.ClassLoader")) return false;
      jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
      if (TakeException(env, "finding ClassLoader.getSystemClassLoader")) return false;
      loader = env->CallStaticObjectMethod(loaderClass, system);
      if (TakeException(env, "finding the system class loader")) return false;
    }
    cls = env->DefineClass(kHandlerClass, loader, reinterpret_cast<const jbyte*>(kHandlerClassBytes),
                           sizeof(kHandlerClassBytes));
    if (TakeException(env, "defining the native invocation handler") || !cls) return false;
  }
  const JNINativeMethod natives[] = {
      {const_cast<char*>("invoke0"),
       const_cast<char*>("(JLjava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&Invoke0)},
      {const_cast<char*>("release0"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Release0)},
  };
  jint rc = env->RegisterNatives(cls, natives, 2);
  if (TakeException(env, "registering the natives") || rc != JNI_OK) return false;
  jmethodID create = env->GetStaticMethodID(cls, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
  if (TakeException(env, "finding NativeInvocationHandler.create") || !create) return false;
  r.handlerClass = static_cast<jclass>(env->NewGlobalRef(cls));
  r.create = create;
  return r.handlerClass != nullptr;
}

}  // namespace detail

std::optional<Object> Implement(const std::string& interfaceName, Handler handler) {
  std::string what = "implementing " + interfaceName;
  JNIEnv* env = detail::CurrentEnv(what);
  if (!env) return std::nullopt;
  auto& r = R();
  if (!r.handlerClass) {
    engine::Log::Error("javabridge: {} failed: the native invocation handler is unavailable", what);
    return std::nullopt;
  }
  detail::LocalFrame frame(env);
  if (!frame.ok()) return std::nullopt;
  jclass iface = detail::FindClass(env, interfaceName);
  if (!iface) return std::nullopt;

  int64_t id = r.nextId.fetch_add(1);
  {
    std::lock_guard lock(r.mu);
    r.entries.emplace(id, std::make_shared<Entry>(Entry{interfaceName, std::move(handler)}));
  }
  jobject proxy = env->CallStaticObjectMethod(r.handlerClass, r.create, iface, static_cast<jlong>(id));
  if (TakeException(env, what) || !proxy) {
    std::lock_guard lock(r.mu);
    r.entries.erase(id);
    return std::nullopt;
  }
  return detail::Wrap(env, proxy, interfaceName);
}

size_t LiveHandlers() {
  auto& r = R();
  std::lock_guard lock(r.mu);
  return r.entries.size();
}

}  // namespace javabridge
