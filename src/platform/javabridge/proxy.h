#pragma once
// Java interfaces implemented in C++: a java.lang.reflect.Proxy whose
// invocation handler is native. Java may call it on any of its threads;
// the handler runs on that thread (with the JNIEnv Java handed in, so the
// thread is never attached twice) and must only hand work on.
//
// The handler lives as long as Java holds the proxy: when Java drops it,
// a cleaner releases the handler. toString, hashCode and equals are
// answered by the bridge (the proxy's identity), never by the handler.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/javabridge/object.h"

namespace javabridge {

// method: the Java method's name; args: its arguments unboxed (int,
// boolean, long, double, String; other objects as Objects). The result is
// boxed for Java (std::monostate is null, right for void methods). What the
// handler throws is caught and logged, and Java gets null.
using Handler = std::function<Value(std::string_view method, const std::vector<Value>& args)>;

// A Java object implementing the interface (dotted name), declared as that
// interface in calls. nullopt (logged) when the interface is missing.
std::optional<Object> Implement(const std::string& interfaceName, Handler handler);

// Handlers Java still holds (tests: callbacks are released).
size_t LiveHandlers();

}  // namespace javabridge
