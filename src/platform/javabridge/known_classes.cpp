#include "platform/javabridge/known_classes.h"

#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/javabridge/jni_internal.h"

namespace javabridge::detail {

namespace {

KnownClasses& Mutable() {
  static KnownClasses* known = new KnownClasses();  // global references live to the end
  return *known;
}

// Every class found by name: dotted name to a global reference.
struct ClassCache {
  std::mutex mu;
  std::unordered_map<std::string, jclass> classes;
};

ClassCache& Cache() {
  static ClassCache* cache = new ClassCache();
  return *cache;
}

std::string Slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

jclass Cached(const std::string& dottedName) {
  auto& c = Cache();
  std::lock_guard lock(c.mu);
  auto it = c.classes.find(dottedName);
  return it == c.classes.end() ? nullptr : it->second;
}

// Keeps a local class reference as a global one; the first kept wins.
jclass Keep(JNIEnv* env, const std::string& dottedName, jclass local) {
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (!global) return nullptr;
  auto& c = Cache();
  std::lock_guard lock(c.mu);
  auto [it, added] = c.classes.emplace(dottedName, global);
  if (!added) env->DeleteGlobalRef(global);
  return it->second;
}

// A class of Java itself: any thread's FindClass finds those.
jclass SystemClass(JNIEnv* env, const char* slashedName) {
  jclass local = env->FindClass(slashedName);
  if (TakeException(env, fmt::format("finding the class {}", slashedName)) || !local) return nullptr;
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

jmethodID Method(JNIEnv* env, jclass cls, bool isStatic, const char* name, const char* sig) {
  if (!cls) return nullptr;
  jmethodID id = isStatic ? env->GetStaticMethodID(cls, name, sig) : env->GetMethodID(cls, name, sig);
  if (TakeException(env, fmt::format("finding {}{}", name, sig))) return nullptr;
  return id;
}

bool LookUpJavaClasses(JNIEnv* env, KnownClasses& k) {
  LocalFrame frame(env);
  if (!frame.ok()) return false;
  k.string = SystemClass(env, "java/lang/String");
  k.boolean = SystemClass(env, "java/lang/Boolean");
  k.integer = SystemClass(env, "java/lang/Integer");
  k.longClass = SystemClass(env, "java/lang/Long");
  k.doubleClass = SystemClass(env, "java/lang/Double");
  k.shortClass = SystemClass(env, "java/lang/Short");
  k.byteClass = SystemClass(env, "java/lang/Byte");
  k.floatClass = SystemClass(env, "java/lang/Float");
  k.number = SystemClass(env, "java/lang/Number");
  k.booleanValueOf = Method(env, k.boolean, true, "valueOf", "(Z)Ljava/lang/Boolean;");
  k.integerValueOf = Method(env, k.integer, true, "valueOf", "(I)Ljava/lang/Integer;");
  k.longValueOf = Method(env, k.longClass, true, "valueOf", "(J)Ljava/lang/Long;");
  k.doubleValueOf = Method(env, k.doubleClass, true, "valueOf", "(D)Ljava/lang/Double;");
  k.booleanValue = Method(env, k.boolean, false, "booleanValue", "()Z");
  k.intValue = Method(env, k.number, false, "intValue", "()I");
  k.longValue = Method(env, k.number, false, "longValue", "()J");
  k.doubleValue = Method(env, k.number, false, "doubleValue", "()D");

  jclass classClass = env->FindClass("java/lang/Class");
  if (TakeException(env, "finding java.lang.Class")) return false;
  jclass fieldClass = env->FindClass("java/lang/reflect/Field");
  if (TakeException(env, "finding java.lang.reflect.Field")) return false;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  if (TakeException(env, "finding java.lang.ClassLoader")) return false;
  k.getDeclaredField =
      Method(env, classClass, false, "getDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  k.isPrimitive = Method(env, classClass, false, "isPrimitive", "()Z");
  k.className = Method(env, classClass, false, "getName", "()Ljava/lang/String;");
  k.fieldModifiers = Method(env, fieldClass, false, "getModifiers", "()I");
  k.fieldType = Method(env, fieldClass, false, "getType", "()Ljava/lang/Class;");
  k.loadClass = Method(env, loaderClass, false, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  return k.string && k.boolean && k.integer && k.longClass && k.doubleClass && k.shortClass && k.byteClass &&
         k.floatClass && k.number &&
         k.booleanValueOf && k.integerValueOf && k.longValueOf && k.doubleValueOf && k.booleanValue &&
         k.intValue && k.longValue && k.doubleValue && k.getDeclaredField && k.isPrimitive && k.className &&
         k.fieldModifiers && k.fieldType && k.loadClass;
}

// The loader that defined cls; null for Java's own classes.
jobject LoaderOf(JNIEnv* env, jclass cls) {
  jclass classClass = env->GetObjectClass(cls);
  jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  env->DeleteLocalRef(classClass);
  if (TakeException(env, "finding Class.getClassLoader") || !getClassLoader) return nullptr;
  jobject loader = env->CallObjectMethod(cls, getClassLoader);
  if (TakeException(env, "asking for a class loader")) return nullptr;
  return loader;
}

}  // namespace

const KnownClasses& Known() { return Mutable(); }

bool LookUpKnownClasses(JNIEnv* env, const std::vector<std::string>& appClasses) {
  KnownClasses& k = Mutable();
  bool ok = true;
  if (!k.string) {
    ok = LookUpJavaClasses(env, k);
    if (!ok) engine::Log::Error("javabridge: a class of Java itself is missing; calls will fail");
  }
  for (const std::string& name : appClasses) {
    if (Cached(name)) continue;
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass local = env->FindClass(Slashed(name).c_str());
    if (TakeException(env, "finding the app class " + name) || !local) continue;
    jclass cls = Keep(env, name, local);
    if (k.appLoader || !cls) continue;
    if (jobject loader = LoaderOf(env, cls)) {
      k.appLoader = env->NewGlobalRef(loader);
      engine::Log::Info("javabridge: app classes load through the class loader of {}", name);
    }
  }
  return ok;
}

jclass FindClass(JNIEnv* env, const std::string& dottedName, std::string* failure) {
  if (jclass cls = Cached(dottedName)) return cls;
  const std::string what = "finding the class " + dottedName;
  const KnownClasses& k = Known();
  jclass local = nullptr;
  if (k.appLoader && k.loadClass) {
    // Any thread: the app's loader finds the app's classes and, through
    // its parents, Java's own.
    jstring name = NewJavaString(env, dottedName);
    if (!name) {
      if (failure) *failure = what + " failed: no Java string for the name";
      return nullptr;
    }
    local = static_cast<jclass>(env->CallObjectMethod(k.appLoader, k.loadClass, name));
    if (TakeException(env, what, failure)) {
      env->DeleteLocalRef(name);
      return nullptr;
    }
    env->DeleteLocalRef(name);
  } else {
    local = env->FindClass(Slashed(dottedName).c_str());
    if (TakeException(env, what, failure)) return nullptr;
  }
  if (!local) {
    if (failure) *failure = what + " failed: not found";
    else engine::Log::Error("javabridge: {} failed: not found", what);
    return nullptr;
  }
  return Keep(env, dottedName, local);
}

}  // namespace javabridge::detail
