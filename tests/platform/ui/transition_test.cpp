// Transitions: end state and completion at the duration under different
// frame steps, reverse play, labels, delays, loops, stop, and a disposed
// owner.
#include <cmath>

#include "platform/engine/time.h"
#include "gui_fixture.h"

namespace guitest {
namespace {

// Plays transitions on a stepped clock and checks the values, callbacks and hooks they leave
// behind. In the package, come runs several items on overlapping times and ends at 0.5 s, chain
// moves x in three steps that name no start value, and spin plays by itself without end. SetUp
// shows the box and looks up dot and come, which the tests share. Nothing moves between clock
// calls, so each expected value follows from the time advanced so far.
const char* kPkg = R"({
  "name": "tr", "id": "tr",
  "items": [
    { "id": "c0", "name": "box", "type": "component", "width": 200, "height": 200,
      "children": [
        { "type": "graph", "name": "dot", "x": 0, "y": 0, "width": 20, "height": 20, "fill": "#000000" },
        { "type": "graph", "name": "flag", "width": 10, "height": 10, "visible": false }
      ],
      "transitions": [
        { "name": "come", "items": [
          { "target": "dot", "type": "xy", "time": 0, "duration": 0.5, "from": [0, 0], "to": [100, 50], "ease": "linear" },
          { "target": "dot", "type": "alpha", "time": 0.25, "duration": 0.25, "from": 0, "to": 1, "ease": "outQuad" },
          { "target": "dot", "type": "color", "time": 0, "duration": 0.5, "from": "#000000", "to": "#FF0000", "ease": "linear" },
          { "target": "flag", "type": "visible", "time": 0.3, "value": true },
          { "type": "label", "time": 0.2, "label": "mid" } ] },
        { "name": "chain", "items": [
          { "target": "dot", "type": "x", "time": 0, "duration": 0.25, "to": 74, "ease": "linear" },
          { "target": "dot", "type": "x", "time": 0.25, "duration": 0.25, "to": -20, "ease": "linear" },
          { "target": "dot", "type": "x", "time": 0.5, "duration": 0.25, "to": 0, "ease": "linear" } ] },
        { "name": "spin", "autoPlay": true, "autoPlayTimes": -1, "items": [
          { "type": "rotation", "time": 0, "duration": 1, "from": 0, "to": 360, "ease": "linear" } ] }
      ] }
  ] })";

class TransitionTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    box = Show("tr", "box");
    ASSERT_NE(box, nullptr);
    dot = box->GetChild("dot");
    come = box->GetTransition("come");
    ASSERT_NE(come, nullptr);
  }
  gui::Component* box = nullptr;
  gui::Object* dot = nullptr;
  gui::Transition* come = nullptr;
};

// Runs the completion test once for each frame step, on the same box and transition as the other
// tests.
class TransitionSteps : public TransitionTest, public ::testing::WithParamInterface<double> {};

