// Tween helpers on UI objects, and the screen-fitting behaviours on the
// engine's canvas stand-in.
#include <gtest/gtest.h>

#include "framework/behaviours/screen_fit.h"
#include "framework/scene_object_pool.h"
#include "framework/tween/tween_creator.h"
#include "platform/engine/application.h"
#include "platform/engine/canvas.h"
#include "platform/engine/engine_core.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/component.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class TweenCreatorTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    tween::Install();
  }
};

TEST_F(TweenCreatorTest, PositionTweenStartsFromWhereTheObjectIsWhenItStarts) {
  auto obj = gui::MakeObject<gui::Component>();
  obj->SetXY(0, 0);
  auto t = Util::TweenCreator::CreatePositionTween(obj.get(), {100, 40}, 1.0f, tween::Ease::Linear);
  ASSERT_NE(t, nullptr);
  obj->SetXY(50, 0);  // moved before the tween's first update
  // Four frames make up the 1 s tween, so two steps bring it to exactly half way.
  clock.SetFrameSeconds(0.25);
  clock.StepFrames(2);
  // Half way from 50 to 100 is 75. Had the start been read when the tween was made, at 0, x would
  // be 50 here. The same half takes y from 0 to 20.
  EXPECT_NEAR(obj->x(), 75, 0.01);
  EXPECT_NEAR(obj->y(), 20, 0.01);
  EXPECT_EQ(t->GetEase(), tween::Ease::Linear);
  clock.StepFrames(3);
  // Five frames make 1.25 s, past the end; the overrun must not carry x beyond its target, so it
  // is compared exactly.
  EXPECT_FLOAT_EQ(obj->x(), 100);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenCreatorTest, AlphaAndScaleTweensWithTheirEaseAndTheObjectAsTarget) {
  auto obj = gui::MakeObject<gui::Component>();
  auto a = Util::TweenCreator::CreateAlphaTween(obj.get(), 0.0f, 0.5f, tween::Ease::OutQuad);
  auto s = Util::TweenCreator::CreateScaleTween(obj.get(), {2, 3}, 0.5f, tween::Ease::OutBack);
  EXPECT_EQ(a->GetEase(), tween::Ease::OutQuad);
  EXPECT_EQ(s->GetEase(), tween::Ease::OutBack);
  // The tween is filed under the object's own address, the key by which KillTarget finds it below.
  EXPECT_EQ(a->Target(), static_cast<const void*>(obj.get()));
  clock.Advance(1);
  EXPECT_FLOAT_EQ(obj->alpha(), 0);
  // OutBack swings past its target on the way, so this also shows that the last update sets the
  // end value itself.
  EXPECT_FLOAT_EQ(obj->scaleX(), 2);
  EXPECT_FLOAT_EQ(obj->scaleY(), 3);
  // Killing the object's tweens kills one made here.
  auto again = Util::TweenCreator::CreateAlphaTween(obj.get(), 1.0f, 5.0f, tween::Ease::Linear);
  // Only the running tween is counted; the two that completed above no longer are.
  EXPECT_EQ(tween::Manager::KillTarget(obj.get()), 1);
  EXPECT_FALSE(again->IsActive());
  // Without an object there is nothing to tween, and callers get null instead of a tween.
  EXPECT_EQ(Util::TweenCreator::CreateAlphaTween(nullptr, 1, 1, tween::Ease::Linear), nullptr);
}

class ScreenFitTest : public testsupport::EngineFixture {};

