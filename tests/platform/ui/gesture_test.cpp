// The swipe gesture and the scene panel behaviour.
#include "gui_fixture.h"

#include "platform/engine/object.h"
#include "platform/ui/panel.h"

namespace guitest {
namespace {

// Gives each test a 400 by 400 pad on the root to swipe over. The root owns the pad and host only
// points at it.
class GestureTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    auto pad = gui::MakeObject<gui::Graph>();
    pad->DrawRect(400, 400, "#FFFFFF");
    host = root()->AddChild(std::move(pad));
  }
  // Drags along y = 200 from x0 to x1 in equal moves. Each move gets a frame of its own, so the
  // speed depends on steps: fewer steps over the same distance make a faster swipe.
  void Drag(float x0, float x1, int steps) {
    gui::Input::PointerDown(x0, 200);
    gui::Input::Flush();
    for (int i = 1; i <= steps; ++i) {
      gui::Input::PointerMove(x0 + (x1 - x0) * i / steps, 200);
      clock.Step();  // one move a frame
    }
    gui::Input::PointerUp(x1, 200);
    gui::Input::Flush();
  }
  gui::Object* host = nullptr;
};

TEST_F(GestureTest, ActionAfterTheDistanceWithHorizontalVelocity) {
  gui::SwipeGesture swipe(host);
  swipe.actionDistance = 100;
  int actions = 0;
  float vx = 0;
  swipe.onAction().Add([&] {
    ++actions;
    vx = swipe.velocity().x;
  });
  Drag(300, 100, 4);  // 200 to the left in 4 frames: 50 a frame
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(swipe.delta().x, -200);
  // Velocity is per second, not per frame: -50 a frame at 60 frames a second is -3000. It is read
  // inside the listener, at the moment of the action.
  EXPECT_NEAR(vx, -50 * 60, 1);
  Drag(100, 150, 2);  // short: no action
  EXPECT_EQ(actions, 1);
}

TEST_F(GestureTest, GestureGoneListenersGone) {
  int actions = 0;
  {
    gui::SwipeGesture swipe(host);
    swipe.onAction().Add([&] { ++actions; });
  }
  Drag(300, 0, 3);
  EXPECT_EQ(actions, 0);
  // The gesture takes its listeners off the host when it is destroyed, so it must not outlive the
  // host.
  EXPECT_TRUE(host->onTouchBegin().empty());
}

TEST_F(GestureTest, PanelBuildsOnWakeAndGoesWithItsObject) {
  Load(R"({ "name": "pn", "id": "pn", "items": [ { "id": "1", "name": "main", "type": "component", "width": 720, "height": 1280 } ] })");
  auto* go = engine::GameObject::Create("ui");
  auto* panel = go->AddComponent<gui::UIPanel>("pn", "main");
  ASSERT_NE(panel->ui(), nullptr);
  EXPECT_EQ(root()->GetChildAt(0), panel->ui());
  // One reference remains from loading the package and the panel adds the other, so the count
  // falls back to 1 when the panel goes.
  EXPECT_EQ(gui::Package::RefCount("pn"), 2);
  auto h = panel->ui()->handle();
  engine::GameObject::Destroy(go);
  // The handle and the count are checked after a full frame, which gives the destruction time to
  // take effect.
  clock.Step();
  EXPECT_FALSE(h);
  EXPECT_EQ(gui::Package::RefCount("pn"), 1);
}

}  // namespace
}  // namespace guitest
