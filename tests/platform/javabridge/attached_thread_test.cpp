// Native threads and the VM: a thread of ours calls Java only while an
// AttachedThread holds it attached, and leaves the VM when it goes; a
// thread attached already stays attached.
#include "platform/javabridge/jvm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "java_vm.h"
#include "platform/javabridge/call.h"

namespace javabridge {
namespace {

std::optional<bool> Alive(const std::string& name) {
  return CallStaticBool("com.sdk.SdkCenter", "threadAlive", {name});
}

TEST(AttachedThreadTest, AThreadCallsJavaWhileAttachedAndLeavesAfter) {
  test::EnsureVm();
  std::optional<bool> before, during, nested, afterNested;
  std::thread worker([&] {
    before = CallStaticBool("com.sdk.SdkCenter", "threadAlive", {std::string("bingo-worker")});
    {
      AttachedThread attached("bingo-worker");
      EXPECT_TRUE(attached.ok());
      during = Alive("bingo-worker");
      {
        // Attached already: this one neither attaches nor detaches.
        AttachedThread again("other-name");
        EXPECT_TRUE(again.ok());
        nested = Alive("other-name");
      }
      afterNested = Alive("bingo-worker");
    }
  });
  worker.join();
  EXPECT_EQ(before, std::nullopt) << "a thread Java does not know cannot call";
  EXPECT_EQ(during, std::optional<bool>(true));
  EXPECT_EQ(nested, std::optional<bool>(false));
  EXPECT_EQ(afterNested, std::optional<bool>(true));
  EXPECT_EQ(Alive("bingo-worker"), std::optional<bool>(false));
}

TEST(AttachedThreadTest, AJavaObjectLetGoOnAThreadJavaDoesNotKnowIsReleased) {
  test::EnsureVm();
  std::optional<Object> kept = NewObject("java.lang.Object");
  ASSERT_TRUE(kept.has_value());
  std::thread other([held = std::move(*kept)]() mutable {
    // The last copy goes here: the release attaches for the moment.
    held = Object();
  });
  other.join();
  EXPECT_EQ(Alive("javabridge-release"), std::optional<bool>(false));
}

}  // namespace
}  // namespace javabridge
