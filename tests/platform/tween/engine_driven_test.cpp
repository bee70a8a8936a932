// The tween engine under the real frame loop.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "tween_fixture.h"

namespace tween::testing {
namespace {

class EngineDriven : public ::testing::Test {
 protected:
  // Reset drops the frame hook, so Install has to come after it.
  void SetUp() override {
    engine::Engine::Reset();
    Install();
  }
  void TearDown() override {
    Manager::Clear();
    engine::Engine::Reset();
  }
  static void Steps(int count, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine::Engine::Step(dt);
  }
};

TEST_F(EngineDriven, FramesAdvanceTweensOnce) {
  Prop p;
  int done = 0;
  p.To(1, 0.5f)->OnComplete([&] { ++done; });
  // 0.5 s is 30 frames of 1/60. With two hooks the tween would be done after 15, and the checks at
  // frame 29 would fail.
  Install();  // again: still one hook
  Steps(29);
  EXPECT_LT(p.value, 1);
  EXPECT_EQ(done, 0);
  Steps(1);
  EXPECT_EQ(p.value, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(EngineDriven, CoarseFramesReachTheSameEnd) {
  Prop p;
  int done = 0;
  auto seq = NewSequence();
  seq->Append(p.To(4, 0.3f)).AppendInterval(0.2f).AppendCallback([&] { ++done; });
  // Nine frames of 0.05 s make 0.45: the tween ended at 0.3, but the callback waits for 0.3 + 0.2
  // = 0.5, the tenth frame.
  Steps(9, 1.0 / 20.0);
  EXPECT_EQ(p.value, 4);
  EXPECT_EQ(done, 0);
  Steps(1, 1.0 / 20.0);
  EXPECT_EQ(done, 1);
}

TEST_F(EngineDriven, TimeScaleZeroFreezesScaledTweensOnly) {
  Prop scaled, unscaled;
  auto s = scaled.To(1, 0.5f);
  s->SetEase(Ease::Linear);
  unscaled.To(1, 0.5f)->SetUnscaled();
  // Three stretches of 0.25 s: the scaled tween uses the first and third, the unscaled one is done
  // after the second.
  Steps(15);
  engine::Time::SetTimeScale(0);
  const float held = scaled.value;
  Steps(15);
  EXPECT_EQ(scaled.value, held);
  EXPECT_EQ(unscaled.value, 1);
  engine::Time::SetTimeScale(1);
  Steps(15);
  EXPECT_EQ(scaled.value, 1);
}

TEST_F(EngineDriven, ResetDropsTheHookAndInstallStartsAfresh) {
  Prop p;
  int done = 0;
  p.To(1, 1)->OnComplete([&] { ++done; });
  Steps(10);
  EXPECT_TRUE(IsInstalled());
  engine::Engine::Reset();
  EXPECT_FALSE(IsInstalled());
  Install();
  EXPECT_TRUE(IsInstalled());
  EXPECT_EQ(Manager::ActiveCount(), 0);  // the old tween went with the reset
  const int writes = p.writes;
  // Two seconds, twice the old tween's length; if it had survived the reset, it would write and
  // complete here.
  Steps(120);
  EXPECT_EQ(p.writes, writes);
  EXPECT_EQ(done, 0);
  Prop q;
  q.To(1, 0.5f);
  Steps(30);
  EXPECT_EQ(q.value, 1);
}

}  // namespace
}  // namespace tween::testing
