/*
 * Checks tweens that reach an object through an adapter, here a plain struct wrapped in an
 * implementation of the engine's target interface. The tween calls read and write the struct
 * through that adapter, the fixture steps the frames, and the tests then look at the struct's own
 * fields. Kills and lookups go by the adapter's key, which is the struct's address. A shared token
 * inside the struct tells the engine when the object is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tween_fixture.h"

namespace tween::testing {
namespace {

// An object of some toolkit, adapted to the tween engine.
struct Widget {
  float x = 0, y = 0, alpha = 1, scaleX = 1, scaleY = 1;
  // Only the token's reference count matters, not the int: weak pointers made from it expire when
  // the Widget is destroyed.
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class WidgetTarget : public TweenTarget {
 public:
  explicit WidgetTarget(Widget* w) : w_(w) {}
  Vec2 TweenPosition() const override { return {w_->x, w_->y}; }
  void SetTweenPosition(Vec2 p) override { w_->x = p.x, w_->y = p.y; }
  float TweenAlpha() const override { return w_->alpha; }
  void SetTweenAlpha(float a) override { w_->alpha = a; }
  Vec2 TweenScale() const override { return {w_->scaleX, w_->scaleY}; }
  void SetTweenScale(Vec2 s) override { w_->scaleX = s.x, w_->scaleY = s.y; }
  // The Widget's address rather than the adapter's, so callers can ask about or kill tweens with
  // just &w.
  const void* TweenKey() const override { return w_; }
  std::weak_ptr<void> TweenLifetime() const override { return w_->alive; }

 private:
  Widget* w_;
};

TEST_F(TweenTest, PropertyTweensDriveTheirTarget) {
  Widget w;
  WidgetTarget target(&w);
  Move(target, {100, 200}, 0.5f);
  Fade(target, 0, 0.5f);
  // One number scales both axes; the Vec2 form further down sets them apart, starting from the 2,
  // 2 reached here.
  Scale(target, 2, 0.5f);
  Run(0.5);
  EXPECT_EQ(w.x, 100);
  EXPECT_EQ(w.y, 200);
  EXPECT_EQ(w.alpha, 0);
  EXPECT_EQ(w.scaleX, 2);
  EXPECT_EQ(w.scaleY, 2);
  Scale(target, Vec2{1, 3}, 0.5f);
  Run(0.5);
  EXPECT_EQ(w.scaleX, 1);
  EXPECT_EQ(w.scaleY, 3);
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxisToItsOwnTween) {
  Widget w;
  WidgetTarget target(&w);
  MoveX(target, 100, 1)->SetEase(Ease::Linear);
  MoveY(target, -50, 0.5f)->SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(w.x, 50, 1e-3);
  EXPECT_EQ(w.y, -50);
  Run(0.5);
  EXPECT_EQ(w.x, 100);
  EXPECT_EQ(w.y, -50);
}

TEST_F(TweenTest, PositionTweenStartsFromWhereTheObjectIsWhenItStarts) {
  Widget w;
  WidgetTarget target(&w);
  auto t = Move(target, {100, 0}, 1);
  t->SetEase(Ease::Linear).SetDelay(0.5f);
  Run(0.25);
  w.x = 50;
  // The delay ends at 0.5 s, after x was moved to 50, so at 1 s the tween is half way: 50 + (100 -
  // 50) * 0.5 = 75. A start read at creation would give 50.
  Run(0.75);
  EXPECT_NEAR(w.x, 75, 1e-3);
}

TEST_F(TweenTest, KillTargetUsesTheTargetsKey) {
  Widget w, other;
  WidgetTarget target(&w), otherTarget(&other);
  Fade(target, 0, 1);
  auto seq = NewSequence();
  seq->Append(Move(target, {10, 10}, 1)).Join(Fade(otherTarget, 0, 1));
  Run(0.25);
  EXPECT_TRUE(Manager::IsTweening(&w));
  // Two matches: the fade, and the move nested inside the sequence. The joined fade has another
  // key and must still run to its end.
  EXPECT_EQ(Manager::KillTarget(&w), 2);
  EXPECT_FALSE(Manager::IsTweening(&w));
  Run(1);
  EXPECT_GT(w.alpha, 0);
  EXPECT_EQ(other.alpha, 0);
}

TEST_F(TweenTest, DisposedTargetIsNeverTouched) {
  auto w = std::make_unique<Widget>();
  auto target = std::make_unique<WidgetTarget>(w.get());
  auto t = Fade(*target, 0, 1);
  Run(0.25);
  // Both the adapter and the Widget are gone before the next update, so only the weak token can
  // tell the engine to stop.
  target.reset();
  w.reset();  // its lifetime token goes with it
  Run(1);
  EXPECT_FALSE(t->IsActive());
}

}  // namespace
}  // namespace tween::testing
