#pragma once
// Shared JNI helpers of the bridge's own sources. Nothing outside
// src/platform/javabridge includes this header.
//
// Exceptions: every JNI call that can throw is followed by a check before
// the next JNI call (TakeException or ExceptionCheck); -Xcheck:jni warns
// otherwise, and Android's runtime aborts.
#include <jni.h>

#include <string>
#include <string_view>

#include "platform/javabridge/object.h"

namespace javabridge::detail {

// The JNI version the bridge asks for: Android's runtime accepts 1.1, 1.2,
// 1.4 and 1.6 only; desktop VMs accept 1.6 too.
constexpr jint kJniVersion = JNI_VERSION_1_6;

JavaVM* Vm();
// The calling thread's JNIEnv, or null when it is not attached: logged, or
// written to *failure when failure is given.
JNIEnv* CurrentEnv(std::string_view what, std::string* failure = nullptr);

// After a JNI call: when an exception is pending, clears it and answers
// true; the failure ("<what> failed: <exception>") is logged, or written to
// *failure when failure is given.
bool TakeException(JNIEnv* env, std::string_view what, std::string* failure = nullptr);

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

// Finds a class by dotted name (see known_classes.h); null (exception
// taken, logged or written to *failure) when missing. The answer is a
// global reference the bridge keeps: never delete it.
jclass FindClass(JNIEnv* env, const std::string& dottedName, std::string* failure = nullptr);

jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The UTF-8 text of a Java string; "" for null.
std::string ToUtf8(JNIEnv* env, jstring text);

// A global-reference handle for a local or global reference.
Object Wrap(JNIEnv* env, jobject object, std::string typeName);
// A local reference boxing the value (Integer, Boolean, ...); null for
// std::monostate.
jobject Box(JNIEnv* env, const Value& value);
// The value of a boxed Java object: Boolean, Integer, Long, Double (Byte,
// Short and Float widened), String; any other object as an Object. A value
// that cannot be read (its accessor threw) is logged and reads as null.
Value Unbox(JNIEnv* env, jobject object);
// One argument of a call.
jvalue ToJValue(JNIEnv* env, const Value& value);

// The native invocation handler's class (proxy.cpp), set up on the thread
// that hands the VM over; false (logged) when it cannot be had.
bool SetUpNativeHandler(JNIEnv* env);

}  // namespace javabridge::detail