TEST_P(TransitionSteps, EndsAtItsDurationWithTheEndState) {
  clock.SetFrameSeconds(GetParam());
  // Negative means not finished, since any time from 0 up could be a real result.
  double doneAt = -1;
  double start = engine::Time::timeAsDouble();
  come->Play([&] { doneAt = engine::Time::timeAsDouble() - start; });
  EXPECT_TRUE(come->playing());
  // Play applies the start values at once, before any frame has run.
  EXPECT_FLOAT_EQ(dot->x(), 0);
  while (doneAt < 0 && engine::Time::timeAsDouble() - start < 2) clock.Step();
  ASSERT_GE(doneAt, 0);
  // Completes in the first frame that reaches 0.5 s, not one later.
  double expected = std::ceil(0.5 / GetParam() - 1e-6) * GetParam();
  // A step of 1/60 needs 30 frames and 1/20 needs 10, both ending at 0.5; a step of 0.3 needs
  // ceil(1.67) = 2 and ends at 0.6. The small 1e-6 keeps rounding in the division from adding a
  // frame.
  EXPECT_NEAR(doneAt, expected, 1e-5);
  EXPECT_FALSE(come->playing());
  // Even when the last frame lands at 0.6, past the end, the value is the end value and does not
  // overshoot.
  EXPECT_FLOAT_EQ(dot->x(), 100);
  EXPECT_FLOAT_EQ(dot->y(), 50);
  EXPECT_FLOAT_EQ(dot->alpha(), 1);
  EXPECT_EQ(dot->asGraph()->fillColor().rgba(), (gui::Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(box->GetChild("flag")->visible());
}

// The first two steps divide 0.5 evenly. The third does not, and is long enough to pass the label
// and the start of the alpha item in one frame.
INSTANTIATE_TEST_SUITE_P(FrameSteps, TransitionSteps, ::testing::Values(1.0 / 60, 1.0 / 20, 0.3));

TEST_F(TransitionTest, MidwayValuesFollowTheEases) {
  come->Play();
  clock.Advance(0.25);
  EXPECT_NEAR(dot->x(), 50, 2);     // linear
  EXPECT_NEAR(dot->alpha(), 0, 0.1);  // starts at 0.25
  // The flag turns visible at 0.3, which is still ahead.
  EXPECT_FALSE(box->GetChild("flag")->visible());
}

TEST_F(TransitionTest, ReversePlayRunsBackToTheStartAndCallsBack) {
  come->Play();
  clock.Advance(0.6);
  bool back = false;
  come->PlayReverse([&] { back = true; });
  clock.Advance(0.25);
  EXPECT_FALSE(back);
  // Half of the way back. One frame of 1/60 s moves x by about 3.3, so the margin of 4 allows for
  // one frame.
  EXPECT_NEAR(dot->x(), 50, 4);
  clock.Advance(0.3);
  EXPECT_TRUE(back);
  EXPECT_FLOAT_EQ(dot->x(), 0);
  EXPECT_FLOAT_EQ(dot->alpha(), 0);
  // Going back past 0.3 also undoes the switch: the flag returns to the hidden state it had before
  // the play.
  EXPECT_FALSE(box->GetChild("flag")->visible());
}

TEST_F(TransitionTest, ItemsWithoutFromChainFromThePreviousItem) {
  gui::Transition* chain = box->GetTransition("chain");
  // The first item has no start value, so it takes the x it finds when played: 10.
  dot->SetX(10);
  chain->Play();
  clock.Advance(0.25);
  EXPECT_NEAR(dot->x(), 74, 1e-3);
  clock.StepFrames(6);  // 0.1 s into the second item, from 74 to -20
  // 0.1 of 0.25 s is 0.4 of the way, and from 74 to -20 is -94, so x is 36.4.
  EXPECT_NEAR(dot->x(), 74 - 94 * 0.4, 0.01);
  clock.Advance(0.5);
  EXPECT_FLOAT_EQ(dot->x(), 0);
  // Reverse ends where the forward play started.
  chain->PlayReverse();
  clock.Advance(1);
  EXPECT_FLOAT_EQ(dot->x(), 10);
}

TEST_F(TransitionTest, LabelHookRunsOnceWhenPassed) {
  int hits = 0;
  come->SetHook("mid", [&] { ++hits; });
  come->Play();
  clock.Advance(0.15);
  EXPECT_EQ(hits, 0);
  // Now at 0.25, past the label at 0.2. Running on to the end must not call the hook again.
  clock.Advance(0.1);
  EXPECT_EQ(hits, 1);
  clock.Advance(1);
  EXPECT_EQ(hits, 1);
}

TEST_F(TransitionTest, DelayAndTimes) {
  int done = 0;
  // Two plays after a delay of 0.5 s: they end at 0.5 + 2 * 0.5 = 1.5 s, and the callback comes
  // once, after the second.
  come->Play([&] { ++done; }, 2, 0.5f);
  clock.Advance(0.4);
  EXPECT_FLOAT_EQ(dot->x(), 0);
  clock.Advance(0.6);  // 0.5 delay + 0.5 first play
  EXPECT_EQ(done, 0);
  // 1.55 s in all, just past the end of the second play.
  clock.Advance(0.55);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(dot->x(), 100);
}

TEST_F(TransitionTest, StopJumpsToTheEndWithoutCallbackUnlessAsked) {
  int done = 0;
  come->Play([&] { ++done; });
  clock.Step();
  come->Stop();
  EXPECT_FALSE(come->playing());
  EXPECT_FLOAT_EQ(dot->x(), 100);
  EXPECT_EQ(done, 0);
  come->Play([&] { ++done; });
  // The first argument keeps the values where they are, the second asks for the callback. No frame
  // ran since Play, so x is still the start value 0.
  come->Stop(false, true);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(dot->x(), 0);
}

TEST_F(TransitionTest, CallbackMayPlayAgain) {
  int done = 0;
  // The lambda captures itself by reference so that it can pass itself on, so it has to outlive
  // the plays it starts.
  std::function<void()> again = [&] {
    if (++done < 3) come->Play(again);
  };
  come->Play(again);
  // Three plays of 0.5 s take 1.5 s, which leaves room for frames spent between them.
  clock.Advance(2);
  EXPECT_EQ(done, 3);
}

TEST_F(TransitionTest, AutoPlayLoopsForEver) {
  clock.Advance(1.5);
  EXPECT_TRUE(box->GetTransition("spin")->playing());
  // One and a half turns: the second loop is half done, and the angle starts again from 0 with
  // each loop.
  EXPECT_NEAR(box->rotation(), 180, 5);
}

TEST_F(TransitionTest, DisposedOwnerStopsSilently) {
  bool done = false;
  come->Play([&] { done = true; });
  clock.Step();
  // The transition belongs to the box, so come must not be used from here on.
  box->Dispose();
  clock.Advance(1);
  EXPECT_FALSE(done);
}

TEST_F(TransitionTest, UnscaledTransitionRunsAtTimeScaleZero) {
  // The scaled time now stands still while the clock goes on, so come can finish only by running
  // on unscaled time.
  engine::Time::SetTimeScale(0);
  come->SetIgnoreEngineTimeScale(true);
  bool done = false;
  come->Play([&] { done = true; });
  clock.Advance(0.6);
  EXPECT_TRUE(done);
  gui::Transition* chain = box->GetTransition("chain");
  chain->Play();
  clock.Advance(0.6);
  EXPECT_TRUE(chain->playing());
  // The time scale is global, so it is set back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace guitest