TEST_F(ScreenFitTest, CameraAdapterWidensNarrowScreensOnly) {
  // The size of 10 belongs to a 1080 x 1920 shape, a width of 0.5625 of the height. 1080 x 2400 is
  // only 0.45, so the size grows to 10 x 0.5625 / 0.45 = 12.5, which keeps the visible width. 1440
  // x 1920 is wider and stays at 10.
  struct Case {
    int w, h;
    float expected;
  } cases[] = {{1080, 2400, 12.5f}, {1440, 1920, 10.0f}, {1080, 1920, 10.0f}, {720, 1280, 10.0f}};
  for (const auto& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    GameObject* obj = GameObject::Create("cam");
    auto* cam = obj->AddComponent<engine::Camera>();
    // Set before the step, because the adapter works from the camera's size when it starts.
    cam->orthographicSize = 10;
    obj->AddComponent<Tavel::CameraAdapter>();
    clock.Step();  // Start
    EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-4) << c.w << "x" << c.h;
    // Removed before the next screen size, so each case has just its own camera.
    GameObject::Destroy(obj);
    clock.Step();
  }
}

TEST_F(ScreenFitTest, ImageAdapterCoversTheScreen) {
  struct Case {
    float pw, ph;
    int sw, sh;
    float w, h;
  } cases[] = {
      {100, 100, 1080, 1920, 1333, 1333},  // wider picture: height 1920*750/1080 in whole numbers
      {500, 1000, 1080, 1920, 750, 1500},  // narrower: 750 wide
      {1080, 1920, 1080, 1920, 750, 1333.3334f},
  };
  for (const auto& c : cases) {
    engine::Screen::SetSize(c.sw, c.sh);
    GameObject* obj = GameObject::Create("bg");
    obj->SetActive(false);  // fill the image in before Awake
    auto* img = obj->AddComponent<engine::CanvasImage>();
    img->preferredWidth = c.pw;
    img->preferredHeight = c.ph;
    obj->AddComponent<Tavel::ImageAdapter>();
    // Switching the object on runs Awake at once, so the sizes can be read without a step.
    obj->SetActive(true);
    EXPECT_NEAR(img->width, c.w, 0.01) << c.pw << "x" << c.ph;
    // The tolerance of 0.01 tells the whole-number height of 1333 in the first case from the
    // 1333.3334 of the third. In the second, 750 wide at a shape of 1 to 2 gives 1500.
    EXPECT_NEAR(img->height, c.h, 0.01) << c.pw << "x" << c.ph;
  }
}

TEST_F(ScreenFitTest, FitSafeAreaScalesAnchorsOnceForAnArea) {
  engine::Screen::SetSize(1000, 2000);
  GameObject* obj = GameObject::Create("panel");
  auto* panel = obj->AddComponent<engine::RectTransform>();
  auto* fit = obj->AddComponent<Tavel::FitSafeArea>();
  // Given before the first step, so the behaviour starts from this area.
  fit->_safeArea = engine::Rect{0, 100, 1000, 1800};
  clock.Step();
  EXPECT_FLOAT_EQ(panel->anchorMax.x, 1.0f);
  // 1800 of 2000 pixels is 0.9 of the height.
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.9f);
  EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.0f);
  // The anchors are scaled from their present values, so applying the same area twice would give
  // 0.9 x 0.9 = 0.81. Remembering the last area prevents that.
  fit->ApplySafeArea(engine::Rect{0, 100, 1000, 1800});  // the same area: nothing
  EXPECT_FLOAT_EQ(panel->anchorMax.y, 0.9f);
  fit->ApplySafeArea(engine::Rect{0, 0, 500, 2000});
  // 500 of 1000 pixels, taken from an anchor still at 1.0.
  EXPECT_FLOAT_EQ(panel->anchorMax.x, 0.5f);
}

// The engine's draw-stage hooks now (MatColorAnim writes from one).
size_t DrawHooks() {
  size_t n = 0;
  // The comparison adds 1 for a matching hook and 0 for any other.
  for (const auto& hook : engine::EngineCore::S().hooks) n += hook.stage == engine::Stage::Draw;
  return n;
}

