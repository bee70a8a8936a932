// Tweens of UI objects on the tween engine, and their end with the object.
#include "gui_fixture.h"

#include "platform/tween/tween.h"

namespace guitest {
namespace {

// Checks that tweens on UI objects reach their end values, stop when the object is disposed, and
// can be killed through the object. Each test puts a bare graph on the root and steps the clock,
// as the tweens move only with the frames.
class TweensTest : public GuiFixture {};

TEST_F(TweensTest, MoveFadeScaleReachTheirEnds) {
  gui::Object* g = root()->AddChild(gui::MakeObject<gui::Graph>());
  bool done = false;
  gui::tweens::Move(g, {100, 200}, 0.5f)->SetEase(tween::Ease::Linear).OnComplete([&] { done = true; });
  gui::tweens::Fade(g, 0.25f, 0.5f);
  gui::tweens::Scale(g, 1.5f, 0.5f);
  clock.Advance(0.25);
  // Half of 0.5 s with a linear ease is half of 100.
  EXPECT_NEAR(g->x(), 50, 4);
  clock.Advance(0.35);
  EXPECT_TRUE(done);
  EXPECT_EQ(g->xy(), gui::Vec2(100, 200));
  EXPECT_FLOAT_EQ(g->alpha(), 0.25f);
  EXPECT_FLOAT_EQ(g->scaleY(), 1.5f);
}

TEST_F(TweensTest, TweensOfADisposedObjectStopWithoutTouchingIt) {
  gui::Object* g = root()->AddChild(gui::MakeObject<gui::Graph>());
  bool done = false;
  gui::tweens::MoveX(g, 300, 1)->OnComplete([&] { done = true; });
  // A few frames first, so the tween is under way when its object goes.
  clock.StepFrames(3);
  g->Dispose();
  clock.Advance(1.5);  // ASan would catch a write into freed memory
  EXPECT_FALSE(done);
}

TEST_F(TweensTest, KillByObject) {
  gui::Object* g = root()->AddChild(gui::MakeObject<gui::Graph>());
  gui::tweens::MoveY(g, 300, 1);
  gui::tweens::Size(g, {50, 60}, 1);
  clock.Step();
  // Counts both tweens on the object; true takes them to their end values before they go, though
  // only one frame has run.
  EXPECT_EQ(gui::tweens::Kill(g, true), 2);
  EXPECT_FLOAT_EQ(g->y(), 300);
  EXPECT_EQ(g->size(), (gui::Size{50, 60}));
  // Without an object there is no tween to return, so a caller must not chain on the result
  // unchecked.
  EXPECT_EQ(gui::tweens::Move(nullptr, {1, 1}, 1), nullptr);
}

}  // namespace
}  // namespace guitest
