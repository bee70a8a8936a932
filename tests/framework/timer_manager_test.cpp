// The frame timer: frame-exact firing at 60 and 20 frames a second, the
// pool behind handles, Dispose and owner cancellation.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "framework/loom.h"
#include "framework/timer_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {

using Tavel::TimerHandle;
using Tavel::TimerManager;

class TimerTest : public testsupport::EngineFixture {
 protected:
  TimerManager* tm() { return TimerManager::Instance(); }
};

// One row of the table below: a delay, a frame rate and the frame in which the timer has to fire.
struct FireCase {
  float delay;
  int fps;
  int frame;  // the frame (1 = the first after Start) in which it fires
  const char* why;
};

// GoogleTest finds this by name and prints a failing case as "0.8 s at 60 fps" instead of as raw
// bytes.
void PrintTo(const FireCase& c, std::ostream* os) { *os << c.delay << " s at " << c.fps << " fps"; }

class OnceTimerFrameTest : public TimerTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(OnceTimerFrameTest, FiresOnceInTheFrameAfterTheDelayRanOut) {
  const FireCase& c = GetParam();
  clock.SetFrameSeconds(1.0 / c.fps);
  int fired = 0;
  int64_t firedAt = -1;
  TimerHandle t = TimerManager::Once(c.delay, [&] { ++fired; firedAt = engine::Time::frameCount(); });
  t.Start();
  // Read after Start with no step in between, so the first step after it counts as frame 1.
  const int64_t start = engine::Time::frameCount();
  // Runs 30 frames past the expected one, so a second firing would show up in `fired`.
  clock.StepFrames(c.frame + 30);
  EXPECT_EQ(fired, 1) << c.why;
  EXPECT_EQ(firedAt - start, c.frame) << c.why;
  EXPECT_FALSE(t.IsRunning());
  EXPECT_FALSE(t.IsDispose());  // fired timers stay listed, stopped
  EXPECT_EQ(tm()->TimerCount(), 1u);
}

// Delays are float seconds less the float frame time, frame by frame, so
// rounding can leave a sliver that costs one more frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, OnceTimerFrameTest,
    ::testing::Values(FireCase{0.0f, 60, 1, "delay 0 fires at the first update"},
                      FireCase{0.0f, 20, 1, "delay 0 at 20 fps"},
                      FireCase{0.05f, 20, 2, "one frame of 0.05 uses it up exactly; fires in the next"},
                      FireCase{0.05f, 60, 4, "three frames leave -4e-9; fires in the fourth"},
                      FireCase{0.8f, 60, 50, "48 frames leave a float sliver above 0; the 49th ends it"},
                      FireCase{0.8f, 20, 17, "16 frames end it"},
                      FireCase{0.25f, 60, 17, "15 frames leave 0.0000001; the 16th ends it"},
                      FireCase{0.25f, 20, 7, "five frames leave a sliver; the sixth ends it"},
                      FireCase{2.0f, 60, 122, "two seconds"},
                      FireCase{2.0f, 20, 42, "two seconds at 20 fps"}));

// Being listed and running are separate states: Once puts the timer in the list, where it waits
// for any number of frames, and only Start lets its delay count.
TEST_F(TimerTest, TimerThatIsNotStartedNeverFires) {
  int fired = 0;
  TimerHandle t = TimerManager::Once(0, [&] { ++fired; });
  clock.StepFrames(5);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(tm()->TimerCount(), 1u);  // still listed, waiting for Start
  t.Start();
  clock.Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, SameDelaySameFrameFireTogetherTheLaterMadeFirst) {
  clock.SetFrameSeconds(1.0 / 20);
  std::vector<std::string> order;
  std::vector<int64_t> frames;
  auto a = TimerManager::Once(0.1f, [&] { order.push_back("a"); frames.push_back(engine::Time::frameCount()); });
  auto b = TimerManager::Once(0.1f, [&] { order.push_back("b"); frames.push_back(engine::Time::frameCount()); });
  a.Start();
  b.Start();
  clock.StepFrames(5);
  // Timers due in the same frame run from the newest to the oldest, so code must not rely on the
  // order in which it made them.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(TimerTest, TimerMadeInACallbackIsFirstUpdatedNextFrame) {
  std::vector<int64_t> log;
  auto outer = TimerManager::Once(0, [&] {
    log.push_back(engine::Time::frameCount());
    // The handle is a temporary and is gone after this statement, yet the timer still fires: the
    // manager keeps it alive, not the handle.
    TimerManager::Once(0, [&] { log.push_back(engine::Time::frameCount()); }).Start();
  });
  outer.Start();
  clock.StepFrames(3);
  ASSERT_EQ(log.size(), 2u);
  // With a delay of 0 the inner timer would fire in the same frame if the running walk took it in.
  EXPECT_EQ(log[1], log[0] + 1);
}

