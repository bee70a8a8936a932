/*
 * Drives the Java double through static bridge calls, each naming a method of the double; the VM
 * has to be running first, so EnsureVm goes before the rest.
 */
#include "java_vm.h"

#include <gtest/gtest.h>

#include "platform/javabridge/call.h"
#include "platform/javabridge/jvm.h"

namespace javabridge::test {

namespace {
constexpr const char* kDouble = "com.sdk.SdkCenter";
}

void EnsureVm() {
  std::string error;
  ASSERT_TRUE(Jvm::Start(BINGO_SDK_DOUBLE_JAR, &error)) << error;
}

void ResetDouble() { ASSERT_TRUE(CallStaticVoid(kDouble, "reset")); }

// A failed call gives text that matches no expected call list.
std::string TakeCalls() { return CallStaticString(kDouble, "takeCalls").value_or("<failed>"); }

void Set(const std::string& key, const std::string& value) {
  ASSERT_TRUE(CallStaticVoid(kDouble, "set", {key, value}));
}

void JoinThreads() { ASSERT_EQ(CallStaticBool(kDouble, "joinThreads"), std::optional<bool>(true)); }

}  // namespace javabridge::test
