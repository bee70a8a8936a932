#pragma once
// The classes the bridge needs, looked up once on the thread that hands the
// VM over (the one in JNI_OnLoad, or the one that created the VM) and kept
// as global references. On a phone only that thread finds the app's
// classes: FindClass on a thread the game attached later searches the
// system's class loader. Later lookups of app classes therefore go through
// the class loader of the first declared app class (loadClass), and every
// class found is kept. Bridge internals only.
#include <jni.h>

#include <string>
#include <vector>

namespace javabridge::detail {

struct KnownClasses {
  jclass string = nullptr;
  jclass boolean = nullptr;
  jclass integer = nullptr;
  jclass longClass = nullptr;
  jclass doubleClass = nullptr;
  jclass shortClass = nullptr;  // Short and Byte widen to int,
  jclass byteClass = nullptr;
  jclass floatClass = nullptr;  // Float to double
  jclass number = nullptr;      // the accessors of all of them
  jmethodID booleanValueOf = nullptr, integerValueOf = nullptr, longValueOf = nullptr,
            doubleValueOf = nullptr;
  jmethodID booleanValue = nullptr, intValue = nullptr, longValue = nullptr, doubleValue = nullptr;
  // Reflection, to find a static field by name whatever its declared type.
  jmethodID getDeclaredField = nullptr;  // Class.getDeclaredField(String)
  jmethodID fieldModifiers = nullptr;    // Field.getModifiers()
  jmethodID fieldType = nullptr;         // Field.getType()
  jmethodID isPrimitive = nullptr;       // Class.isPrimitive()
  jmethodID className = nullptr;         // Class.getName()
  // The app's class loader, or null (then JNI's FindClass serves).
  jobject appLoader = nullptr;
  jmethodID loadClass = nullptr;  // ClassLoader.loadClass(String)
};

// Filled by LookUpKnownClasses before the VM is published; read-only after.
const KnownClasses& Known();

// Looks up the platform's classes and the declared app classes on this
// thread. A missing app class is logged and looked up again when asked
// for; false (logged) only when a class of Java itself is missing.
bool LookUpKnownClasses(JNIEnv* env, const std::vector<std::string>& appClasses);

}  // namespace javabridge::detail
