// Hit-testing and clicks: nesting, z order, the modal layer, touchable,
// enabled, clipping and points off screen.
#include <map>

#include "gui_fixture.h"

namespace guitest {
namespace {

// Builds a small panel of overlapping and nested buttons, sends pointer input at fixed root
// coordinates, and checks which click listeners ran or which object the root reports under a
// point. SetUp loads the JSON and shows the panel at the root's origin, so positions in the JSON
// read as root coordinates for the panel's direct children. Count hooks a counter to a child by
// its path, and the tests read it back from the shared clicks map. Input is queued first and
// reaches listeners when it is flushed or the next frame runs.
const char* kPkg = R"({
  "name": "hit", "id": "ht",
  "items": [
    { "id": "b0", "name": "btn", "type": "button", "width": 100, "height": 50,
      "children": [ { "type": "graph", "name": "bg", "width": 100, "height": 50, "fill": "#2ECC71" },
                    { "type": "text", "name": "title", "width": 100, "height": 50, "text": "Go" } ] },
    { "id": "p0", "name": "panel", "type": "component", "width": 400, "height": 400,
      "children": [
        { "type": "graph", "name": "bg", "width": 400, "height": 400 },
        { "type": "component", "name": "inner", "x": 100, "y": 100, "width": 200, "height": 200,
          "children": [ { "src": "btn", "name": "deep", "x": 50, "y": 50 } ] },
        { "src": "btn", "name": "low", "x": 0, "y": 300 },
        { "src": "btn", "name": "high", "x": 50, "y": 300 },
        { "type": "graph", "name": "glass", "x": 300, "y": 0, "width": 100, "height": 100, "touchable": false },
        { "src": "btn", "name": "underGlass", "x": 300, "y": 0 }
      ] }
  ] })";

class HitTest : public GuiFixture {
 protected:
  // The base SetUp has to run before the package is loaded. A failed assertion here keeps the test
  // body from running, so the tests use panel without a null check.
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    panel = Show("hit", "panel");
    ASSERT_NE(panel, nullptr);
  }
  // Looks up the child, creates its counter at zero and adds a listener that holds a pointer to
  // that counter. The path has to name an existing child, because the result is used unchecked.
  int Count(const std::string& path) {
    auto* o = panel->GetChildByPath(path);
    int* n = &clicks[path];
    o->onClick().Add([n] { ++*n; });
    return 0;
  }
  gui::Component* panel = nullptr;
  // The listeners keep pointers to the values. A std::map does not move its entries when others
  // are added, so counting "high" after "low" leaves the first pointer valid.
  std::map<std::string, int> clicks;
};

TEST_F(HitTest, ClickReachesNestedButtonAndBubblesToItsParents) {
  Count("inner/deep");
  int innerClicks = 0, panelClicks = 0;
  gui::Object* initiator = nullptr;
  panel->GetChild("inner")->onClick().Add([&](gui::EventContext& c) { ++innerClicks; initiator = c.initiator; });
  panel->onClick().Add([&] { ++panelClicks; });
  // deep sits at (150,150)-(250,200) in root coordinates.
  Tap(200, 175);
  EXPECT_EQ(clicks["inner/deep"], 1);
  EXPECT_EQ(innerClicks, 1);
  EXPECT_EQ(panelClicks, 1);
  // The title is the later child and covers the whole button, so it is the object hit. The
  // initiator stays the title even when the event has bubbled up to inner.
  EXPECT_EQ(initiator, panel->GetChildByPath("inner/deep/title"));
}

TEST_F(HitTest, StopPropagationKeepsTheClickFromParents) {
  int panelClicks = 0;
  // The listener sits on the button itself, so the event is stopped before it climbs through inner
  // to the panel.
  panel->GetChildByPath("inner/deep")->onClick().Add([](gui::EventContext& c) { c.StopPropagation(); });
  panel->onClick().Add([&] { ++panelClicks; });
  Tap(200, 175);
  EXPECT_EQ(panelClicks, 0);
}

