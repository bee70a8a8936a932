#include "platform/javabridge/jni_internal.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/javabridge/jvm.h"
#include "platform/javabridge/known_classes.h"
#include "platform/javabridge/utf.h"

namespace javabridge::detail {

namespace {

// The text of a throwable (its toString), without letting a second
// exception escape.
std::string Describe(JNIEnv* env, jthrowable error) {
  jclass cls = env->GetObjectClass(error);
  jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
  std::string text = "(no description)";
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else if (toString) {
    auto str = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else {
      text = ToUtf8(env, str);
    }
    if (str) env->DeleteLocalRef(str);
  }
  env->DeleteLocalRef(cls);
  return text;
}

// A number's value through its accessor; nullopt (logged) when it threw.
template <typename T>
std::optional<T> Read(JNIEnv* env, jobject object, jmethodID method, T (JNIEnv::*call)(jobject, jmethodID, ...)) {
  T v = (env->*call)(object, method);
  if (TakeException(env, "reading a boxed value")) return std::nullopt;
  return v;
}

template <typename T, typename R>
Value AsValue(std::optional<T> v) {
  if (!v) return std::monostate{};
  return static_cast<R>(*v);
}

}  // namespace

JNIEnv* CurrentEnv(std::string_view what, std::string* failure) {
  auto fail = [&](std::string_view why) -> JNIEnv* {
    if (failure) *failure = fmt::format("{} failed: {}", what, why);
    else engine::Log::Error("javabridge: {}: {}", what, why);
    return nullptr;
  };
  JavaVM* vm = Vm();
  if (!vm) return fail("no Java VM");
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
    return fail("this thread is not attached to the Java VM");
  }
  return env;
}

bool TakeException(JNIEnv* env, std::string_view what, std::string* failure) {
  if (!env->ExceptionCheck()) return false;
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = error ? Describe(env, error) : "(unknown)";
  if (error) env->DeleteLocalRef(error);
  if (failure) *failure = fmt::format("{} failed: {}", what, text);
  else engine::Log::Error("javabridge: {} failed: {}", what, text);
  return true;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity)
    : env_(env), ok_(env->PushLocalFrame(capacity) == JNI_OK) {
  if (!ok_) TakeException(env, "PushLocalFrame");
}

LocalFrame::~LocalFrame() {
  if (ok_) env_->PopLocalFrame(nullptr);
}

jstring NewJavaString(JNIEnv* env, std::string_view utf8) {
  std::u16string text = Utf8ToUtf16(utf8);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  jstring str = env->NewString(reinterpret_cast<const jchar*>(text.data()),
                               static_cast<jsize>(text.size()));
  if (TakeException(env, "making a Java string")) return nullptr;
  return str;
}

std::string ToUtf8(JNIEnv* env, jstring text) {
  if (!text) return {};
  jsize length = env->GetStringLength(text);
  std::u16string chars(static_cast<size_t>(length), u'\0');
  // A region copy: no pinning, nothing to release, any size.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(chars.data()));
  if (TakeException(env, "reading a Java string")) return {};
  return Utf16ToUtf8(chars);
}

Object Wrap(JNIEnv* env, jobject object, std::string typeName) {
  if (!object) return Object();
  jobject global = env->NewGlobalRef(object);
  if (!global) return Object();
  auto ref = std::shared_ptr<Object::Ref>(reinterpret_cast<Object::Ref*>(global), [](Object::Ref* r) {
    auto* g = reinterpret_cast<jobject>(r);
    // The last copy may go on a thread Java does not know: it is attached
    // for the moment it takes.
    AttachedThread attached("javabridge-release");
    if (JNIEnv* e = attached.ok() ? CurrentEnv("releasing a Java object") : nullptr) e->DeleteGlobalRef(g);
  });
  return Object(std::move(ref), std::move(typeName));
}

jobject Box(JNIEnv* env, const Value& value) {
  const KnownClasses& k = Known();
  auto box = [&](jclass cls, jmethodID valueOf, auto v) -> jobject {
    jobject o = env->CallStaticObjectMethod(cls, valueOf, v);
    if (TakeException(env, "boxing a value")) return nullptr;
    return o;
  };
  switch (value.index()) {
    case 1: return box(k.boolean, k.booleanValueOf, static_cast<jboolean>(std::get<bool>(value)));
    case 2: return box(k.integer, k.integerValueOf, static_cast<jint>(std::get<int32_t>(value)));
    case 3: return box(k.longClass, k.longValueOf, static_cast<jlong>(std::get<int64_t>(value)));
    case 4: return box(k.doubleClass, k.doubleValueOf, std::get<double>(value));
    case 5: return NewJavaString(env, std::get<std::string>(value));
    case 6: {
      auto* raw = static_cast<jobject>(std::get<Object>(value).Raw());
      return raw ? env->NewLocalRef(raw) : nullptr;
    }
    default: return nullptr;
  }
}

Value Unbox(JNIEnv* env, jobject object) {
  if (!object) return std::monostate{};
  const KnownClasses& k = Known();
  if (env->IsInstanceOf(object, k.string)) return ToUtf8(env, static_cast<jstring>(object));
  if (env->IsInstanceOf(object, k.boolean)) {
    auto v = Read<jboolean>(env, object, k.booleanValue, &JNIEnv::CallBooleanMethod);
    if (!v) return std::monostate{};
    return *v != JNI_FALSE;
  }
  if (env->IsInstanceOf(object, k.integer)) {
    return AsValue<jint, int32_t>(Read<jint>(env, object, k.intValue, &JNIEnv::CallIntMethod));
  }
  if (env->IsInstanceOf(object, k.longClass)) {
    return AsValue<jlong, int64_t>(Read<jlong>(env, object, k.longValue, &JNIEnv::CallLongMethod));
  }
  if (env->IsInstanceOf(object, k.doubleClass) || env->IsInstanceOf(object, k.floatClass)) {
    return AsValue<jdouble, double>(Read<jdouble>(env, object, k.doubleValue, &JNIEnv::CallDoubleMethod));
  }
  if (env->IsInstanceOf(object, k.shortClass) || env->IsInstanceOf(object, k.byteClass)) {
    return AsValue<jint, int32_t>(Read<jint>(env, object, k.intValue, &JNIEnv::CallIntMethod));
  }
  return Wrap(env, object, "java.lang.Object");
}

jvalue ToJValue(JNIEnv* env, const Value& value) {
  jvalue v{};
  switch (value.index()) {
    case 1: v.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE; break;
    case 2: v.i = std::get<int32_t>(value); break;
    case 3: v.j = std::get<int64_t>(value); break;
    case 4: v.d = std::get<double>(value); break;
    case 5: v.l = NewJavaString(env, std::get<std::string>(value)); break;
    case 6: v.l = static_cast<jobject>(std::get<Object>(value).Raw()); break;
    default: v.l = nullptr; break;
  }
  return v;
}

}  // namespace javabridge::detail
