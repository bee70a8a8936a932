#pragma once
// Shared JNI helpers of the bridge's own sources. Nothing outside
// src/platform/javabridge includes this header.
#include <jni.h>

#include <string>
#include <string_view>

#include "platform/javabridge/object.h"

namespace javabridge::detail {

JavaVM* Vm();
// The calling thread's JNIEnv, or null (logged) when it is not attached.
JNIEnv* CurrentEnv(std::string_view what);

// After a JNI call: when an exception is pending, clears it, logs it with
// what was being done, and answers true.
bool TakeException(JNIEnv* env, std::string_view what);

// Pops every local reference made inside its scope.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity = 16);
  ~LocalFrame();
  bool ok() const { return ok_; }

 private:
  JNIEnv* env_;
  bool ok_;
};

// Finds a class by dotted name; null (exception taken and logged) when
// missing.
jclass FindClass(JNIEnv* env, const std::string& dottedName);

jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The UTF-8 text of a Java string; "" for null.
std::string ToUtf8(JNIEnv* env, jstring text);

// A global-reference handle for a local or global reference.
Object Wrap(JNIEnv* env, jobject object, std::string typeName);
// A local reference boxing the value (Integer, Boolean, ...); null for
// std::monostate.
jobject Box(JNIEnv* env, const Value& value);
// The value of a boxed Java object: Boolean, Integer, Long, Double (Byte,
// Short and Float widened), String; any other object as an Object.
Value Unbox(JNIEnv* env, jobject object);
// One argument of a call.
jvalue ToJValue(JNIEnv* env, const Value& value);

}  // namespace javabridge::detail
