/*
 * Turns typed C++ calls into JNI calls and brings the results back as Value or Object. Invoke and
 * InvokeStatic obtain the environment, open a local reference frame and find the class, then share
 * Run, which looks the method up, converts the arguments, calls and reads the result. The typed
 * wrappers pick a Result and unpack the Value that comes back. GetStaticObject and NewObject go
 * through similar steps themselves. Pending Java exceptions are taken between the steps, because
 * JNI permits very few calls while one is pending. Method and field ids are looked up anew on
 * every call.
 */
#include "platform/javabridge/call.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/javabridge/jni_internal.h"
#include "platform/javabridge/known_classes.h"

namespace javabridge {

namespace {

using detail::TakeException;

// nullptr for Object means the descriptor depends on a class name; Signature then builds it from
// resultType.
const char* ResultDescriptor(Result result) {
  switch (result) {
    case Result::Void: return "V";
    case Result::Bool: return "Z";
    case Result::Int: return "I";
    case Result::Long: return "J";
    case Result::Double: return "D";
    case Result::String: return "Ljava/lang/String;";
    case Result::Object: return nullptr;
  }
  // Reached only by a value that is no enumerator.
  return "V";
}

// JNI matches the whole signature, return type included: no arguments with Result::Bool gives
// "()Z", which does not find a method returning int. The caller's choice of Result and argument
// types therefore selects the overload.
std::string Signature(const Args& args, Result result, const std::string& resultType) {
  std::string sig = "(";
  for (const auto& a : args) sig += Descriptor(a);
  sig += ")";
  const char* r = ResultDescriptor(result);
  sig += r ? std::string(r) : ClassDescriptor(resultType);
  return sig;
}

// One call, instance (target) or static (cls); the result is read while the
// local frame is still open.
std::optional<Value> Run(JNIEnv* env, jobject target, jclass cls, bool isStatic,
                         std::string_view method, Result result, const Args& args,
                         const std::string& resultType, const std::string& what,
                         std::string* failure) {
  std::string sig = Signature(args, result, resultType);
  std::string name(method);
  jmethodID id = isStatic ? env->GetStaticMethodID(cls, name.c_str(), sig.c_str())
                          : env->GetMethodID(cls, name.c_str(), sig.c_str());
  // A failed lookup leaves a Java error pending. The message carries the signature, since a wrong
  // argument or result type fails here just like a wrong name.
  if (TakeException(env, fmt::format("{} {}", what, sig), failure) || !id) return std::nullopt;

  std::vector<jvalue> values;
  values.reserve(args.size());
  for (const auto& a : args) {
    values.push_back(detail::ToJValue(env, a));
    // Checked after each argument, so that the next conversion does not start with an exception
    // pending.
    if (TakeException(env, what, failure)) return std::nullopt;
  }
  const jvalue* v = values.data();
  // Stays empty for Void. Success is told by the outer optional being set, not by what the Value
  // holds.
  Value out;
  switch (result) {
    case Result::Void:
      isStatic ? env->CallStaticVoidMethodA(cls, id, v) : env->CallVoidMethodA(target, id, v);
      break;
    case Result::Bool:
      // The comparison and the casts below decide which alternative the Value holds; it has to be
      // the one that As later asks for.
      out = (isStatic ? env->CallStaticBooleanMethodA(cls, id, v)
                      : env->CallBooleanMethodA(target, id, v)) != JNI_FALSE;
      break;
    case Result::Int:
      out = static_cast<int32_t>(isStatic ? env->CallStaticIntMethodA(cls, id, v)
                                          : env->CallIntMethodA(target, id, v));
      break;
    case Result::Long:
      out = static_cast<int64_t>(isStatic ? env->CallStaticLongMethodA(cls, id, v)
                                          : env->CallLongMethodA(target, id, v));
      break;
    case Result::Double:
      out = static_cast<double>(isStatic ? env->CallStaticDoubleMethodA(cls, id, v)
                                         : env->CallDoubleMethodA(target, id, v));
      break;
    case Result::String:
    case Result::Object: {
      jobject o = isStatic ? env->CallStaticObjectMethodA(cls, id, v)
                           : env->CallObjectMethodA(target, id, v);
      // After an exception the returned reference means nothing, and converting it would need
      // further JNI calls. The exception stays pending for the check after the switch.
      if (env->ExceptionCheck()) break;
      if (result == Result::String) {
        out = detail::ToUtf8(env, static_cast<jstring>(o));
      } else {
        out = detail::Wrap(env, o, resultType);
      }
      break;
    }
  }
  // A method that threw still hands back some primitive value, so out is dropped here and not
  // returned.
  if (TakeException(env, what, failure)) return std::nullopt;
  return out;
}

// Passes a failed call on as nullopt. T must be the alternative Run stores for the Result used,
// such as int64_t for Long; std::get throws on any other.
template <typename T>
std::optional<T> As(std::optional<Value> v) {
  if (!v) return std::nullopt;
  return std::get<T>(*v);
}

}  // namespace

std::optional<Value> Invoke(const Object& target, std::string_view method, Result result,
                            const Args& args, const std::string& resultType, std::string* failure) {
  std::string what = fmt::format("calling {}.{}", target.TypeName(), method);
  JNIEnv* env = detail::CurrentEnv(what, failure);
  if (!env) return std::nullopt;
  auto* obj = static_cast<jobject>(target.Raw());
  // Tested before GetObjectClass, which must not be given a null reference.
  if (!obj) {
    if (failure) *failure = what + " failed: the object is null";
    else engine::Log::Error("javabridge: {} failed: the object is null", what);
    return std::nullopt;
  }
  // Room for one reference per argument and eight more: three arguments ask for 11.
  detail::LocalFrame frame(env, static_cast<jint>(args.size() + 8));
  if (!frame.ok()) return std::nullopt;
  // The lookup uses the object's runtime class, so methods of a subclass are found even when the
  // handle is declared as a base type. TypeName() serves only the message.
  jclass cls = env->GetObjectClass(obj);
  return Run(env, obj, cls, false, method, result, args, resultType, what, failure);
}

std::optional<Value> InvokeStatic(const std::string& className, std::string_view method,
                                  Result result, const Args& args, const std::string& resultType) {
  std::string what = fmt::format("calling {}.{}", className, method);
  JNIEnv* env = detail::CurrentEnv(what);
  if (!env) return std::nullopt;
  detail::LocalFrame frame(env, static_cast<jint>(args.size() + 8));
  if (!frame.ok()) return std::nullopt;
  jclass cls = detail::FindClass(env, className);
  if (!cls) return std::nullopt;
  return Run(env, nullptr, cls, true, method, result, args, resultType, what, nullptr);
}

// True means the method was found and returned without throwing.
bool CallVoid(const Object& target, std::string_view method, const Args& args) {
  return Invoke(target, method, Result::Void, args).has_value();
}
std::optional<bool> CallBool(const Object& target, std::string_view method, const Args& args) {
  return As<bool>(Invoke(target, method, Result::Bool, args));
}
std::optional<int32_t> CallInt(const Object& target, std::string_view method, const Args& args) {
  return As<int32_t>(Invoke(target, method, Result::Int, args));
}
std::optional<int64_t> CallLong(const Object& target, std::string_view method, const Args& args) {
  return As<int64_t>(Invoke(target, method, Result::Long, args));
}
std::optional<double> CallDouble(const Object& target, std::string_view method, const Args& args) {
  return As<double>(Invoke(target, method, Result::Double, args));
}
// An empty string can also stand for a Java null; only nullopt means failure.
std::optional<std::string> CallString(const Object& target, std::string_view method,
                                      const Args& args) {
  return As<std::string>(Invoke(target, method, Result::String, args));
}

bool CallStaticVoid(const std::string& className, std::string_view method, const Args& args) {
  return InvokeStatic(className, method, Result::Void, args).has_value();
}
std::optional<bool> CallStaticBool(const std::string& className, std::string_view method,
                                   const Args& args) {
  return As<bool>(InvokeStatic(className, method, Result::Bool, args));
}
std::optional<int32_t> CallStaticInt(const std::string& className, std::string_view method,
                                     const Args& args) {
  return As<int32_t>(InvokeStatic(className, method, Result::Int, args));
}
std::optional<std::string> CallStaticString(const std::string& className, std::string_view method,
                                            const Args& args) {
  return As<std::string>(InvokeStatic(className, method, Result::String, args));
}

// GetStaticFieldID needs the exact declared type, which the caller does not give. Reflection finds
// the field and its type first, then the value is read through plain JNI.
std::optional<Object> GetStaticObject(const std::string& className, const std::string& field,
                                      std::string typeName) {
  if (typeName.empty()) typeName = className;
  std::string what = fmt::format("reading {}.{}", className, field);
  JNIEnv* env = detail::CurrentEnv(what);
  if (!env) return std::nullopt;
  detail::LocalFrame frame(env);
  if (!frame.ok()) return std::nullopt;
  jclass cls = detail::FindClass(env, className);
  if (!cls) return std::nullopt;
  const detail::KnownClasses& k = detail::Known();
  jstring name = detail::NewJavaString(env, field);
  if (!name) return std::nullopt;
  // By name, as JNI would look, but whatever the declared type: the class,
  // then its superclasses.
  jobject reflected = nullptr;
  jclass holder = cls;
  // getDeclaredField sees only the class it is asked on, hence the walk upwards. It ends at the
  // declaring class, left in holder, or at null once java.lang.Object has no superclass.
  while (holder) {
    reflected = env->CallObjectMethod(holder, k.getDeclaredField, name);
    if (!env->ExceptionCheck()) break;
    env->ExceptionClear();  // NoSuchFieldException: try the superclass
    reflected = nullptr;
    holder = env->GetSuperclass(holder);
  }
  if (!reflected) {
    engine::Log::Error("javabridge: {} failed: no such field", what);
    return std::nullopt;
  }
  constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC
  jint modifiers = env->CallIntMethod(reflected, k.fieldModifiers);
  if (TakeException(env, what)) return std::nullopt;
  jobject type = env->CallObjectMethod(reflected, k.fieldType);
  if (TakeException(env, what) || !type) return std::nullopt;
  jboolean primitive = env->CallBooleanMethod(type, k.isPrimitive);
  if (TakeException(env, what)) return std::nullopt;
  // GetStaticObjectField reads only static reference fields, so anything else is turned away
  // before it.
  if (!(modifiers & kStatic) || primitive) {
    engine::Log::Error("javabridge: {} failed: not a static field holding an object", what);
    return std::nullopt;
  }
  // The field's JNI signature from its declared type: GetStaticFieldID
  // also makes sure the class is initialised, on every runtime.
  auto declaredName = static_cast<jstring>(env->CallObjectMethod(type, k.className));
  if (TakeException(env, what) || !declaredName) return std::nullopt;
  std::string declared = detail::ToUtf8(env, declaredName);
  if (declared.empty()) return std::nullopt;
  for (char& c : declared)
    if (c == '.') c = '/';
  // Array names already have descriptor form: "[Ljava.lang.String;" needs only its dots replaced,
  // while "java.lang.String" becomes "Ljava/lang/String;".
  if (declared.front() != '[') declared = "L" + declared + ";";
  // Looked up on holder, the class that declares the field, which may be a superclass of cls.
  // Running a class initialiser can throw, hence the check that follows.
  jfieldID id = env->GetStaticFieldID(holder, field.c_str(), declared.c_str());
  if (TakeException(env, what) || !id) return std::nullopt;
  jobject value = env->GetStaticObjectField(holder, id);
  if (TakeException(env, what)) return std::nullopt;
  // A null field is no failure and gets wrapped as well. The handle takes typeName, not the
  // declared type.
  return detail::Wrap(env, value, typeName);
}

std::optional<Object> NewObject(const std::string& className, const Args& args) {
  std::string what = fmt::format("making a {}", className);
  JNIEnv* env = detail::CurrentEnv(what);
  if (!env) return std::nullopt;
  detail::LocalFrame frame(env, static_cast<jint>(args.size() + 8));
  if (!frame.ok()) return std::nullopt;
  jclass cls = detail::FindClass(env, className);
  if (!cls) return std::nullopt;
  // To JNI a constructor is a method named <init> that returns void, so the signature always ends
  // in V: "()V" without arguments.
  std::string sig = "(";
  for (const auto& a : args) sig += Descriptor(a);
  sig += ")V";
  jmethodID id = env->GetMethodID(cls, "<init>", sig.c_str());
  if (TakeException(env, fmt::format("{} {}", what, sig)) || !id) return std::nullopt;
  std::vector<jvalue> values;
  for (const auto& a : args) {
    values.push_back(detail::ToJValue(env, a));
    if (TakeException(env, what)) return std::nullopt;
  }
  jobject o = env->NewObjectA(cls, id, values.data());
  if (TakeException(env, what) || !o) return std::nullopt;
  return detail::Wrap(env, o, className);
}

}  // namespace javabridge
