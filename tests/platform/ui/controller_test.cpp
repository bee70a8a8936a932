// Controllers: pages by index and name, change listeners, and the per-page
// settings of children (show, position, size, colour, text, icon).
#include "gui_fixture.h"

namespace guitest {
namespace {

// The children cover the kinds of per-page setting. Pages are named in two ways on purpose: by
// name, and by index as the key "2" in the label or the number 2 in backOnly's list. Each page
// sets only some values, so switching pages also shows what happens to the ones left out.
const char* kPkg = R"({
  "name": "ctl", "id": "ct",
  "items": [
    { "id": "i0", "name": "gold", "type": "image", "icon": "coin", "color": "#FFC107", "width": 40, "height": 40 },
    { "id": "i1", "name": "cash", "type": "image", "icon": "dollar", "color": "#27AE60", "width": 40, "height": 40 },
    { "id": "c0", "name": "card", "type": "component", "width": 300, "height": 200,
      "controllers": [ { "name": "state", "pages": ["front", "back", "bingo"], "selected": "front" },
                       { "name": "lock", "pages": ["0", "1"] } ],
      "children": [
        { "type": "graph", "name": "face", "width": 300, "height": 200, "fill": "#FFFFFF",
          "gears": { "state": { "pages": { "bingo": { "color": "#FFD54F" } } } } },
        { "type": "text", "name": "label", "x": 10, "y": 10, "width": 200, "height": 40, "text": "Front",
          "gears": { "state": { "pages": { "back": { "text": "Back", "x": 50, "y": 60 }, "2": { "width": 280 } } } } },
        { "type": "loader", "name": "icon", "width": 40, "height": 40, "url": "ui://ctl/gold",
          "gears": { "state": { "pages": { "back": { "icon": "ui://ctl/cash" } } } } },
        { "type": "graph", "name": "backOnly", "width": 10, "height": 10,
          "gears": { "state": { "show": ["back", 2] } } },
        { "type": "graph", "name": "both", "width": 10, "height": 10,
          "gears": { "state": { "show": ["back"] }, "lock": { "show": ["1"] } } }
      ] }
  ] })";

// Each test gets a newly built card on page "front". Both pointers are plain views into the tree:
// the root owns the card, so they hold only until the fixture resets the toolkit.
class ControllerTest : public GuiFixture {
 protected:
  void SetUp() override {
    // The base goes first because it resets the toolkit, which has to happen before the package is
    // loaded.
    GuiFixture::SetUp();
    Load(kPkg);
    card = Show("ctl", "card");
    ASSERT_NE(card, nullptr);
    state = card->GetController("state");
    ASSERT_NE(state, nullptr);
  }
  gui::Component* card = nullptr;
  gui::Controller* state = nullptr;
};

TEST_F(ControllerTest, PagesByIndexAndName) {
  EXPECT_EQ(state->pageCount(), 3);
  EXPECT_EQ(state->selectedIndex(), 0);
  EXPECT_EQ(state->selectedPage(), "front");
  state->SetSelectedPage("bingo");
  EXPECT_EQ(state->selectedIndex(), 2);
  // The page left by the last change: "front", index 0.
  EXPECT_EQ(state->previousIndex(), 0);
  state->SetSelectedIndex(1);
  EXPECT_EQ(state->selectedPage(), "back");
}

TEST_F(ControllerTest, UnknownPagesLogAndChangeNothing) {
  // Valid indices are 0 to 2. A bad index or name is ignored, not clamped, so the selection stays
  // on page 0.
  state->SetSelectedIndex(7);
  state->SetSelectedPage("nope");
  EXPECT_EQ(state->selectedIndex(), 0);
  EXPECT_NE(Logged().find("no page"), std::string::npos);
}

