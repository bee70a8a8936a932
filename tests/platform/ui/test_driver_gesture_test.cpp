// The test driver's drags: a finger's press, travel and release through the
// toolkit's input, scrolling lists and swiping, with errors for what a
// finger could not do.
#include "gui_fixture.h"
#include "platform/ui/swipe.h"

namespace guitest {
namespace {

// Drives lists and a swipe area through the test driver's Scroll and Drag, which act as a finger
// on the input. One page holds a target for each outcome: a list that scrolls down, a strip that
// scrolls sideways, an open pad, a list under a lid, a plain text and a slot 20 high. SetUp counts
// row clicks in rowClicks, so a test can tell a drag from a tap. A refused call returns an empty
// or false result and puts the reason in err.
const char* kPkg = R"({
  "name": "tg", "id": "tg",
  "items": [
    { "id": "r0", "name": "row", "type": "button", "width": 300, "height": 100,
      "children": [ { "type": "graph", "name": "bg", "width": 300, "height": 100 } ] },
    { "id": "c0", "name": "page", "type": "component", "width": 720, "height": 1280,
      "children": [
        { "type": "list", "name": "list", "x": 100, "y": 100, "width": 300, "height": 350,
          "lineGap": 10, "overflow": "scroll", "defaultItem": "ui://tg/row", "numItems": 20 },
        { "type": "list", "name": "strip", "x": 0, "y": 500, "width": 720, "height": 120, "layout": "row",
          "columnGap": 10, "overflow": "scroll", "defaultItem": "ui://tg/row", "numItems": 6 },
        { "type": "component", "name": "pad", "x": 0, "y": 700, "width": 720, "height": 260, "opaque": true },
        { "type": "list", "name": "boxed", "x": 400, "y": 980, "width": 300, "height": 250,
          "overflow": "scroll", "defaultItem": "ui://tg/row", "numItems": 5 },
        { "type": "graph", "name": "lid", "x": 400, "y": 980, "width": 300, "height": 250 },
        { "type": "text", "name": "plain", "x": 20, "y": 1000, "width": 200, "height": 60, "text": "plain" },
        { "type": "list", "name": "slot", "x": 20, "y": 1100, "width": 300, "height": 20,
          "overflow": "scroll", "defaultItem": "ui://tg/row", "numItems": 3 }
      ] }
  ] })";

class TestDriverGestureTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    page = Show("tg", "page");
    // A fatal failure in SetUp keeps the test body from running, so the tests may use page without
    // a check of their own.
    ASSERT_NE(page, nullptr);
    list = page->GetChild("list")->asList();
    list->LayoutNow();
    for (int i = 0; i < list->numChildren(); ++i) list->GetChildAt(i)->onClick().Add([this] { ++rowClicks; });
  }
  gui::Component* page = nullptr;
  gui::List* list = nullptr;
  int rowClicks = 0;
};

// 20 rows of 100 with 10 between them, 350 shown.
constexpr float kListEnd = 20 * 100 + 19 * 10 - 350;

TEST_F(TestDriverGestureTest, ScrollBringsWhatLiesBelowIntoViewAndBack) {
  std::string err;
  auto at = gui::TestDriver::Scroll("page/list", 250, &err);
  ASSERT_TRUE(at) << err;
  EXPECT_FLOAT_EQ(at->y, 250);
  // The end is 2000 of rows plus 190 of gaps less the 350 shown: 1840.
  EXPECT_FLOAT_EQ(at->maxY, kListEnd);
  EXPECT_FLOAT_EQ(list->scrollY(), 250);
  // Further than one drag reaches: several, up to the end.
  at = gui::TestDriver::Scroll("page/list", 5000, &err);
  ASSERT_TRUE(at) << err;
  // From 250, another 5000 would pass the end, so the list stops at 1840.
  EXPECT_FLOAT_EQ(at->y, kListEnd);
  // A short way, under the toolkit's drag threshold, still scrolls exactly.
  at = gui::TestDriver::Scroll("page/list", -5, &err);
  ASSERT_TRUE(at) << err;
  EXPECT_FLOAT_EQ(at->y, kListEnd - 5);
  // A row's path scrolls the list that holds it; back to the top.
  at = gui::TestDriver::Scroll(gui::TestDriver::PathOf(list->GetChildAt(19)), -10000, &err);
  ASSERT_TRUE(at) << err;
  // 1835 less 10000 is far above the first row, so the list stops at 0.
  EXPECT_FLOAT_EQ(at->y, 0);
  EXPECT_EQ(rowClicks, 0) << "a drag over a row is no tap";
}

