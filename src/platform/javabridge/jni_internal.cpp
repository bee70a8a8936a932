#include "platform/javabridge/jni_internal.h"

#include <vector>

#include "platform/engine/log.h"
#include "platform/javabridge/utf.h"

namespace javabridge::detail {

namespace {

std::string Slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// The text of a throwable (its toString), without letting a second
// exception escape.
std::string Describe(JNIEnv* env, jthrowable error) {
  jclass cls = env->GetObjectClass(error);
  jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
  std::string text = "(no description)";
  if (toString) {
    auto str = static_cast<jstring>(env->CallObjectMethod(error, toString));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else {
      text = ToUtf8(env, str);
    }
    if (str) env->DeleteLocalRef(str);
  } else {
    env->ExceptionClear();
  }
  env->DeleteLocalRef(cls);
  return text;
}

template <typename T>
T UnboxNumber(JNIEnv* env, jobject object, const char* cls, const char* method, const char* sig,
              T (JNIEnv::*call)(jobject, jmethodID, ...)) {
  jclass c = env->FindClass(cls);
  jmethodID m = env->GetMethodID(c, method, sig);
  T v = (env->*call)(object, m);
  env->DeleteLocalRef(c);
  return v;
}

}  // namespace

JNIEnv* CurrentEnv(std::string_view what) {
  JavaVM* vm = Vm();
  if (!vm) {
    engine::Log::Error("javabridge: {}: no Java VM", what);
    return nullptr;
  }
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) != JNI_OK) {
    engine::Log::Error("javabridge: {}: this thread is not attached to the Java VM", what);
    return nullptr;
  }
  return env;
}

bool TakeException(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return false;
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = error ? Describe(env, error) : "(unknown)";
  if (error) env->DeleteLocalRef(error);
  engine::Log::Error("javabridge: {} failed: {}", what, text);
  return true;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity)
    : env_(env), ok_(env->PushLocalFrame(capacity) == JNI_OK) {
  if (!ok_) TakeException(env, "PushLocalFrame");
}

LocalFrame::~LocalFrame() {
  if (ok_) env_->PopLocalFrame(nullptr);
}

jclass FindClass(JNIEnv* env, const std::string& dottedName) {
  jclass cls = env->FindClass(Slashed(dottedName).c_str());
  if (TakeException(env, "finding the class " + dottedName)) return nullptr;
  return cls;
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
    JNIEnv* e = nullptr;
    JavaVM* vm = Vm();
    if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_10) == JNI_OK) {
      e->DeleteGlobalRef(g);
      return;
    }
    // The last copy went on a thread Java does not know: attach briefly.
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) {
      e->DeleteGlobalRef(g);
      vm->DetachCurrentThread();
    }
  });
  return Object(std::move(ref), std::move(typeName));
}

jobject Box(JNIEnv* env, const Value& value) {
  auto box = [&](const char* cls, const char* sig, auto v) -> jobject {
    jclass c = env->FindClass(cls);
    jmethodID valueOf = env->GetStaticMethodID(c, "valueOf", sig);
    jobject o = env->CallStaticObjectMethod(c, valueOf, v);
    env->DeleteLocalRef(c);
    if (TakeException(env, "boxing a value")) return nullptr;
    return o;
  };
  switch (value.index()) {
    case 1: return box("java/lang/Boolean", "(Z)Ljava/lang/Boolean;", static_cast<jboolean>(std::get<bool>(value)));
    case 2: return box("java/lang/Integer", "(I)Ljava/lang/Integer;", static_cast<jint>(std::get<int32_t>(value)));
    case 3: return box("java/lang/Long", "(J)Ljava/lang/Long;", static_cast<jlong>(std::get<int64_t>(value)));
    case 4: return box("java/lang/Double", "(D)Ljava/lang/Double;", std::get<double>(value));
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
  struct Kind {
    const char* cls;
    int index;
  };
  static const Kind kinds[] = {{"java/lang/String", 0},  {"java/lang/Boolean", 1}, {"java/lang/Integer", 2},
                               {"java/lang/Long", 3},    {"java/lang/Double", 4},  {"java/lang/Short", 5},
                               {"java/lang/Byte", 6},    {"java/lang/Float", 7}};
  for (const auto& k : kinds) {
    jclass c = env->FindClass(k.cls);
    bool is = c && env->IsInstanceOf(object, c);
    if (c) env->DeleteLocalRef(c);
    if (!is) continue;
    switch (k.index) {
      case 0: return ToUtf8(env, static_cast<jstring>(object));
      case 1: return UnboxNumber<jboolean>(env, object, k.cls, "booleanValue", "()Z", &JNIEnv::CallBooleanMethod) != JNI_FALSE;
      case 2: return static_cast<int32_t>(UnboxNumber<jint>(env, object, k.cls, "intValue", "()I", &JNIEnv::CallIntMethod));
      case 3: return static_cast<int64_t>(UnboxNumber<jlong>(env, object, k.cls, "longValue", "()J", &JNIEnv::CallLongMethod));
      case 4: return UnboxNumber<jdouble>(env, object, k.cls, "doubleValue", "()D", &JNIEnv::CallDoubleMethod);
      case 5:
      case 6: return static_cast<int32_t>(UnboxNumber<jint>(env, object, "java/lang/Number", "intValue", "()I", &JNIEnv::CallIntMethod));
      case 7: return UnboxNumber<jdouble>(env, object, "java/lang/Number", "doubleValue", "()D", &JNIEnv::CallDoubleMethod);
    }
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