TEST_F(HitTest, LaterSiblingIsOnTopAndSortingOrderWins) {
  Count("low");
  Count("high");
  // low covers x 0 to 100 and high covers x 50 to 150, both at y 300 to 350, so x 75 lies in the
  // two of them.
  Tap(75, 325);  // where low and high overlap
  EXPECT_EQ(clicks["high"], 1);
  EXPECT_EQ(clicks["low"], 0);
  // An order of 1 beats high's order of 0, although high still comes later in the child list.
  panel->GetChild("low")->SetSortingOrder(1);
  Tap(75, 325);
  EXPECT_EQ(clicks["low"], 1);
  EXPECT_EQ(clicks["high"], 1);
  // Re-adding raises a child to the top of its sorting group.
  panel->GetChild("low")->SetSortingOrder(0);
  // high already is a child of the panel, so this moves it to the last index, past underGlass, and
  // does not add a second entry.
  panel->AddChild(panel->GetChild("high"));
  EXPECT_EQ(panel->GetChildIndex(panel->GetChild("high")), panel->numChildren() - 1);
}

TEST_F(HitTest, UntouchableObjectsLetClicksThrough) {
  Count("underGlass");
  Tap(350, 25);
  EXPECT_EQ(clicks["underGlass"], 1);
  panel->GetChild("underGlass")->SetTouchable(false);
  Tap(350, 25);
  EXPECT_EQ(clicks["underGlass"], 1);
}

TEST_F(HitTest, HiddenObjectsTakeNoClicks) {
  Count("high");
  Count("low");
  panel->GetChild("high")->SetVisible(false);
  Tap(75, 325);
  EXPECT_EQ(clicks["high"], 0);
  EXPECT_EQ(clicks["low"], 1);
}

TEST_F(HitTest, DisabledButtonSwallowsWithoutClicking) {
  Count("high");
  Count("low");
  int panelClicks = 0;
  panel->onClick().Add([&] { ++panelClicks; });
  panel->GetChild("high")->SetEnabled(false);
  // The disabled button still takes the hit. The click neither falls through to low beneath it nor
  // bubbles to the panel.
  Tap(75, 325);
  EXPECT_EQ(clicks["high"], 0);
  EXPECT_EQ(clicks["low"], 0);
  EXPECT_EQ(panelClicks, 0);
}

TEST_F(HitTest, PressAndReleaseMustBeOnTheSameObject) {
  Count("low");
  Count("high");
  gui::Input::PointerDown(25, 325);  // low only
  gui::Input::PointerUp(125, 325);   // high only
  gui::Input::Flush();
  EXPECT_EQ(clicks["low"], 0);
  EXPECT_EQ(clicks["high"], 0);
}

TEST_F(HitTest, PointsOffScreenAreIgnored) {
  int rootHits = 0;
  auto* b = panel->GetChild("low");
  // The button now covers x -50 to 50. The tap at -10 is inside its box but off the screen, while
  // the tap at 10 is inside both.
  b->SetXY(-50, 300);  // half off the left edge
  b->onClick().Add([&] { ++rootHits; });
  Tap(-10, 325);
  EXPECT_EQ(rootHits, 0);
  Tap(10, 325);
  EXPECT_EQ(rootHits, 1);
  // Outside the screen the answer is null and not the root itself.
  EXPECT_EQ(root()->HitTest({-1, 10}), nullptr);
  EXPECT_EQ(root()->HitTest({10, 5000}), nullptr);
}

TEST_F(HitTest, ScaledAndRotatedObjectsAreHitWhereTheyAreDrawn) {
  auto* b = panel->GetChild("low");
  // With the pivot in the middle, scale and rotation work around (50,325) and not around the top
  // left corner.
  b->SetPivot(0.5f, 0.5f);
  b->SetScale(2);  // (0,300)-(100,350) grows to (-50,275)-(150,375)
  // The object hit is a child of the button, hence parent(). At y 370 the point lies below high,
  // which ends at 350 and would otherwise cover low here.
  EXPECT_EQ(root()->HitTest({140, 370})->parent(), b);
  b->SetScale(1);
  b->SetRotation(90);  // a 50 x 100 box around (50,325)
  EXPECT_EQ(root()->HitTest({50, 370})->parent(), b);
  // Turned by 90 degrees the button covers x 25 to 75, so x 95, which was inside it before, now
  // falls on high.
  EXPECT_NE(root()->HitTest({95, 325})->parent(), b);
}

