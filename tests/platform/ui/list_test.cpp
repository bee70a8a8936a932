// Lists: layout, item renderer and count, the virtual list that builds only
// the rows in view, resize to fit, scrolling, clipping and item clicks.
#include "gui_fixture.h"

namespace guitest {
namespace {

// Fills lists from a row item and checks the positions, counts and scroll offsets that come out.
// The scrolling list is 350 high at (100,100) with rows of 100 and a gap of 10, so row i starts at
// i * 110 in its content, and most expected numbers follow from that. The grid on the same page
// covers the wrapping layout. SetNumItems triggers the building, so the tests that use a renderer
// or virtual mode set it up first.
const char* kPkg = R"({
  "name": "ls", "id": "ls",
  "items": [
    { "id": "r0", "name": "row", "type": "button", "width": 300, "height": 100,
      "children": [ { "type": "graph", "name": "bg", "width": 300, "height": 100 },
                    { "type": "text", "name": "title", "width": 300, "height": 100 } ] },
    { "id": "c0", "name": "page", "type": "component", "width": 720, "height": 1280,
      "children": [
        { "type": "list", "name": "list", "x": 100, "y": 100, "width": 300, "height": 350,
          "lineGap": 10, "overflow": "scroll", "defaultItem": "ui://ls/row" },
        { "type": "list", "name": "grid", "x": 0, "y": 600, "width": 700, "height": 300,
          "layout": "flowHorizontal", "lineGap": 5, "columnGap": 5, "defaultItem": "ui://ls/row", "numItems": 5 }
      ] }
  ] })";

class ListTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    page = Show("ls", "page");
    ASSERT_NE(page, nullptr);
    // asList gives null for an object of another kind, which the assertion catches before a test
    // uses the pointer.
    list = page->GetChild("list")->asList();
    ASSERT_NE(list, nullptr);
  }
  gui::Component* page = nullptr;
  gui::List* list = nullptr;
};

TEST_F(ListTest, ItemRendererFillsEveryRow) {
  std::vector<int> rendered;
  list->SetItemRenderer([&](int i, gui::Object* item) {
    rendered.push_back(i);
    item->SetText("row " + std::to_string(i));
  });
  list->SetNumItems(4);
  EXPECT_EQ(list->numChildren(), 4);
  EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list->GetChildAt(3)->text(), "row 3");
  // Row 3 starts after three rows with their gaps: 3 * 110 = 330. The content is 4 * 100 + 3 * 10
  // = 430 high, as no gap follows the last row.
  EXPECT_FLOAT_EQ(list->GetChildAt(3)->y(), 330);
  EXPECT_FLOAT_EQ(list->contentSize().height, 430);
  list->SetNumItems(2);
  EXPECT_EQ(list->numChildren(), 2);
}

TEST_F(ListTest, VirtualListBuildsOnlyTheRowsInView) {
  int renders = 0;
  // Has to come before the count is set, or the list would build a thousand rows.
  list->SetVirtual();
  list->SetItemRenderer([&](int i, gui::Object* item) {
    ++renders;
    item->SetText(std::to_string(i));
  });
  list->SetNumItems(1000);
  // 350 high, rows of 100 + 10: rows 0..3 touch the view.
  EXPECT_EQ(list->numChildren(), 4);
  // Row 3 starts at 330, just inside the 350 high view, and row 4 would start at 440.
  EXPECT_EQ(renders, 4);
  EXPECT_EQ(list->numItems(), 1000);
  EXPECT_FLOAT_EQ(list->contentSize().height, 1000 * 110 - 10);
  // 55000 is the top of row 500, so the four children now stand for items 500 to 503.
  list->SetScrollPos(0, 110 * 500);
  EXPECT_EQ(list->numChildren(), 4);
  EXPECT_EQ(list->ChildIndexToItemIndex(0), 500);
  EXPECT_EQ(list->GetChildAt(0)->text(), "500");
  // Item 3 has scrolled out of view and has no child, which is reported as -1.
  EXPECT_EQ(list->ItemIndexToChildIndex(3), -1);
  // The row is drawn inside the list's box.
  gui::Vec2 top = list->GetChildAt(0)->LocalToRoot({0, 0});
  // The list's own corner in root coordinates: the scroll offset cancels the row's position in the
  // content.
  EXPECT_FLOAT_EQ(top.x, 100);
  EXPECT_FLOAT_EQ(top.y, 100);
  // Scrolling by one row re-renders only the row that came into view.
  int before = renders;
  list->SetScrollPos(0, 110 * 501);
  // Items 501 to 503 keep their rows, and item 504 is the one rendered.
  EXPECT_EQ(renders, before + 1);
  EXPECT_EQ(list->GetChildAt(0)->text(), "501");
}