TEST_F(ScreenFitTest, MatColorAnimColoursOnlyItsOwnCopyEveryFrame) {
  // Counted first, so the checks do not depend on hooks that others have registered.
  const size_t hooksBefore = DrawHooks();
  auto shared = std::make_shared<engine::Material>();
  GameObject* a = GameObject::Create("a");
  auto* imgA = a->AddComponent<engine::CanvasImage>();
  imgA->material = shared;
  auto* anim = a->AddComponent<Tavel::MatColorAnim>();
  GameObject* b = GameObject::Create("b");
  auto* imgB = b->AddComponent<engine::CanvasImage>();
  imgB->material = shared;
  clock.Step();
  EXPECT_EQ(DrawHooks(), hooksBefore + 1);
  // The image now holds a material of its own. Writing the colour into the shared one would tint
  // every image that uses it, `imgB` included.
  EXPECT_NE(imgA->material, shared);
  EXPECT_EQ(imgB->material, shared);
  EXPECT_EQ(imgA->material->GetColor("_Color"), (engine::Color{1, 1, 1, 1}));
  anim->color = engine::Color{1, 0, 0, 0.5f};  // as an animation would
  clock.Step();
  EXPECT_EQ(imgA->material->GetColor("_Color"), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(shared->HasColor("_Color"));
  GameObject::Destroy(a);
  // Gives the destroyed object's clean-up time to run before the hooks are counted again; a hook
  // left behind would go on being called for an object that is gone.
  clock.StepFrames(2);
  EXPECT_EQ(DrawHooks(), hooksBefore) << "its late hook went with it";
}

TEST_F(ScreenFitTest, SortRenderCopiesTheParentsSorting) {
  GameObject* parent = GameObject::Create("p");
  auto* pr = parent->AddComponent<engine::Renderer>();
  // Three values unlike each other, so each field is shown to be copied on its own.
  pr->sortingLayerName = "UI";
  pr->sortingLayerID = 3;
  pr->sortingOrder = 42;
  GameObject* child = GameObject::Create("c", parent);
  auto* cr = child->AddComponent<engine::Renderer>();
  child->AddComponent<Tavel::SortRender>();
  clock.Step();
  EXPECT_EQ(cr->sortingLayerName, "UI");
  EXPECT_EQ(cr->sortingLayerID, 3);
  EXPECT_EQ(cr->sortingOrder, 42);
}

TEST_F(ScreenFitTest, DelayDestroyPoolsAndRunsAgainEachTimeItIsEnabled) {
  auto& pool = Tavel::SceneObjectPool::Instance();
  GameObject* fx = GameObject::Create("coinFx");
  auto* dd = fx->AddComponent<Tavel::DelayDestroy>();
  EXPECT_FLOAT_EQ(dd->delay, 0.5f);
  clock.Advance(0.4);
  EXPECT_TRUE(fx->activeSelf());
  // 0.4 + 0.2 = 0.6 s, past the default delay of 0.5.
  clock.Advance(0.2);
  EXPECT_FALSE(fx->activeSelf());
  // The object is put away under its own name, which is also the key for getting it back.
  EXPECT_EQ(pool.Count("coinFx"), 1);
  // Reused: enabled again, the routine runs again.
  GameObject* again = pool.Get("coinFx");
  ASSERT_EQ(again, fx);
  fx->SetParent(nullptr);
  // Enabling starts a new delay from zero, so the object goes back to the pool 0.5 s later. A
  // delay started only once would leave a reused object on screen.
  fx->SetActive(true);
  clock.Advance(0.6);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(pool.Count("coinFx"), 1);

  GameObject* gone = GameObject::Create("smoke");
  gone->SetActive(false);  // scene data is set before it is enabled
  auto* d2 = gone->AddComponent<Tavel::DelayDestroy>();
  d2->isDestroy = true;
  d2->delay = 0.1f;
  gone->SetActive(true);
  // Taken while the object still exists, because the plain pointer must not be used after the
  // destroy; the handle turns false instead.
  auto handle = gone->handle();
  clock.Advance(0.2);
  EXPECT_FALSE(handle);
  // With isDestroy set the object is really destroyed and does not enter the pool.
  EXPECT_EQ(pool.Count("smoke"), 0);
}

}  // namespace
