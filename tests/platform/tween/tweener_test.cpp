/*
 * Follows single tweens through their whole life by counting frames: creation, delay, start,
 * steps, loops, completion and the ways to kill them. Most tests drive a Prop, whose write counter
 * shows whether a tween touched its value at all, not only what the value ended as. Nothing moves
 * until the fixture calls Manager::Update, so values can be set between creation and start, or
 * between two runs. The manager's list of live tweens is shared by all tests, and the fixture
 * clears it before and after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace tween::testing {
namespace {

struct StepCase {
  float duration;
  float dt;
};

class TweenerEnd : public TweenTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TweenerEnd, ReachesEndValueAndCompletesOnceAtItsDuration) {
  const auto [duration, dt] = GetParam();
  // The float quotient can land just beside a whole number, so it is rounded, not truncated: 0.3 /
  // (1/60) must give 18 frames, never 17.
  const int frames = static_cast<int>(std::lround(duration / dt));
  Prop p;
  p.value = 10;
  int completions = 0;
  auto t = p.To(110, duration);
  t->SetEase(Ease::Linear).OnComplete([&] { ++completions; });

  // Stops one frame short of the end. With a duration of 0.25 and steps of 1/20 that is 4 of 5
  // frames, so the value is 10 + 100 * 4 / 5 = 90.
  Frames(frames - 1, dt);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(p.value, 110);
  EXPECT_NEAR(p.value, 10 + 100 * (frames - 1) / static_cast<float>(frames), 1e-3);
  EXPECT_TRUE(t->IsActive());

  // The summed float steps may differ slightly from the duration, yet the end has to fall on this
  // very frame, with the exact end value and not one close to it.
  Frames(1, dt);
  EXPECT_EQ(p.value, 110);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_FALSE(t->IsActive());

  const int writes = p.writes;
  Frames(10, dt);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(p.writes, writes);  // a finished tween leaves its target alone
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

// Each duration is a whole number of frames at its step, from 3 (0.15 at 1/20) to 60 (1 at 1/60).
// A new case must keep to that, or the counts in the test no longer fit.
INSTANTIATE_TEST_SUITE_P(FrameSteps, TweenerEnd,
                         ::testing::Values(StepCase{1.0f, 1 / 60.0f}, StepCase{1.0f, 1 / 20.0f},
                                           StepCase{0.25f, 1 / 60.0f}, StepCase{0.25f, 1 / 20.0f},
                                           StepCase{0.3f, 1 / 60.0f}, StepCase{0.3f, 1 / 20.0f},
                                           StepCase{0.5f, 1 / 60.0f}, StepCase{0.15f, 1 / 20.0f}));

TEST_F(TweenTest, NewTweenWaitsForTheNextUpdateAndUsesTheDefaultEase) {
  Prop p;
  auto t = p.To(1, 1);
  EXPECT_EQ(p.writes, 0);
  EXPECT_EQ(t->GetEase(), kDefaultEase);
  Run(0.5);
  EXPECT_NEAR(p.value, Evaluate(kDefaultEase, 0.5), 1e-4);
}

TEST_F(TweenTest, DelayHoldsTheStartAndAddsToTheEnd) {
  Prop p;
  int completions = 0;
  auto t = p.To(1, 0.5f);
  t->SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { ++completions; });
  // 12 frames of the 15 that the delay takes, so neither the setter nor the start may have run.
  Run(0.2);
  EXPECT_EQ(p.writes, 0);
  EXPECT_FALSE(t->HasStarted());
  // Now at 0.5 s, which is 0.25 s into a tween of 0.5 s: half way.
  Run(0.3);
  EXPECT_TRUE(t->HasStarted());
  EXPECT_NEAR(p.value, 0.5f, 1e-4);
  Run(0.25);
  EXPECT_EQ(p.value, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(t->TotalDuration()), 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
  Prop p;
  p.value = 0;
  auto t = p.To(100, 1);
  t->SetEase(Ease::Linear).SetDelay(0.5f);
  p.value = 50;  // moved after the tween was made
  Run(0.25);
  p.value = 60;  // and again during the delay
  // Brings the clock to the end of the delay, where the start value is taken. The next half second
  // is then the first half of the tween: 60 + (100 - 60) * 0.5 = 80.
  Run(0.25);
  Run(0.5);
  EXPECT_NEAR(p.value, 80, 1e-3);  // half way from 60
  EXPECT_EQ(t->StartValue().x, 60);
}

TEST_F(TweenTest, ValueTweenHandsEveryStepToItsCallback) {
  std::vector<float> seen;
  auto t = Value(100, 300, 0.5f, [&](float v) { seen.push_back(v); });
  t->SetEase(Ease::Linear);
  // Ten frames of 1/20 s, each worth 20: the first call gets 120 and the last exactly 300. The
  // start value 100 itself is not handed out.
  Run(0.5, 1 / 20.0f);
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_NEAR(seen.front(), 120, 1e-3);
  EXPECT_EQ(seen.back(), 300);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

TEST_F(TweenTest, PairTweenMovesBothAxes) {
  Vec2 pos{10, 20};
  auto t = To([&] { return pos; }, [&](Vec2 v) { pos = v; }, Vec2{110, -80}, 1);
  t->SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(pos.x, 60, 1e-3);
  EXPECT_NEAR(pos.y, -30, 1e-3);
  Run(0.5);
  EXPECT_EQ(pos, (Vec2{110, -80}));
}

TEST_F(TweenTest, OnStartAndOnUpdateFire) {
  Prop p;
  int starts = 0, updates = 0;
  auto t = p.To(1, 0.1f);
  t->SetDelay(0.05f).OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; });
  Run(0.04, 1 / 100.0f);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  // 15 frames in all: 5 for the delay and 10 for the tween. At least 10 updates are asked for, not
  // exactly 10, as the frame on the edge of the delay may or may not count as a step.
  Run(0.11, 1 / 100.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(updates, p.writes);
  EXPECT_GE(updates, 10);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, RestartLoopsRunTheCountAndCompleteAfterTheLast) {
  Prop p;
  int completions = 0;
  auto t = p.To(10, 0.5f);
  t->SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
  // 0.75 s is one and a half loops. The next check, at 1.25 s, is two and a half, so the value is
  // 5 again; at 1.5 s the third loop ends and the value stays at 10 instead of going back to 0.
  Run(0.75);
  EXPECT_NEAR(p.value, 5, 1e-3);  // half way through the second run
  Run(0.5);
  EXPECT_NEAR(p.value, 5, 1e-3);
  EXPECT_EQ(completions, 0);
  Run(0.25);
  EXPECT_EQ(p.value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, YoyoLoopsComeBack) {
  Prop p;
  auto t = p.To(10, 0.5f);
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Run(0.5);
  EXPECT_NEAR(p.value, 10, 1e-3);
  Run(0.25);
  EXPECT_NEAR(p.value, 5, 1e-3);
  // The second loop runs backwards, so a completed yoyo with an even count rests on its start
  // value, 0, and not on the end value passed in.
  Run(0.25);
  EXPECT_EQ(p.value, 0);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Prop p;
  int completions = 0;
  auto t = p.To(10, 0.2f);
  t->SetLoops(kInfiniteLoops, LoopType::Yoyo).OnComplete([&] { ++completions; });
  // 30 s is 150 loops of 0.2 s, none of which may count as a completion.
  Run(30);
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(std::isinf(t->TotalDuration()));
  t->Kill();
  const int writes = p.writes;
  Run(1);
  EXPECT_EQ(p.writes, writes);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteOfAnEndlessTweenEndsItsCurrentLoop) {
  Prop p;
  int completions = 0;
  auto t = p.To(10, 1);
  t->SetEase(Ease::Linear).SetLoops(kInfiniteLoops).OnComplete([&] { ++completions; });
  // Half way through the third loop, at 5. An endless tween has no last loop to jump to, so
  // completing it means the end of the loop it is in, and the callback still runs once.
  Run(2.5);
  t->Kill(true);
  EXPECT_EQ(p.value, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillWithoutCompleteLeavesTheValueWhereItIs) {
  Prop p;
  int completions = 0;
  auto t = p.To(10, 1);
  t->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Run(0.5);
  t->Kill();
  EXPECT_NEAR(p.value, 5, 1e-3);
  Run(1);
  EXPECT_NEAR(p.value, 5, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t->IsComplete());
  t->Kill(true);  // already dead: nothing
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndOnce) {
  Prop p;
  p.value = 3;
  int completions = 0;
  auto t = p.To(10, 1);
  t->SetDelay(5).OnComplete([&] { ++completions; });
  Run(0.5);
  p.value = 4;
  t->Kill(true);  // before it started: the start is read now
  EXPECT_EQ(p.value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(t->StartValue().x, 4);
  t->Kill(true);
  // Six seconds cover the delay of 5 and the duration of 1, so a tween that was still live would
  // complete a second time here.
  Run(6);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  int a = 0, b = 0;
  Prop pa, pb;
  // a and b serve only as addresses to match on. The second tween on &a is still in its delay when
  // the kill comes and is counted all the same, hence 2.
  pa.To(1, 1)->SetTarget(&a);
  pa.To(1, 1)->SetTarget(&a).SetDelay(0.5f);
  pb.To(1, 1)->SetTarget(&b);
  Run(0.25);
  EXPECT_TRUE(Manager::IsTweening(&a));
  EXPECT_EQ(Manager::KillTarget(&a), 2);
  EXPECT_FALSE(Manager::IsTweening(&a));
  EXPECT_TRUE(Manager::IsTweening(&b));
  const float held = pa.value;
  Run(1);
  EXPECT_EQ(pa.value, held);
  EXPECT_EQ(pb.value, 1);
  EXPECT_EQ(Manager::KillTarget(&a), 0);
  EXPECT_EQ(Manager::KillTarget(nullptr), 0);
}

TEST_F(TweenTest, KillByTargetWithCompleteFinishesThem) {
  int key = 0;
  Prop p;
  int completions = 0;
  p.To(7, 1)->SetTarget(&key).OnComplete([&] { ++completions; });
  Run(0.1);
  EXPECT_EQ(Manager::KillTarget(&key, true), 1);
  EXPECT_EQ(p.value, 7);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByOwner) {
  const uint64_t window = NewOwnerId();
  const uint64_t other = NewOwnerId();
  EXPECT_NE(window, other);
  EXPECT_NE(window, 0u);
  Prop p, q;
  int completions = 0;
  p.To(1, 1)->SetOwner(window).OnComplete([&] { ++completions; });
  q.To(1, 1)->SetOwner(other);
  Run(0.5);
  // Killing by owner does not complete: the value stays short of 1 and the callback stays silent,
  // while the other owner's tween runs on.
  EXPECT_EQ(Manager::KillOwner(window), 1);
  Run(1);
  EXPECT_LT(p.value, 1);
  EXPECT_EQ(q.value, 1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileScaledOnesFreeze) {
  Prop scaled, unscaled;
  scaled.To(1, 0.5f);
  auto u = unscaled.To(1, 0.5f);
  u->SetUnscaled();
  // Game time scale 0: no scaled time passes, real time does.
  scaled.value = 0.25f;
  // The first argument is scaled time, the second real time. 30 frames of 1/60 s give the unscaled
  // tween its full 0.5 s, and the scaled one nothing.
  for (int i = 0; i < 30; ++i) Manager::Update(0, 1 / 60.0f);
  EXPECT_EQ(scaled.value, 0.25f);
  EXPECT_LE(scaled.writes, 1);  // its start, shown once
  EXPECT_EQ(unscaled.value, 1);
  EXPECT_TRUE(u->IsComplete());
}

TEST_F(TweenTest, OwnTimeScaleSpeedsUpOrHolds) {
  Prop fast, held;
  // At scale 2 the tween gets through its 1 s in 0.5 s. Scale 0 holds a tween without ending it,
  // so once set to 1 it goes on from where it stood and is half way 0.5 s later.
  fast.To(1, 1)->SetTimeScale(2);
  auto h = held.To(1, 1);
  h->SetEase(Ease::Linear).SetTimeScale(0);
  Run(0.5);
  EXPECT_EQ(fast.value, 1);
  EXPECT_EQ(held.value, 0);
  h->SetTimeScale(1);
  Run(0.5);
  EXPECT_NEAR(held.value, 0.5, 1e-3);
}

TEST_F(TweenTest, PauseKeepsThePlace) {
  Prop p;
  auto t = p.To(1, 1);
  t->SetEase(Ease::Linear);
  Run(0.25);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  Run(1);
  EXPECT_NEAR(p.value, 0.25, 1e-3);
  t->Play();
  Run(0.25);
  EXPECT_NEAR(p.value, 0.5, 1e-3);
}

TEST_F(TweenTest, GoneTargetStopsTheTweenSilently) {
  auto owner = std::make_shared<int>(0);
  auto value = std::make_unique<float>(0.0f);
  float* raw = value.get();
  int completions = 0;
  auto t = To([raw] { return *raw; }, [raw](float v) { *raw = v; }, 1, 1);
  // The link watches owner, which is separate from the float being written. Both are dropped
  // before the next update, so the link has to be checked before the getter or setter is called.
  t->SetLink(owner).OnComplete([&] { ++completions; });
  Run(0.5);
  EXPECT_GT(*raw, 0);
  owner.reset();
  value.reset();  // the setter would now write into freed memory
  Run(1);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AliveCheckOfTheCallersOwn) {
  bool alive = true;
  Prop p;
  auto t = p.To(1, 1);
  // The check captures a local by reference, so that local has to outlive the tween.
  t->SetAliveCheck([&] { return alive; });
  Run(0.25);
  alive = false;
  const int writes = p.writes;
  Run(0.25);
  EXPECT_EQ(p.writes, writes);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, TweensMadeInACallbackFirstAdvanceNextFrame) {
  Prop a, b;
  std::shared_ptr<Tweener> second;
  a.To(1, 0.1f)->OnComplete([&] { second = b.To(1, 0.1f); });
  // Two frames: the first tween completes in the second one and makes the new tween while that
  // update is still running. The new one must not be stepped in the same update, so its write
  // count stays 0 until the next frame.
  Run(0.1, 1 / 20.0f);
  ASSERT_TRUE(second);
  EXPECT_EQ(b.writes, 0);
  EXPECT_EQ(Manager::ActiveCount(), 1);
  Frames(1, 1 / 20.0f);
  EXPECT_EQ(b.writes, 1);
}

TEST_F(TweenTest, CallbackMayKillItselfAndOthers) {
  Prop a, b, c;
  std::shared_ptr<Tweener> tb, tc;
  auto ta = a.To(1, 1);
  tb = b.To(1, 1);
  tc = c.To(1, 1);
  int updates = 0;
  // The callback captures the handles by reference, which lets it use tb and tc and drop tb. It
  // changes the set of live tweens while the manager is walking through it.
  ta->OnUpdate([&] {
    ++updates;
    ta->Kill();   // itself, while its own callback runs
    tc->Kill(true);  // a later one, with completing
    tb.reset();   // dropping a handle changes nothing
  });
  Frames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_EQ(c.value, 1);
  Run(1);
  EXPECT_EQ(b.value, 1);  // the engine kept it running
  EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, ACallbackCapturingItsOwnTweenDoesNotLeak) {
  auto token = std::make_shared<int>(1);
  std::weak_ptr<int> watch = token;
  Prop p;
  {
    auto t = p.To(1, 0.1f);
    // The callback holds a handle to the tween that holds the callback, a cycle that reference
    // counts alone never free. The token is captured along with it as a probe: it can only expire
    // if the engine lets go of the callbacks once the tween has finished.
    t->OnComplete([t, token] { (void)t; });
  }
  token.reset();
  EXPECT_FALSE(watch.expired());
  Run(0.2);
  EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTest, ClearDropsEverythingWithoutCallbacks) {
  Prop p;
  int completions = 0;
  p.To(1, 1)->OnComplete([&] { ++completions; });
  NewSequence()->AppendCallback([&] { ++completions; });
  // Clear is not a kill with completing: neither the tween nor the sequence's callback may fire
  // afterwards, and the value is never written.
  Manager::Clear();
  Run(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(p.writes, 0);
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

TEST_F(TweenTest, BadInputIsSafe) {
  Prop p;
  auto zero = p.To(5, 0);  // zero duration: the end at once
  auto nan = To([] { return 0.0f; }, nullptr, 1, std::nanf(""));
  auto endless = p.To(5, 0);
  endless->SetLoops(kInfiniteLoops);
  zero->SetDelay(-1);
  // Time running backwards on one clock and NaN on the other. A loop of zero length could repeat
  // for ever inside one frame, so the endless tween must already be over after this single update.
  Manager::Update(-1, std::nan(""));
  EXPECT_FALSE(endless->IsActive());
  Frames(1);
  EXPECT_EQ(p.value, 5);
  EXPECT_FALSE(zero->IsActive());
  EXPECT_FALSE(nan->IsActive());
  EXPECT_FALSE(endless->IsActive());  // an endless tween of nothing runs once
}

}  // namespace
}  // namespace tween::testing