TEST_F(TimerTest, TimerDisposedInItsOwnCallbackIsPooledInThatFrame) {
  // Declared before the timer is made because the callback captures it by reference. It is filled
  // in by the time the first step runs the callback.
  TimerHandle t;
  int fired = 0;
  t = TimerManager::Once(0, [&] {
    ++fired;
    t.Dispose();
  });
  t.Start();
  clock.Step();
  EXPECT_EQ(fired, 1);
  // The one step that fired the timer also takes it off the list and pools it; no second step is
  // needed.
  EXPECT_EQ(tm()->TimerCount(), 0u);
  EXPECT_EQ(tm()->PooledCount<Tavel::Timer>(), 1);
  EXPECT_TRUE(t.IsDispose());
}

TEST_F(TimerTest, RecycledTimerIsNotRunningUntilStartedAndOldHandlesCannotTouchIt) {
  TimerHandle old = TimerManager::Once(5, [] {});
  old.Start();
  // Kept as a plain pointer to compare identity later, because `old` gives null once its use has
  // ended.
  Tavel::Timer* object = old.get();
  old.Dispose();
  clock.Step();  // dropped into the pool
  ASSERT_EQ(tm()->PooledCount<Tavel::Timer>(), 1);

  int fired = 0;
  TimerHandle fresh = TimerManager::Once(0, [&] { ++fired; });
  EXPECT_EQ(fresh.get(), object);  // the same object, a new use
  EXPECT_FALSE(fresh.IsRunning());
  EXPECT_FALSE(fresh.IsDispose());
  // The first use had been started. If that state survived recycling, this step would fire the new
  // timer with its delay of 0.
  clock.Step();
  EXPECT_EQ(fired, 0);
  // The old handle is stale: it neither starts nor disposes the new use.
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_TRUE(old.IsDispose());
  // `old` and `fresh` were made for the same object, so a handle has to tell its own use from a
  // later one. Here Start through the old handle must leave the new timer unstarted.
  old.Start();
  clock.Step();
  EXPECT_EQ(fired, 0);
  old.Dispose();
  EXPECT_FALSE(fresh.IsDispose());
  fresh.Start();
  clock.Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, PoolKeepsAtMostTenTimersOfAClass) {
  std::vector<TimerHandle> handles;
  // Twelve timers of one class and one of another: the limit is counted for each class, so the
  // pools end up with 10 and 1 and two timers are let go.
  for (int i = 0; i < 12; ++i) handles.push_back(TimerManager::Once(1, [] {}));
  handles.push_back(TimerManager::Repeat(0, 1, 0, nullptr, nullptr));
  for (auto& h : handles) h.Dispose();
  clock.Step();
  EXPECT_EQ(tm()->TimerCount(), 0u);
  EXPECT_EQ(tm()->PooledCount<Tavel::Timer>(), 10);
  EXPECT_EQ(tm()->PooledCount<Tavel::RepeatTimer>(), 1);
  // Asking a handle is allowed even when its timer was not kept, so a handle may outlive the
  // object it was made for.
  for (auto& h : handles) EXPECT_EQ(h.get(), nullptr);  // dropped ones too
}