TEST_F(HitTest, PressedButtonShrinksAroundItsCentre) {
  auto* b = panel->GetChild("low")->asButton();
  gui::Input::PointerDown(25, 325);
  gui::Input::Flush();
  EXPECT_TRUE(b->pressed());
  // The middle of the button must stay at (50,325) while it is scaled to 0.9. Shrinking towards
  // the top left corner would put it at (45,322.5).
  gui::Vec2 c = b->LocalToRoot({50, 25});
  EXPECT_FLOAT_EQ(c.x, 50);
  EXPECT_FLOAT_EQ(c.y, 325);
  EXPECT_FLOAT_EQ(b->WorldScale().x, 0.9f);
  gui::Input::PointerUp(25, 325);
  gui::Input::Flush();
  EXPECT_FALSE(b->pressed());
  EXPECT_FLOAT_EQ(b->WorldScale().x, 1.0f);
}

TEST_F(HitTest, ModalLayerSwallowsClicksUnderTheModalWindow) {
  Count("low");
  // The content pane is a 100 x 50 button placed at (500,500), so the dialog leaves low uncovered
  // and (550,525) is its centre.
  class Dialog : public gui::Window {
   protected:
    void OnInit() override {
      SetContentPane(gui::Package::CreateObjectAs<gui::Component>("hit", "btn"));
      SetModal(true);
      SetXY(500, 500);
    }
  };
  auto* w = gui::MakeWindow<Dialog>();
  w->Show();
  EXPECT_TRUE(root()->HasAnyModalWindow());
  EXPECT_TRUE(root()->modalLayer()->IsShown());
  Tap(25, 325);
  EXPECT_EQ(clicks["low"], 0);
  // The point is on low but outside the dialog, and the modal layer itself is what the hit test
  // finds there.
  EXPECT_EQ(root()->HitTest({25, 325}), root()->modalLayer());
  int dialogClicks = 0;
  w->contentPane()->onClick().Add([&] { ++dialogClicks; });
  Tap(550, 525);
  EXPECT_EQ(dialogClicks, 1);
  w->Hide();
  EXPECT_FALSE(root()->HasAnyModalWindow());
  EXPECT_FALSE(root()->modalLayer()->IsShown());
  // The same tap that was swallowed before reaches low once the window, and with it the layer, is
  // hidden.
  Tap(25, 325);
  EXPECT_EQ(clicks["low"], 1);
}

TEST_F(HitTest, ClicksAreDispatchedInTheUiStageOfTheNextFrame) {
  Count("low");
  gui::Input::PointerDown(25, 325);
  gui::Input::PointerUp(25, 325);
  // Both events are still queued at this point, so the counter must not have moved before the
  // frame runs.
  EXPECT_EQ(clicks["low"], 0);
  clock.Step();
  EXPECT_EQ(clicks["low"], 1);
}

TEST_F(HitTest, ClickSoundPlaysForButtonsUnlessSwitchedOff) {
  std::vector<std::string> played;
  gui::Config::SetSoundPlayer([&](const std::string& s) { played.push_back(s); });
  gui::Config::SetDefaultClickSound("Audio/click");
  // No listener is needed, as the button plays the sound itself. The item names no sound of its
  // own, so the default is used.
  Tap(25, 325);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], "Audio/click");
  gui::Config::SetClickSoundEnabled(false);
  Tap(25, 325);
  EXPECT_EQ(played.size(), 1u);
  // The player holds a reference to the local vector, so it has to be taken out before the test
  // returns.
  gui::Config::SetSoundPlayer({});
}

}  // namespace
}  // namespace guitest