TEST_F(TestDriverGestureTest, ScrollRefusesWhatAFingerCouldNotScroll) {
  std::string err;
  EXPECT_FALSE(gui::TestDriver::Scroll("page/nothing", 10, &err));
  EXPECT_EQ(err, "no object 'page/nothing'");
  EXPECT_FALSE(gui::TestDriver::Scroll("page/plain", 10, &err));
  // The text neither is a list nor sits in one, unlike the row above, whose path led to its list.
  EXPECT_EQ(err, "'page/plain' is not in a scrolling list");
  EXPECT_FALSE(gui::TestDriver::Scroll("page/strip", 10, &err));
  EXPECT_EQ(err, "'page/strip' scrolls sideways: drag it");
  EXPECT_FALSE(gui::TestDriver::Scroll("page/boxed", 10, &err));
  // The lid has the same box as the list and comes later among the children, so it lies on top and
  // would take the press.
  EXPECT_EQ(err, "'page/boxed' is covered by 'page/lid'");
  EXPECT_FLOAT_EQ(page->GetChild("boxed")->asList()->scrollY(), 0);
  EXPECT_FALSE(gui::TestDriver::Scroll("page/slot", 10, &err));
  EXPECT_EQ(err, "'page/slot' shows too little to drag in");
  list->SetVisible(false);
  EXPECT_FALSE(gui::TestDriver::Scroll("page/list", 10, &err));
  EXPECT_EQ(err, "'page/list' is hidden");
}

TEST_F(TestDriverGestureTest, DragIsAFingerTravellingThroughTheInput) {
  gui::SwipeGesture swipe(page->GetChild("pad"));
  int moves = 0, actions = 0;
  swipe.onMove().Add([&] { ++moves; });
  swipe.onAction().Add([&] { ++actions; });
  std::string err;
  ASSERT_TRUE(gui::TestDriver::Drag("page/pad", -300, 0, &err)) << err;
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(swipe.delta().x, -300);
  EXPECT_LT(swipe.velocity().x, 0) << "a swipe to the left";
  // The travel is cut into steps, so 300 units give at least 300 / kDragStep moves. It is a lower
  // bound, so extra moves do no harm.
  EXPECT_GE(moves, 300 / static_cast<int>(gui::TestDriver::kDragStep));

  // The same drags scroll lists, either way.
  ASSERT_TRUE(gui::TestDriver::Drag("page/list", 0, -200, &err)) << err;
  // The content follows the finger: 200 up moves the scroll position 200 forward.
  EXPECT_FLOAT_EQ(list->scrollY(), 200);
  ASSERT_TRUE(gui::TestDriver::Drag("page/strip", -300, 0, &err)) << err;
  // Six rows of 300 with five gaps of 10 make 1850, of which 720 show, so 300 is well short of the
  // end at 1130.
  EXPECT_FLOAT_EQ(page->GetChild("strip")->asList()->scrollX(), 300);
  EXPECT_EQ(rowClicks, 0);
}

TEST_F(TestDriverGestureTest, ADragThatCannotBeMadeSendsNothing) {
  gui::Object* pad = page->GetChild("pad");
  int presses = 0;
  pad->onTouchBegin().Add([&] { ++presses; });
  std::string err;
  EXPECT_FALSE(gui::TestDriver::Drag("page/pad", -2000, 0, &err));
  // The drag starts at the pad's centre, (360, 830), and 360 - 2000 is -1640.
  EXPECT_EQ(err, "a drag from 'page/pad' by -2000,0 ends off screen (-1640,830)");
  EXPECT_FALSE(gui::TestDriver::Drag("page/boxed", 0, -100, &err));
  EXPECT_EQ(err, "'page/boxed' is covered by 'page/lid'");
  // NaN makes every ordered comparison false, so a range check has to be written to refuse it.
  EXPECT_FALSE(gui::TestDriver::Drag("page/pad", std::nanf(""), 0, &err));
  // Neither refused drag on the pad got as far as a press: the whole path is judged before the
  // finger goes down.
  EXPECT_EQ(presses, 0);
  EXPECT_FLOAT_EQ(page->GetChild("boxed")->asList()->scrollY(), 0);
}

}  // namespace
}  // namespace guitest