TEST_F(TimerTest, DisposeCancelsEveryPendingTimerForGood) {
  int fired = 0;
  TimerHandle home = TimerManager::Once(0.5f, [&] { ++fired; });
  TimerHandle dialog = TimerManager::Once(1.0f, [&] { ++fired; });
  home.Start();
  dialog.Start();
  // Puts one timer into the pool first, so that the checks below show Dispose emptying the pool as
  // well as the list.
  TimerHandle pooled = TimerManager::Once(0, [] {});
  pooled.Dispose();
  clock.Step();
  ASSERT_EQ(tm()->PooledCount<Tavel::Timer>(), 1);

  tm()->Dispose();
  EXPECT_EQ(tm()->TimerCount(), 0u);
  EXPECT_EQ(tm()->PooledCount<Tavel::Timer>(), 0);
  // A handle kept from before the reset must not bring its timer back, even with an explicit
  // Start.
  home.Start();  // started again: still never fires
  clock.Advance(3);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(home.IsDispose());
  // The next timer is a new object.
  TimerHandle next = TimerManager::Once(0, [&] { ++fired; });
  EXPECT_NE(next.get(), home.get());
  next.Start();
  clock.Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DisposeFromInsideACallbackStopsTheRestOfTheWalk) {
  std::vector<std::string> log;
  // The newest timer runs first, so this one comes later in the walk although it was made earlier.
  // It is started and due in the same frame, and only the Dispose in the other callback keeps it
  // from firing.
  TimerHandle later = TimerManager::Once(0, [&] { log.push_back("earlier-made"); });
  TimerHandle exit = TimerManager::Once(0, [&] {
    log.push_back("exit");
    TimerManager::Instance()->Dispose();
    // The next page's timer, made after the reset, survives it.
    TimerManager::Once(0, [&] { log.push_back("next page"); }).Start();
  });
  later.Start();
  exit.Start();
  clock.Step();
  // The timer made after the reset is missing too: it is listed, but its first update comes with
  // the next step.
  EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
  EXPECT_EQ(tm()->TimerCount(), 1u);
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"exit", "next page"}));
}

TEST_F(TimerTest, CancelOwnerStopsOnlyThatOwnersTimers) {
  int page = 0, home = 0;
  // Only the addresses are used as keys; the values are never read by the timers.
  int pageOwner = 0, homeOwner = 0;  // any address names an owner
  TimerManager::Once(0.1f, [&] { ++page; }, false, &pageOwner).Start();
  TimerManager::Repeat(0, 0.1f, 0, [&](float) { ++page; }, nullptr, false, &pageOwner).Start();
  TimerManager::Once(0.1f, [&] { ++home; }, false, &homeOwner).Start();
  TimerManager::Once(0.1f, [&] { ++home; }).Start();
  // Called before any frame has passed, so none of the page's timers can have fired yet.
  TimerManager::CancelOwner(&pageOwner);
  clock.Advance(1);
  EXPECT_EQ(page, 0);
  // One call from the other owner's timer and one from the timer made without an owner, which
  // cancelling leaves alone.
  EXPECT_EQ(home, 2);
  // One timer of each class went to the pool, the two of the cancelled owner. The two that fired
  // are stopped but stay listed.
  EXPECT_EQ(tm()->PooledCount<Tavel::Timer>(), 1);
  EXPECT_EQ(tm()->PooledCount<Tavel::RepeatTimer>(), 1);
}

TEST_F(TimerTest, IgnoreScaleCountsRealTime) {
  // At scale 0 game time stands still, so only the timer made with ignoreScale, the third
  // argument, can use up its 0.5 s.
  engine::Time::SetTimeScale(0);
  int scaled = 0, real = 0;
  TimerManager::Once(0.5f, [&] { ++scaled; }).Start();
  TimerHandle r = TimerManager::Once(0.5f, [&] { ++real; }, true);
  EXPECT_TRUE(r.ignoreScale());
  r.Start();
  clock.Advance(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(TimerTest, RepeatTimerCallsAtFirstAndEachIntervalThenCompletes) {
  clock.SetFrameSeconds(1.0 / 20);
  std::vector<std::pair<int64_t, float>> calls;
  int64_t doneAt = -1;
  TimerHandle t = TimerManager::Repeat(
      0, 0.1f, 0.3f, [&](float total) { calls.emplace_back(engine::Time::frameCount(), total); },
      [&] { doneAt = engine::Time::frameCount(); });
  t.Start();
  clock.StepFrames(10);
  // Frames 1, 2, 4, 6: the first operate, then every 0.1 s with the excess
  // dropped; complete in frame 6 once 0.3 s were counted.
  std::vector<int64_t> frames;
  for (auto& c : calls) frames.push_back(c.first);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 4, 6}));
  // The callback gets the total counted so far, this frame included: 0.05 in frame 1 and 6 x 0.05
  // = 0.3 in frame 6.
  EXPECT_FLOAT_EQ(calls[0].second, 0.05f);
  EXPECT_FLOAT_EQ(calls[3].second, 0.3f);
  // The last interval call and the completion fall in the same frame.
  EXPECT_EQ(doneAt, 6);
  EXPECT_FALSE(t.IsRunning());
}

