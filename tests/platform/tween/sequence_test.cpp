/*
 * Builds timelines of tweens, intervals and callbacks, moves them on in fixed steps and checks
 * values, firing order and how often callbacks ran. A sequence is put together before its first
 * update, since one that has finished takes no more pieces, and a tween must not have started when
 * it is added. From then on only the sequence is driven and it drives its pieces. Prop holds a
 * driven value and counts the writes to it, which tells a tween that has not touched its target
 * from one that wrote the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tween_fixture.h"

namespace tween::testing {
namespace {

// What fired, in which frame.
struct Journal {
  int frame = 0;
  std::vector<std::pair<int, std::string>> events;
  // The text is copied into the callback, but the frame is read when it fires. It holds a pointer
  // to this journal, which must therefore stay where it is while callbacks can run.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.emplace_back(frame, what); };
  }
};

class SequenceOrder : public TweenTest, public ::testing::WithParamInterface<float> {};

TEST_P(SequenceOrder, PiecesRunAtTheirPlaces) {
  const float dt = GetParam();
  // The frame that reaches time t, e.g. 0.25 s is frame 15 at 1/60 and frame 5 at 1/20. Rounding
  // absorbs the float error of the division; the lower limit of 1 is there because time zero is
  // handled in the first update.
  const auto frameAt = [dt](double t) { return std::max(1, static_cast<int>(std::lround(t / dt))); };
  Journal j;
  Prop a, b, c, d;
  c.value = -1;
  auto seq = NewSequence();
  auto ta = a.To(10, 0.5f);
  ta->SetEase(Ease::Linear).OnStart(j.Note("A start")).OnComplete(j.Note("A end"));
  auto tb = b.To(1, 0.25f);
  tb->OnStart(j.Note("B start")).OnComplete(j.Note("B end"));
  // C drives the same value as A after A: it starts from A's end.
  auto tc = To([&] { return a.value; }, [&](float v) { a.value = v; }, 20, 0.5f);
  tc->SetEase(Ease::Linear).OnStart(j.Note("C start")).OnComplete(j.Note("C end"));
  auto td = d.To(1, 0.1f);
  td->OnStart(j.Note("D start")).OnComplete(j.Note("D end"));

  // The timeline: A 0 to 0.5 with B 0 to 0.25 beside it, cb1 at 0.5, a gap to 0.75, C 0.75 to
  // 1.25. D is placed at 0.1 to 0.2 and cb2 at 0.6 without moving the others.
  seq->Append(ta)
      .Join(tb)
      .AppendCallback(j.Note("cb1"))
      .AppendInterval(0.25f)
      .Append(tc)
      .Insert(0.1f, td)
      .InsertCallback(0.6f, j.Note("cb2"))
      .OnComplete(j.Note("seq end"));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
  // A, B, cb1, C, D and cb2; the interval adds time but is no piece.
  EXPECT_EQ(seq->PieceCount(), 6);
  EXPECT_TRUE(ta->IsNested());
  EXPECT_EQ(Manager::ActiveCount(), 1);  // only the sequence runs at top level

  float halfway = 0;
  const int total = frameAt(1.25);
  // The five frames past the end would show anything that fires late or twice.
  for (j.frame = 1; j.frame <= total + 5; ++j.frame) {
    Manager::Update(dt, dt);
    // At 1.0 C is half way from A's end, 10, to 20.
    if (j.frame == frameAt(1.0)) halfway = a.value;
  }
  // Events of one frame are compared in order too: A ends before cb1 at 0.5, and C ends before the
  // sequence does.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "A start"},           {1, "B start"},          {frameAt(0.1), "D start"},
      {frameAt(0.2), "D end"},  {frameAt(0.25), "B end"}, {frameAt(0.5), "A end"},
      {frameAt(0.5), "cb1"},    {frameAt(0.6), "cb2"},    {frameAt(0.75), "C start"},
      {frameAt(1.25), "C end"}, {frameAt(1.25), "seq end"},
  };
  EXPECT_EQ(j.events, expected);
  EXPECT_NEAR(halfway, 15, 1e-3);
  EXPECT_EQ(a.value, 20);
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(d.value, 1);
  EXPECT_TRUE(seq->IsComplete());
}

// All the times above are whole numbers of frames at both steps, so the expected frames are exact.
INSTANTIATE_TEST_SUITE_P(FrameSteps, SequenceOrder, ::testing::Values(1 / 60.0f, 1 / 20.0f));

TEST_F(TweenTest, JoinAfterAnIntervalJoinsTheLastPiece) {
  Prop a, b;
  auto seq = NewSequence();
  seq->Append(a.To(1, 0.5f)).AppendInterval(1).Join(b.To(1, 0.2f));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);  // b runs with a, the interval stays
  // Long enough for b only if it started at 0; from the start of the interval, 0.5, it would not
  // have been written yet.
  Run(0.2);
  EXPECT_EQ(b.value, 1);
}

TEST_F(TweenTest, SequenceReadsStartValuesWhenItGetsThere) {
  Prop p;
  auto seq = NewSequence();
  auto t = p.To(10, 0.5f);
  t->SetEase(Ease::Linear);
  seq->AppendInterval(0.5f).Append(t);
  Run(0.25);
  p.value = 5;  // moved before the tween's turn
  Run(0.5);
  // At 0.75 the tween is half way from 5 to 10. A start value read when the tween was made, 0,
  // would give 5 here.
  EXPECT_NEAR(p.value, 7.5, 1e-3);
  Run(0.25);
  EXPECT_EQ(p.value, 10);
}

TEST_F(TweenTest, SequenceTimeScaleSpeedsUpHoldsAndResumes) {
  Prop p;
  int done = 0;
  auto seq = NewSequence();
  auto t = p.To(1, 1);
  t->SetEase(Ease::Linear);
  seq->Append(t).OnComplete([&] { ++done; });
  seq->SetTimeScale(2);
  // 0.25 s at double speed is half of the one-second tween.
  Run(0.25);
  EXPECT_NEAR(p.value, 0.5, 1e-3);
  seq->SetTimeScale(0);  // e.g. held while another screen shows
  Run(3);
  EXPECT_NEAR(p.value, 0.5, 1e-3);
  seq->SetTimeScale(1);
  Run(0.5);
  EXPECT_EQ(p.value, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UnscaledSequenceRunsAtGameTimeScaleZero) {
  Prop a, b;
  auto unscaled = NewSequence();
  unscaled->Append(a.To(1, 0.5f)).SetUnscaled();
  auto scaled = NewSequence();
  scaled->Append(b.To(1, 0.5f));
  // The first argument is the scaled step, the second the unscaled one, so 30 frames give 0.5 s to
  // the unscaled sequence and nothing to the other.
  for (int i = 0; i < 30; ++i) Manager::Update(0, 1 / 60.0f);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.value, 0);
  EXPECT_TRUE(unscaled->IsComplete());
  EXPECT_TRUE(scaled->IsActive());
}

TEST_F(TweenTest, EaseOverTheWholeSequence) {
  Prop p;
  int frameOfCallback = 0, frame = 0;
  auto seq = NewSequence();
  auto t = p.To(-100, 1);
  t->SetEase(Ease::Linear);
  seq->Append(t).InsertCallback(0.5f, [&] { frameOfCallback = frame; }).SetEase(Ease::InSine);
  // The counter lives outside the loop because the callback reads it; the second loop goes on from
  // frame 31.
  for (frame = 1; frame <= 30; ++frame) Manager::Update(1 / 60.0f, 1 / 60.0f);
  // The sequence's ease bends the time its pieces see: at half time InSine gives about 0.293, so
  // the linear tween stands near -29.3.
  EXPECT_NEAR(p.value, -100 * Evaluate(Ease::InSine, 0.5), 1e-2);
  for (; frame <= 60; ++frame) Manager::Update(1 / 60.0f, 1 / 60.0f);
  EXPECT_EQ(p.value, -100);
  // InSine reaches half of the timeline at two thirds of the time.
  EXPECT_EQ(frameOfCallback, 40);
}

TEST_F(TweenTest, BouncingEaseRunsTheTimelineBackAndForth) {
  // Five steps of one value: whichever way the eased time moves, the value
  // is the one its timeline gives at that time.
  Prop y;
  auto seq = NewSequence();
  for (int k = 1; k <= 5; ++k) {
    auto step = y.To(10.0f * static_cast<float>(k), 0.2f);
    step->SetEase(Ease::Linear);
    seq->Append(step);
  }
  seq->SetEase(Ease::OutBounce);
  bool wentBack = false;
  float last = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    Manager::Update(1 / 60.0f, 1 / 60.0f);
    const double t = frame / 60.0;
    // The steps fill one second and rise by 10 each, so eased time t stands for 50 * t. At 0.5
    // OutBounce gives 0.765625, so the value is 38.28, inside the fourth step. When the time falls
    // back over a border, the later step must give the value back to the one before it.
    ASSERT_NEAR(y.value, 50 * Evaluate(Ease::OutBounce, t), 1e-2) << "frame " << frame;
    wentBack = wentBack || y.value < last;
    last = y.value;
  }
  EXPECT_TRUE(wentBack);
  EXPECT_EQ(y.value, 50);
}

TEST_F(TweenTest, NestedCallbacksFireInEveryLoopOfTheirParent) {
  Prop p;
  int calls = 0, ends = 0;
  auto outer = NewSequence();
  auto inner = NewSequence();
  auto t = p.To(1, 0.1f);
  t->OnComplete([&] { ++ends; });
  inner->AppendCallback([&] { ++calls; }).Append(t);
  // A loop lasts 0.1 + 0.1 = 0.2 s, three take 0.6. The inner callback sits at time zero of the
  // loop, so it has to fire again at each restart.
  outer->Append(inner).AppendInterval(0.1f).SetLoops(3);
  Run(0.65, 1 / 20.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(outer->IsComplete());
}

TEST_F(TweenTest, NestedSequencesWithTheirOwnDelaysJoinedIntoAMaster) {
  // Icons that burst out, fly and vanish, each after its own delay.
  struct Icon {
    Vec2 pos;
    Prop alpha;
  };
  std::vector<Icon> icons(3);
  auto master = NewSequence();
  int done = 0;
  for (size_t k = 0; k < icons.size(); ++k) {
    // The callbacks keep this pointer. The vector has its full size from the start and does not
    // grow, so the icons do not move.
    Icon* icon = &icons[k];
    auto move = [icon](Vec2 to, float d) {
      return To([icon] { return icon->pos; }, [icon](Vec2 v) { icon->pos = v; }, to, d);
    };
    // Each icon's pieces last 0.6 + 0.2 + 0.6 = 1.4 s; the fade-in runs beside the first move and
    // adds nothing.
    auto own = NewSequence();
    own->Append(move({100, 0}, 0.6f))
        .Join(icon->alpha.To(1, 0.5f))
        .Append(move({0, 500}, 0.2f))
        .Append(icon->alpha.To(0, 0.6f))
        .SetDelay(0.2f + 0.1f * static_cast<float>(k));
    // Join lets all three start together. The delay counts as part of a nested sequence's length,
    // so the master is as long as the last icon: 0.4 + 1.4 = 1.8.
    master->Join(own);
  }
  master->OnComplete([&] { ++done; });
  EXPECT_NEAR(master->Duration(), 0.4 + 1.4, 1e-5);

  Run(0.2);
  // Alpha would be 0 either way, so the writes are checked: the delays of 0.3 and 0.4 are not over
  // at 0.2.
  EXPECT_EQ(icons[1].alpha.writes, 0);  // waits for its delay
  EXPECT_EQ(icons[2].alpha.writes, 0);
  Run(0.4);  // 0.6
  // The first icon's delay ended at 0.2, so it is 0.4 s into its 0.6 s move.
  EXPECT_NEAR(icons[0].pos.x, 100 * Evaluate(kDefaultEase, 0.4 / 0.6), 1e-2);
  EXPECT_GT(icons[2].alpha.value, 0);
  Run(1.0);  // 1.6: the first two are done, the last one fades
  // The first icon ends at 0.2 + 1.4 = 1.6, while the third fades from 1.2 to 1.8.
  EXPECT_EQ(icons[0].alpha.value, 0);
  EXPECT_EQ(icons[0].pos, (Vec2{0, 500}));
  EXPECT_EQ(done, 0);
  EXPECT_GT(icons[2].alpha.value, 0);
  Run(0.2);  // 1.8
  EXPECT_EQ(icons[2].alpha.value, 0);
  EXPECT_EQ(done, 1);
  Run(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RestartingSequenceRepeatsFromItsStart) {
  // Float up and down for ever, on unscaled time.
  Prop y;
  y.value = 10;
  int loops = 0;
  auto seq = NewSequence();
  auto down = y.To(-10, 1);
  down->SetEase(Ease::Linear);
  auto up = y.To(10, 1);
  up->SetEase(Ease::Linear);
  // The callback at time zero counts the loops begun; one loop lasts two seconds.
  seq->AppendCallback([&] { ++loops; }).Append(down).Append(up).SetLoops(kInfiniteLoops).SetUnscaled();
  Run(0.5);
  EXPECT_NEAR(y.value, 0, 1e-3);
  Run(1.0);  // 1.5: half way up
  EXPECT_NEAR(y.value, 0, 1e-3);
  Run(0.75);  // 2.25: second loop, going down again from the top
  EXPECT_NEAR(y.value, 5, 1e-3);
  Run(1.5);  // 3.75
  EXPECT_NEAR(y.value, 5, 1e-3);
  EXPECT_EQ(loops, 2);
  Run(20.15);  // 23.9: near the end of the twelfth loop
  // The twelfth loop began at 22, so 23.9 is 0.9 s into the way up: -10 + 18 = 8.
  EXPECT_NEAR(y.value, 8, 1e-2);
  EXPECT_EQ(loops, 12);
  seq->Kill();
  Run(1);
  EXPECT_NEAR(y.value, 8, 1e-2);
  EXPECT_EQ(loops, 12);
}

TEST_F(TweenTest, RestartingSequenceWithLoopCountCompletesOnce) {
  Prop p;
  int done = 0, ends = 0;
  auto seq = NewSequence();
  auto t = p.To(1, 0.25f);
  t->OnComplete([&] { ++ends; });
  seq->Append(t).SetLoops(3).OnComplete([&] { ++done; });
  // 14 frames of 0.05 s. The loops end at 0.25, 0.5 and 0.75, so the third needs one frame more.
  Run(0.7, 1 / 20.0f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(done, 0);
  Run(0.05, 1 / 20.0f);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(p.value, 1);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
  Prop x, y;
  int calls = 0, done = 0;
  auto seq = NewSequence();
  auto tx = x.To(10, 1);
  tx->SetEase(Ease::Linear);
  auto ty = y.To(10, 1);
  ty->SetEase(Ease::Linear);
  seq->Append(tx).AppendCallback([&] { ++calls; }).Append(ty).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
  Run(1.5);
  EXPECT_NEAR(x.value, 10, 1e-3);
  EXPECT_NEAR(y.value, 5, 1e-3);
  // The second loop mirrors the first: 2.5 s stands where 1.5 s stood and 3.5 s where 0.5 s did.
  // There y's tween has been passed backwards and must have left y at its start, exactly 0.
  Run(1.0);  // 2.5: back through the second half
  EXPECT_NEAR(x.value, 10, 1e-3);
  EXPECT_NEAR(y.value, 5, 1e-3);
  Run(1.0);  // 3.5
  EXPECT_NEAR(x.value, 5, 1e-3);
  EXPECT_EQ(y.value, 0);
  Run(0.5);
  // An even number of yoyo loops ends where it began.
  EXPECT_EQ(x.value, 0);
  EXPECT_EQ(calls, 1);  // callbacks fire going forwards only
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CallbackThatKillsItsOwnSequenceIsSafe) {
  Prop a, b;
  int done = 0, after = 0;
  auto seq = NewSequence();
  seq->Append(a.To(1, 0.1f))
      .AppendCallback([&] {
        seq->Kill();
        // The sequence is still in the middle of its update here, so the engine must keep it alive
        // until the update returns.
        seq.reset();  // the last handle outside the engine
      })
      .AppendCallback([&] { ++after; })
      .Append(b.To(1, 0.1f))
      .OnComplete([&] { ++done; });
  Run(1);
  EXPECT_FALSE(seq);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(b.writes, 0);
  // This callback is due at the same moment as the one that kills, yet it must not fire.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackThatCompletesItsOwnSequence) {
  Prop a, b;
  int done = 0, after = 0;
  std::shared_ptr<Sequence> seq = NewSequence();
  seq->Append(a.To(1, 0.1f))
      .AppendCallback([&] { seq->Kill(true); })
      .AppendCallback([&] { ++after; })
      .Append(b.To(1, 0.5f))
      .OnComplete([&] { ++done; });
  Run(0.15);
  // On its own b would end at 0.6; at 0.15 only the forced completion can have brought it to 1.
  EXPECT_EQ(b.value, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(done, 1);
  Run(1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, NestedTweenThatKillsItsMaster) {
  Prop a, b;
  int done = 0;
  std::shared_ptr<Sequence> master = NewSequence();
  auto inner = NewSequence();
  auto first = a.To(1, 0.1f);
  // The kill comes from two levels down, while both the inner sequence and the master are being
  // updated. It has to stop both before b starts.
  first->OnComplete([&] { master->Kill(); });
  inner->Append(first).Append(b.To(1, 0.1f));
  master->Append(inner).OnComplete([&] { ++done; });
  Run(1);
  EXPECT_EQ(b.writes, 0);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(inner->IsActive());
}

TEST_F(TweenTest, CallbackStartingANewSequenceRunsItFromTheNextFrame) {
  Prop a, b;
  std::shared_ptr<Sequence> next;
  auto seq = NewSequence();
  seq->Append(a.To(1, 0.1f)).AppendCallback([&] {
    next = NewSequence();
    next->Append(b.To(1, 0.1f));
  });
  // Two frames; the callback fires in the second. A sequence made during an update must wait for
  // the next one, so b is still untouched.
  Run(0.1, 1 / 20.0f);
  ASSERT_TRUE(next);
  EXPECT_EQ(b.writes, 0);
  Frames(2, 1 / 20.0f);
  EXPECT_EQ(b.value, 1);
}

TEST_F(TweenTest, KillTargetInsideASequenceStopsOnlyThatTween) {
  // Only the addresses matter, as keys that tell the two tweens apart.
  int keyA = 0, keyB = 0;
  Prop a, b;
  int done = 0;
  auto seq = NewSequence();
  seq->Append(a.To(1, 1)->SetTarget(&keyA)).Join(b.To(1, 1)->SetTarget(&keyB));
  seq->OnComplete([&] { ++done; });
  Run(0.5);
  EXPECT_TRUE(Manager::IsTweening(&keyA));
  EXPECT_EQ(Manager::KillTarget(&keyA), 1);
  const float held = a.value;
  Run(0.5);
  EXPECT_EQ(a.value, held);
  EXPECT_EQ(b.value, 1);
  // The killed tween leaves its place in the timeline, so the sequence still ends after one second
  // and completes.
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, GoneTargetInsideASequenceLetsTheSequenceFinish) {
  auto lifetime = std::make_shared<int>(0);
  auto value = std::make_unique<float>(0.0f);
  float* raw = value.get();
  Prop other;
  int done = 0;
  auto seq = NewSequence();
  auto t = To([raw] { return *raw; }, [raw](float v) { *raw = v; }, 1, 1);
  // The tween works on a plain pointer, which says nothing about whether the float still exists;
  // the link does.
  t->SetLink(lifetime);
  seq->Append(t).Join(other.To(1, 1)).OnComplete([&] { ++done; });
  Run(0.5);
  lifetime.reset();
  // From here raw points to freed memory, so the tween must notice the dead link before it reads
  // or writes again.
  value.reset();
  Run(0.5);
  EXPECT_EQ(other.value, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillSequenceWithCompleteRunsEverythingToTheEnd) {
  Prop a, b;
  int calls = 0, ends = 0, done = 0;
  auto seq = NewSequence();
  auto tb = b.To(5, 1);
  tb->OnComplete([&] { ++ends; });
  seq->Append(a.To(3, 1)).AppendCallback([&] { ++calls; }).Append(tb).OnComplete([&] { ++done; });
  Run(0.5);
  // Only the first tween has begun. The callback still fires, and the second tween, not yet
  // started, goes to its end with its own OnComplete.
  seq->Kill(true);
  EXPECT_EQ(a.value, 3);
  EXPECT_EQ(b.value, 5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(done, 1);
  Run(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillOwnerOfASequence) {
  const uint64_t owner = NewOwnerId();
  Prop p;
  auto seq = NewSequence();
  seq->Append(p.To(1, 1)).SetOwner(owner);
  Run(0.25);
  // The owner is set on the sequence alone, so one is counted, and its tween stops with it.
  EXPECT_EQ(Manager::KillOwner(owner), 1);
  EXPECT_FALSE(seq->IsActive());
  const int writes = p.writes;
  Run(1);
  EXPECT_EQ(p.writes, writes);
}

TEST_F(TweenTest, SequenceRefusesWhatItCannotHold) {
  // Keeps the expected messages out of the test's output; capture still records them. The checks
  // below do not stop the test, so the two lines that undo this are reached.
  engine::Log::SetStderrEnabled(false);
  engine::Log::Capture(true);
  Prop p;
  auto seq = NewSequence();
  auto running = p.To(1, 1);
  Frames(1);  // running has started, seq too (empty: it is complete)
  auto other = NewSequence();
  other->Append(running);  // started
  other->Append(nullptr);
  other->Append(other);  // itself
  auto nested = p.To(2, 1);
  other->Append(nested);
  auto third = NewSequence();
  third->Append(nested);  // already nested
  third->Append(other);
  other->Append(third);   // would hold its own parent
  seq->Append(p.To(3, 1));  // finished sequence
  // other kept only nested, third only other, and seq nothing: a refused piece, null included,
  // leaves the count as it was.
  EXPECT_EQ(other->PieceCount(), 1);
  EXPECT_EQ(third->PieceCount(), 1);
  EXPECT_EQ(seq->PieceCount(), 0);
  const std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("cannot join a sequence"), std::string::npos);
  EXPECT_NE(log.find("cannot hold itself"), std::string::npos);
  engine::Log::Capture(false);
  engine::Log::SetStderrEnabled(true);
}

TEST_F(TweenTest, EndlessTweenInsideASequenceRunsOnce) {
  engine::Log::SetStderrEnabled(false);
  Prop p;
  int done = 0;
  auto seq = NewSequence();
  auto t = p.To(1, 0.5f);
  // Endless loops would keep the sequence from ever ending, so inside it the tween counts as one
  // pass of 0.5 s.
  t->SetLoops(kInfiniteLoops);
  seq->Append(t).OnComplete([&] { ++done; });
  Run(0.5);
  EXPECT_EQ(done, 1);
  engine::Log::SetStderrEnabled(true);
}

TEST_F(TweenTest, EmptySequenceCompletesOnItsFirstUpdate) {
  int done = 0, calls = 0;
  // No handle is kept here; the engine holds a sequence until it is done.
  NewSequence()->OnComplete([&] { ++done; });
  // A loop without length would turn for ever within one update, so the endless count is dropped:
  // the callback fires once and the sequence completes.
  NewSequence()->AppendCallback([&] { ++calls; }).SetLoops(kInfiniteLoops).OnComplete([&] { ++done; });
  Frames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(calls, 1);
  Frames(3);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

}  // namespace
}  // namespace tween::testing
