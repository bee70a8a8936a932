/*
 * Exercises a single strip of cells that scrolls, wraps and comes to rest on a chosen key, with no
 * reel or view around it. A spin speeds up to 4800, takes a stop order, rises to 5800, runs on
 * until the target stands at list index 4, then swings into place and reports its finish. Some
 * tests step through one phase by hand and compare it with the formula; others use Spin, which
 * runs a whole spin and records the catch, the swing and the finish in a SpinRun. The strip moves
 * only inside Update, so each test decides its own frame times.
 */
#include "rewards/logic/spin_strip_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/engine/log.h"
#include "support/quiet_log.h"

namespace {

using UI::Slot::SpinStripLayout;
using UI::Slot::SpinStripModel;
using UI::Slot::VelocityStep;

constexpr float kSize = 180;

// Keys equal item numbers here, so a test may spin to key 3 and then read Position(3).
std::vector<int> Keys() {
  std::vector<int> keys(8);
  std::iota(keys.begin(), keys.end(), 0);
  return keys;
}

SpinStripModel Reel() { return SpinStripModel(SpinStripLayout::Reel(kSize), Keys()); }

TEST(SpinStripLayoutTest, RestLayouts) {
  // The reel rests with item 6 centred and item 7 below it, before the wrap line.
  const std::vector<float> reel = SpinStripLayout::Reel(kSize).RestPositions();
  ASSERT_EQ(reel.size(), 8u);
  // With a size of 180, item 6 rests at 90 and item 7 at 270; item 0, six sizes above item 6, is
  // at 90 - 1080 = -990.
  EXPECT_FLOAT_EQ(reel[6], 0.5f * kSize);
  EXPECT_FLOAT_EQ(reel[7], 1.5f * kSize);
  EXPECT_FLOAT_EQ(reel[0], -5.5f * kSize);
  // The row rests with the middle cell at 1.5 sizes.
  const std::vector<float> row = SpinStripLayout::Row(100).RestPositions();
  ASSERT_EQ(row.size(), 5u);
  EXPECT_FLOAT_EQ(row[2], 150);
  EXPECT_FLOAT_EQ(row[4], 350);
}

TEST(SpinStripModelTest, SpeedUpInFiveSubSteps) {
  SpinStripModel strip = Reel();
  ASSERT_TRUE(strip.StartSpin(5, 0));
  EXPECT_TRUE(strip.spinning());
  EXPECT_TRUE(strip.isSpeedUp());
  // StartSpin only arms the strip: spinning() is true at once, but the phase stays Idle until the
  // first Update.
  EXPECT_EQ(strip.velocityStep(), VelocityStep::Idle);
  const float before = strip.Position(0);

  strip.Update(0.1f);
  EXPECT_EQ(strip.velocityStep(), VelocityStep::SpeedUpStart);
  // Five steps of 0.02 s, each moving at the speed reached at its end.
  double moved = 0;
  // The sum comes to about 0.037 px. One undivided step of 0.1 s at the final speed of 1.17 px/s
  // would move 0.117 px, so the tolerance tells the two apart.
  for (int k = 1; k <= 5; ++k) moved += 4800 * std::pow(0.02 * k / 0.8, 4) * 0.02;
  EXPECT_NEAR(strip.Position(0) - before, moved, 1e-3);
  EXPECT_NEAR(strip.velocity(), 4800 * std::pow(0.1 / 0.8, 4), 1e-3);
  EXPECT_FALSE(strip.AllowStop());

  // Brings the clock to 0.9 s, clear of the 0.8 s that the speed-up takes. Only then may a stop be
  // ordered.
  for (int i = 0; i < 8; ++i) strip.Update(0.1f);
  EXPECT_EQ(strip.velocityStep(), VelocityStep::SpeedUpFinish);
  EXPECT_FLOAT_EQ(strip.velocity(), 4800);
  EXPECT_FALSE(strip.isSpeedUp());
  EXPECT_TRUE(strip.AllowStop());
}

TEST(SpinStripModelTest, StopPhaseRisesTo5800) {
  SpinStripModel strip = Reel();
  strip.StartSpin(5, 0);
  for (int i = 0; i < 10; ++i) strip.Update(0.1f);
  ASSERT_TRUE(strip.StopSpin(0));
  EXPECT_TRUE(strip.stopping());
  EXPECT_FALSE(strip.StopSpin(0)) << "already stopping";
  EXPECT_FALSE(strip.AllowStop());
  strip.Update(0.1f);
  EXPECT_EQ(strip.velocityStep(), VelocityStep::SpeedDownStart);
  // The stop phase lasts 0.5 s, so 0.1 s is a fifth of it: 4800 + 1000 * 1.8 * 0.2 = 5160.
  EXPECT_NEAR(strip.velocity(), 4800 + 1000 * (2 - 0.2) * 0.2, 1e-2);
  for (int i = 0; i < 4; ++i) strip.Update(0.1f);
  // Five steps of 0.1 s end right at the phase's 0.5 s, where rounding could fall either way; the
  // extra 0.01 s puts it beyond doubt.
  strip.Update(0.01f);
  EXPECT_NE(strip.velocityStep(), VelocityStep::SpeedDownStart);
  EXPECT_FLOAT_EQ(strip.velocity(), 5800);
}

TEST(SpinStripModelTest, RestartOnlyRetargetsAndUnknownTargetsAreRefused) {
  testsupport::QuietLog quiet;
  SpinStripModel strip = Reel();
  EXPECT_FALSE(strip.StopSpin(0)) << "not spinning";
  EXPECT_FALSE(strip.StartSpin(42, 0));
  EXPECT_FALSE(strip.spinning());
  ASSERT_TRUE(strip.StartSpin(5, 0));
  for (int i = 0; i < 3; ++i) strip.Update(0.1f);
  const float v = strip.velocity();
  // While the strip is spinning, StartSpin swaps the target and leaves phase and speed alone, so
  // the motion does not jump. A refused key leaves the former target in force.
  EXPECT_TRUE(strip.StartSpin(2, 0));
  EXPECT_EQ(strip.targetKey(), 2);
  EXPECT_EQ(strip.velocityStep(), VelocityStep::SpeedUpStart);
  EXPECT_FLOAT_EQ(strip.velocity(), v);
  EXPECT_FALSE(strip.StartSpin(-1, 0));
  EXPECT_EQ(strip.targetKey(), 2);
}

TEST(SpinStripModelTest, AtMostOneWrapPerStep) {
  std::vector<float> far(8);
  for (int i = 0; i < 8; ++i) far[i] = 1000 + i * kSize;  // every item past the wrap line
  SpinStripModel strip(SpinStripLayout::Reel(kSize), Keys(), far);
  std::vector<int> wrapped;
  strip.OnWrap = [&](int item) { wrapped.push_back(item); };
  // Even a frame of zero seconds runs the five sub-steps, and each wraps no more than the last
  // item in the list. So five of the eight items move, 7 first, although all eight lie past the
  // line.
  strip.Update(0.0f);
  EXPECT_EQ(wrapped, (std::vector<int>{7, 6, 5, 4, 3}));
  EXPECT_EQ(strip.Order(), (std::vector<int>{3, 4, 5, 6, 7, 0, 1, 2}));
  // Each wrapped item sits one size above the one that was first.
  for (int item : {3, 4, 5, 6, 7}) {
    const int next = strip.Order()[strip.ListIndexOf(item) + 1];
    // Item 7, for example, goes from 2260 to 1000 - 180 = 820, just above item 0; item 6 then
    // lands at 640.
    EXPECT_FLOAT_EQ(strip.Position(next) - strip.Position(item), kSize);
  }
}

struct SpinRun {
  double catchTime = -1;
  double finishTime = -1;
  int finishes = 0;
  // The infinities make the first sample after the catch replace both values.
  float maxTarget = -INFINITY;
  float minTargetAfterMax = INFINITY;
};

// Spins to `target`, orders the stop at `stopAt`, and runs until the strip
// has finished or maxSeconds passed.
SpinRun Spin(SpinStripModel& strip, int target, float dt, double stopAt = 1.0, double maxSeconds = 8) {
  SpinRun run;
  strip.OnFinish = [&] {
    ++run.finishes;
    run.finishTime = strip.Clock();
  };
  strip.StartSpin(target, 0);
  bool stopOrdered = false;
  int item = -1;
  // StartSpin takes a key but Position takes an item number, so the key is looked up once here.
  for (int i = 0; i < strip.ItemCount(); ++i) {
    if (strip.Key(i) == target) item = i;
  }
  while (strip.Clock() < maxSeconds && run.finishes == 0) {
    strip.Update(dt);
    // The small margin absorbs rounding in the summed clock. A refused order leaves stopOrdered
    // false and is tried again on the next frame.
    if (!stopOrdered && strip.Clock() >= stopAt - 1e-6 && strip.AllowStop()) stopOrdered = strip.StopSpin(0);
    // Idle marks the catch only after a stop order, since a strip that has not yet got going reads
    // Idle as well.
    if (run.catchTime < 0 && stopOrdered && strip.velocityStep() == VelocityStep::Idle) run.catchTime = strip.Clock();
    if (run.catchTime >= 0) {
      const float p = strip.Position(item);
      if (p > run.maxTarget) {
        run.maxTarget = p;
        // Each new highest point restarts the minimum, so the approach from above is forgotten and
        // what remains is the lowest point of the swing back.
        run.minTargetAfterMax = INFINITY;
      }
      run.minTargetAfterMax = std::min(run.minTargetAfterMax, p);
    }
  }
  return run;
}

TEST(SpinStripModelTest, CatchSettleAndFinish) {
  for (float dt : {1.0f / 60, 1.0f / 20}) {
    SpinStripModel strip = Reel();
    const SpinRun run = Spin(strip, 3, dt);
    ASSERT_EQ(run.finishes, 1) << dt;
    EXPECT_FALSE(strip.spinning());
    EXPECT_FALSE(strip.stopping());
    EXPECT_EQ(strip.velocityStep(), VelocityStep::Idle);
    EXPECT_NEAR(strip.Position(3), 0.5f * kSize, 1e-3) << dt;
    // Reported 0.76 s after the catch (both observed at frame ends).
    EXPECT_NEAR(run.finishTime - run.catchTime, 0.76, dt + 1e-6) << dt;
    // The swing: past the rest by 0.3 size, back 0.3 size short of it.
    EXPECT_LE(run.maxTarget, 0.8f * kSize + 1e-3);
    EXPECT_GE(run.maxTarget, 0.8f * kSize - 20);  // frame ends fall near, not on, the turn
    EXPECT_GE(run.minTargetAfterMax, 0.2f * kSize - 1e-3);
    EXPECT_LE(run.minTargetAfterMax, 0.2f * kSize + 8);
    // At rest, the stack is contiguous in list order and before the wrap line.
    for (int i = 0; i + 1 < 8; ++i) {
      EXPECT_NEAR(strip.Position(strip.Order()[i + 1]) - strip.Position(strip.Order()[i]), kSize, 1e-2);
    }
    EXPECT_LT(strip.Position(strip.Order().back()), 2 * kSize);
    // Nothing more happens at rest.
    const std::vector<int> order = strip.Order();
    for (int i = 0; i < 60; ++i) strip.Update(dt);
    EXPECT_EQ(strip.Order(), order);
    EXPECT_EQ(run.finishes, 1);
  }
}

TEST(SpinStripModelTest, TargetOffTheCatchIndexKeepsRunning) {
  SpinStripModel strip = Reel();
  strip.StartSpin(0, 0);
  // One second of frames completes the speed-up before the stop is ordered.
  for (int i = 0; i < 60; ++i) strip.Update(1.0f / 60);
  strip.StopSpin(0);
  // Through the stop phase and on at 5800 until item 0 is at list index 4.
  int runOutFrames = 0;
  while (strip.velocityStep() != VelocityStep::Idle) {
    if (strip.velocityStep() == VelocityStep::SpeedDownFinish) {
      ++runOutFrames;
      // This phase lasts only while the target is away from index 4; the sub-step that finds it
      // there ends the phase.
      EXPECT_NE(strip.ListIndexOf(0), 4);
      EXPECT_FLOAT_EQ(strip.velocity(), 5800);
    }
    strip.Update(1.0f / 60);
    ASSERT_LT(strip.Clock(), 5);
  }
  // A cycle is 8 * 180 / 5800 = 0.248 s, or just under 15 frames at 60 a second, which leaves a
  // frame to spare.
  EXPECT_LE(runOutFrames, 16) << "one cycle of the symbols at 5800 takes a quarter second";
}

TEST(SpinStripModelTest, StopBeforeTheStartStillEnds) {
  SpinStripModel strip = Reel();
  strip.StartSpin(2, 1.0f);
  ASSERT_TRUE(strip.StopSpin(0));
  // The strip is already spinning, so the StartSpin inside Spin merely retargets it. A stop time
  // of 100 lies beyond the 10 s limit, so the helper gives no order of its own and the finish must
  // come from the early one above.
  const SpinRun run = Spin(strip, 2, 1.0f / 60, 100, 10);
  EXPECT_EQ(run.finishes, 1);
  EXPECT_NEAR(strip.Position(2), 0.5f * kSize, 1e-3);
}

TEST(SpinStripModelTest, BadFrameTimesAreIgnored) {
  SpinStripModel strip = Reel();
  strip.StartSpin(2, 0);
  strip.Update(0.1f);
  const float p = strip.Position(0);
  strip.Update(-1.0f);
  // A NaN added to the clock or a position would stay there for good, so such a frame has to be
  // dropped whole.
  strip.Update(std::nanf(""));
  strip.Update(INFINITY);
  EXPECT_FLOAT_EQ(strip.Position(0), p);
  EXPECT_NEAR(strip.Clock(), 0.1, 1e-6);
}

}  // namespace