TEST_F(TimerTest, EndlessRepeatTimerRunsUntilDisposed) {
  clock.SetFrameSeconds(1.0 / 60);
  int calls = 0;
  TimerHandle t = TimerManager::Repeat(0.5f, 1.0f, 0, [&](float) { ++calls; }, nullptr);
  t.Start();
  clock.Advance(10.6);
  // Calls are due at 0.5, 1.5 and so on up to 9.5, which makes 10. The eleventh is due at 10.5,
  // and since dropped excess and rounding can push it past 10.6, both counts pass.
  EXPECT_GE(calls, 10);
  EXPECT_LE(calls, 11);
  t.Dispose();
  int before = calls;
  clock.Advance(3);
  EXPECT_EQ(calls, before);
}

TEST_F(TimerTest, FoolishTimerIsNotSpedUpByAFasterGameButIsSlowedDown) {
  clock.SetFrameSeconds(1.0 / 20);
  // Makes a timer of its own for each scale, runs it for 20 frames of 0.05 s, one real second, and
  // disposes it so that the runs do not mix.
  auto totalAfter = [&](float scale) {
    engine::Time::SetTimeScale(scale);
    float total = 0;
    TimerHandle t = TimerManager::Foolish(0, 100, 0, [&](float s) { total = s; }, nullptr);
    t.Start();
    // The first operate reports; 100 s interval means no more reports, so
    // read the count through TotalSeconds instead.
    clock.StepFrames(20);
    // The handle gives the base type. The cast holds only for timers made by Foolish or Repeat,
    // not for one from Once.
    auto* timer = static_cast<Tavel::RepeatTimer*>(t.get());
    float counted = timer->TotalSeconds();
    t.Dispose();
    return counted;
  };
  EXPECT_NEAR(totalAfter(1), 1.0f, 1e-4);
  // Three game seconds pass in these frames, but the timer counts the one real second. At 0.5
  // below it follows the game instead and counts half a second.
  EXPECT_NEAR(totalAfter(3), 1.0f, 1e-4);    // not sped up
  EXPECT_NEAR(totalAfter(0.5f), 0.5f, 1e-4); // slowed down
  // A plain repeat timer is sped up.
  engine::Time::SetTimeScale(3);
  TimerHandle r = TimerManager::Repeat(0, 100, 0, nullptr, nullptr);
  r.Start();
  clock.StepFrames(20);
  // 20 x 0.05 x 3 = 3.0 s, the full game time.
  EXPECT_NEAR(static_cast<Tavel::RepeatTimer*>(r.get())->TotalSeconds(), 3.0f, 1e-3);
}

TEST_F(TimerTest, TimersRunBeforeTheMainThreadQueueAndSceneBehaviours) {
  std::vector<std::string> order;
  struct Scene : engine::Behaviour {
    std::vector<std::string>* order;
    void Update() override { order->push_back("scene"); }
  };
  // Made first, so only the execution order can put the timers ahead.
  engine::GameObject::Create("main")->AddComponent<Scene>()->order = &order;
  Tavel::Loom::Current();
  Tavel::Loom::QueueOnMainThread([&] { order.push_back("queue"); });
  TimerManager::Once(0, [&] { order.push_back("timer"); }).Start();
  // All three are due in this single step: the timer has a delay of 0, the queue already holds its
  // entry and the behaviour is updated each frame.
  clock.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "queue", "scene"}));
}

}  // namespace