TEST_F(ListTest, ResizeToFitAndFlowLayout) {
  list->SetNumItems(3);
  list->ResizeToFit();
  // Three rows and two gaps make 3 * 100 + 2 * 10 = 320.
  EXPECT_FLOAT_EQ(list->height(), 320);
  // The first argument limits how many rows are counted, and the second, below, is a minimum
  // height: one row needs 100 but 150 is kept.
  list->ResizeToFit(1);
  EXPECT_FLOAT_EQ(list->height(), 100);
  list->ResizeToFit(1, 150);
  EXPECT_FLOAT_EQ(list->height(), 150);

  auto* grid = page->GetChild("grid")->asList();
  ASSERT_EQ(grid->numChildren(), 5);
  // Two 300-wide rows fit in 700: the third wraps.
  EXPECT_EQ(grid->GetChildAt(1)->xy(), gui::Vec2(305, 0));
  // The third row would span 610 to 910 and pass the width of 700, so it starts the next line at
  // 100 + 5.
  EXPECT_EQ(grid->GetChildAt(2)->xy(), gui::Vec2(0, 105));
}

TEST_F(ListTest, ManualAddAndInsertLayOut) {
  auto a = gui::Package::CreateObject("ls", "row");
  auto b = gui::Package::CreateObject("ls", "row");
  // The call returns a plain pointer to the child, needed because the owner a is empty after the
  // move.
  gui::Object* ra = list->AddChild(std::move(a));
  gui::Object* rb = list->AddChildAt(std::move(b), 0);
  EXPECT_FLOAT_EQ(rb->y(), 0);
  EXPECT_FLOAT_EQ(ra->y(), 110);
  rb->SetVisible(false);  // hidden rows take no room
  EXPECT_FLOAT_EQ(ra->y(), 0);
}

TEST_F(ListTest, ScrollToViewAnimatesAndClipsRows) {
  list->SetNumItems(10);
  // The last argument puts the row at the top of the view, at 5 * 110 = 550. Merely bringing it
  // into view would need no more than 650 - 350 = 300.
  list->ScrollToView(5, true, true);
  EXPECT_TRUE(list->scrolling());
  clock.Advance(0.15);
  EXPECT_GT(list->scrollY(), 0);
  EXPECT_LT(list->scrollY(), 550);
  clock.Advance(0.3);
  EXPECT_FALSE(list->scrolling());
  EXPECT_FLOAT_EQ(list->scrollY(), 550);
  // Row 4 is scrolled out above the box: clipped away for drawing and taps.
  gui::Object* row4 = list->GetChildAt(4);
  auto clip = row4->ClipRect();
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(*clip, (gui::Rect{100, 100, 300, 350}));
  // Row 4 starts at 440, so its middle is drawn at 100 + 440 + 50 - 550 = 40, above the box's top
  // edge at 100. The row refuses the point although it lies within its own bounds.
  EXPECT_FALSE(row4->HitTestPoint(row4->LocalToRoot({150, 50})));
  // Past the end it stops at the last full view.
  list->ScrollToView(9, false, true);
  // Row 9 starts at 990, but the content is 1090 high, so scrolling ends at 1090 - 350 = 740.
  EXPECT_FLOAT_EQ(list->scrollY(), list->maxScrollY());
}

TEST_F(ListTest, ClickOnRowReportsTheItem) {
  list->SetNumItems(3);
  gui::Object* clicked = nullptr;
  list->onClickItem().Add([&](gui::EventContext& c) { clicked = c.item; });
  // The list's top, one row with its gap, and half a row: y 260 is the middle of row 1.
  Tap(150, 100 + 110 + 50);
  // The tap lands on a part inside the row, yet the event reports the row itself as its item.
  EXPECT_EQ(clicked, list->GetChildAt(1));
}

TEST_F(ListTest, DragScrollsAndCancelsTheClick) {
  list->SetNumItems(10);
  int clicks = 0;
  list->onClickItem().Add([&] { ++clicks; });
  gui::Input::PointerDown(150, 400);
  gui::Input::PointerMove(150, 300);
  gui::Input::PointerMove(150, 200);
  gui::Input::PointerUp(150, 200);
  gui::Input::Flush();
  // The content follows the pointer one to one, so moving up from 400 to 200 scrolls by 200. The
  // release on a row then gives no item click.
  EXPECT_FLOAT_EQ(list->scrollY(), 200);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ListTest, NoDefaultItemLogsAndBuildsNothing) {
  list->SetDefaultItem("");
  list->SetNumItems(2);
  EXPECT_EQ(list->numChildren(), 0);
  EXPECT_NE(Logged().find("no default item"), std::string::npos);
}

}  // namespace
}  // namespace guitest