TEST_F(ControllerTest, ChangeListenersRunOnRealChangesOnly) {
  int changes = 0;
  std::string seenText;
  state->onChanged().Add([&] {
    ++changes;
    seenText = card->GetChild("label")->text();  // settings applied before
  });
  // Page 0 is already selected, so this is no change and the listener stays quiet.
  state->SetSelectedIndex(0);
  EXPECT_EQ(changes, 0);
  state->SetSelectedPage("back");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seenText, "Back");
}

// The list names page 1 as "back" and page 2 by its index, so the child shows on those two and is
// hidden on page 0.
TEST_F(ControllerTest, ShowListDecidesVisibility) {
  auto* backOnly = card->GetChild("backOnly");
  EXPECT_FALSE(backOnly->IsShown());
  state->SetSelectedPage("back");
  EXPECT_TRUE(backOnly->IsShown());
  state->SetSelectedIndex(2);  // listed by index
  EXPECT_TRUE(backOnly->IsShown());
  state->SetSelectedIndex(0);
  EXPECT_FALSE(backOnly->IsShown());
  // The object's own flag cannot show what a page hides.
  backOnly->SetVisible(true);
  EXPECT_FALSE(backOnly->IsShown());
}

TEST_F(ControllerTest, TwoControllersMustBothShow) {
  auto* both = card->GetChild("both");
  // One of two conditions: the child also needs page "1" of the lock controller, so it stays
  // hidden until that is selected too. Either controller alone can hide it again.
  state->SetSelectedPage("back");
  EXPECT_FALSE(both->IsShown());
  card->GetController("lock")->SetSelectedIndex(1);
  EXPECT_TRUE(both->IsShown());
  state->SetSelectedIndex(0);
  EXPECT_FALSE(both->IsShown());
}

TEST_F(ControllerTest, PerPageValuesAndBuiltDefaults) {
  auto* label = card->GetChild("label")->asTextField();
  auto* face = card->GetChild("face")->asGraph();
  auto* icon = card->GetChild("icon")->asLoader();
  state->SetSelectedPage("back");
  EXPECT_EQ(label->text(), "Back");
  EXPECT_EQ(label->xy(), gui::Vec2(50, 60));
  EXPECT_EQ(icon->url(), "ui://ctl/cash");
  // The loader follows its url to the package item "cash", and the name it reports is that item's
  // icon.
  EXPECT_EQ(icon->imageIcon(), "dollar");
  state->SetSelectedPage("bingo");
  // Values not set on this page return to what the child was built with.
  EXPECT_EQ(label->text(), "Front");
  EXPECT_EQ(label->xy(), gui::Vec2(10, 10));
  // This width comes from the key "2", the index of "bingo", while the face's colour is set under
  // the page's name; both reach the same page. "front" has no width setting, so the built 200
  // comes back there.
  EXPECT_FLOAT_EQ(label->width(), 280);
  EXPECT_EQ(face->fillColor().rgba(), (gui::Rgba{0xFF, 0xD5, 0x4F, 255}));
  EXPECT_EQ(icon->url(), "ui://ctl/gold");
  state->SetSelectedPage("front");
  EXPECT_FLOAT_EQ(label->width(), 200);
  EXPECT_EQ(face->fillColor().rgba(), (gui::Rgba{255, 255, 255, 255}));
}

TEST_F(ControllerTest, ControllersMadeByCodeWork) {
  // No page is named as selected, so the controller starts on the first.
  gui::Controller* c = card->AddController("mode", {"a", "b"});
  EXPECT_EQ(card->FindController("mode"), c);
  EXPECT_EQ(c->selectedIndex(), 0);
  c->SetSelectedPage("b");
  EXPECT_EQ(c->selectedIndex(), 1);
  // Both lookups give null for an unknown name, so the result needs a check before use; the log
  // then holds a line naming the missing controller.
  EXPECT_EQ(card->FindController("missing"), nullptr);
  EXPECT_EQ(card->GetController("missing"), nullptr);
  EXPECT_NE(Logged().find("no controller 'missing'"), std::string::npos);
}

}  // namespace
}  // namespace guitest
