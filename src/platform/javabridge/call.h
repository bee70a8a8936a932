#pragma once
// Calls into Java with boxed arguments and typed results. The Java method
// is found by name and by the signature the arguments and the result type
// give. Every call checks for a Java exception afterwards: a missing class,
// field or method, or an exception thrown by the method, is cleared and
// logged, and the call answers std::nullopt (false for void calls). Calls
// run on the calling thread, which must be attached (the main thread is).
// Classes are found as jvm.h says: through the app's class loader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/javabridge/object.h"

namespace javabridge {

enum class Result { Void, Bool, Int, Long, Double, String, Object };

using Args = std::vector<Value>;

// The general form: the Value holds the typed result (std::monostate for
// Void; a Java null String reads as ""). resultType names the class of an
// Object result. failure: when given, a failed call is not logged but
// described there (callers that keep their own count of failures).
std::optional<Value> Invoke(const Object& target, std::string_view method, Result result,
                            const Args& args = {}, const std::string& resultType = "java.lang.Object",
                            std::string* failure = nullptr);
std::optional<Value> InvokeStatic(const std::string& className, std::string_view method,
                                  Result result, const Args& args = {},
                                  const std::string& resultType = "java.lang.Object");

bool CallVoid(const Object& target, std::string_view method, const Args& args = {});
std::optional<bool> CallBool(const Object& target, std::string_view method, const Args& args = {});
std::optional<int32_t> CallInt(const Object& target, std::string_view method, const Args& args = {});
std::optional<int64_t> CallLong(const Object& target, std::string_view method, const Args& args = {});
std::optional<double> CallDouble(const Object& target, std::string_view method, const Args& args = {});
std::optional<std::string> CallString(const Object& target, std::string_view method,
                                      const Args& args = {});

bool CallStaticVoid(const std::string& className, std::string_view method, const Args& args = {});
std::optional<bool> CallStaticBool(const std::string& className, std::string_view method,
                                   const Args& args = {});
std::optional<int32_t> CallStaticInt(const std::string& className, std::string_view method,
                                     const Args& args = {});
std::optional<std::string> CallStaticString(const std::string& className, std::string_view method,
                                            const Args& args = {});

// A static object field, found by name in the class or its superclasses
// whatever reference type it is declared with. typeName: the type the
// handle is declared as (the class itself when empty). nullopt (logged)
// when the class is missing or has no such static field of a reference
// type; a null Object when the field is null.
std::optional<Object> GetStaticObject(const std::string& className, const std::string& field,
                                      std::string typeName = {});

// A new object through the constructor that takes these arguments.
std::optional<Object> NewObject(const std::string& className, const Args& args = {});

}  // namespace javabridge
