// The test driver: find by path or name, click with errors, type, read
// texts, dump the tree.
#include <cstdio>

#include "gui_fixture.h"

namespace guitest {
namespace {

// Checks how the test driver finds objects, clicks, types, reads texts and prints the tree. The
// home page offers two buttons of the same name at different depths, a hidden one, a covered one
// and a capped input, while the separate row has parts that let taps through. SetUp shows home, so
// paths start with the shown object's name, such as home/bar/play_btn. Calls that can fail take an
// err string, and the tests compare its words because a caller reads them to learn what went
// wrong.
const char* kPkg = R"({
  "name": "td", "id": "td",
  "items": [
    { "id": "b0", "name": "btn", "type": "button", "width": 100, "height": 60,
      "children": [ { "type": "text", "name": "title", "width": 100, "height": 60, "text": "Play" } ] },
    { "id": "p0", "name": "home", "type": "component", "width": 720, "height": 1280,
      "controllers": [ { "name": "page", "pages": ["home", "game"] } ],
      "children": [
        { "type": "component", "name": "bar", "width": 720, "height": 110,
          "children": [ { "src": "btn", "name": "play_btn", "x": 10, "y": 10 } ] },
        { "src": "btn", "name": "play_btn", "x": 300, "y": 600 },
        { "src": "btn", "name": "hidden_btn", "x": 300, "y": 800, "visible": false },
        { "src": "btn", "name": "under", "x": 500, "y": 900 },
        { "type": "graph", "name": "cover", "x": 480, "y": 880, "width": 200, "height": 200 },
        { "type": "input", "name": "mail", "x": 0, "y": 400, "width": 400, "height": 60, "maxLength": 5 }
      ] },
    { "id": "r0", "name": "row", "type": "button", "width": 400, "height": 100,
      "children": [
        { "type": "graph", "name": "bg", "width": 400, "height": 100, "touchable": false },
        { "type": "text", "name": "hint", "x": 160, "y": 20, "width": 80, "height": 60, "text": "?", "touchable": false },
        { "type": "graph", "name": "sticker", "x": 150, "y": 0, "width": 100, "height": 100 },
        { "type": "component", "name": "switch", "x": 300, "y": 20, "width": 80, "height": 60, "touchable": false,
          "children": [ { "type": "graph", "name": "knob", "width": 40, "height": 60 } ] }
      ] }
  ] })";

class TestDriverTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
    home = Show("td", "home");
    ASSERT_NE(home, nullptr);
  }
  gui::Component* home = nullptr;
};

TEST_F(TestDriverTest, FindByPathWithEitherSeparator) {
  gui::Object* a = gui::TestDriver::Find("home/bar/play_btn");
  EXPECT_NE(a, nullptr);
  // A leading slash and dots are accepted on the way in, but PathOf gives one form back: slashes,
  // with none in front.
  EXPECT_EQ(gui::TestDriver::Find("/home.bar.play_btn"), a);
  EXPECT_EQ(gui::TestDriver::PathOf(a), "home/bar/play_btn");
  EXPECT_EQ(gui::TestDriver::Find("home/none"), nullptr);
}

TEST_F(TestDriverTest, BareNameFindsShownObjectsTopmostFirst) {
  auto all = gui::TestDriver::FindAll("play_btn");
  // The page's own play_btn is added after the bar, so it lies above the bar's button and comes
  // first; Find then picks it for the bare name.
  EXPECT_EQ(all, (std::vector<std::string>{"home/play_btn", "home/bar/play_btn"}));
  EXPECT_EQ(gui::TestDriver::Find("play_btn"), home->GetChild("play_btn"));
  // A bare name passes over hidden objects, while a full path still reaches them: that is how the
  // click below can report "is hidden" and not "no object".
  EXPECT_TRUE(gui::TestDriver::FindAll("hidden_btn").empty());
}

TEST_F(TestDriverTest, ClickGoesThroughHitTesting) {
  int clicks = 0;
  home->GetChild("play_btn")->onClick().Add([&] { ++clicks; });
  std::string err;
  EXPECT_TRUE(gui::TestDriver::Click("play_btn", &err)) << err;
  EXPECT_EQ(clicks, 1);
}

TEST_F(TestDriverTest, ClickErrorsNameTheProblem) {
  std::string err;
  EXPECT_FALSE(gui::TestDriver::Click("home/nothing", &err));
  EXPECT_EQ(err, "no object 'home/nothing'");
  EXPECT_FALSE(gui::TestDriver::Click("home/hidden_btn", &err));
  EXPECT_EQ(err, "'home/hidden_btn' is hidden");
  EXPECT_FALSE(gui::TestDriver::Click("home/under", &err));
  // The cover spans 480..680 by 880..1080 and is a later child, so it lies over the whole button
  // at 500..600 by 900..960.
  EXPECT_EQ(err, "'home/under' is covered by 'home/cover'");
  // Puts the button's centre at x 950, past the 720 wide page and away from the cover, so the
  // error has to change from covered to off screen.
  home->GetChild("under")->SetX(900);
  EXPECT_FALSE(gui::TestDriver::Click("home/under", &err));
  EXPECT_NE(err.find("off screen"), std::string::npos);
}

TEST_F(TestDriverTest, ClickOnAPartThatItsButtonTakesTheTapForPressesTheButton) {
  gui::Component* row = Show("td", "row");
  // Puts the row at 0..400 by 1100..1200, clear of home's own children.
  row->SetXY(0, 1100);
  int clicks = 0;
  row->onClick().Add([&] { ++clicks; });
  std::string err;
  // The switch and its knob take no tap: the row does, as under a finger.
  EXPECT_TRUE(gui::TestDriver::Click("row/switch", &err)) << err;
  EXPECT_TRUE(gui::TestDriver::Click("row/switch/knob", &err)) << err;
  // One click each from the switch and its knob, both landing on the row's listener.
  EXPECT_EQ(clicks, 2);
  // Covered by anything else, even a part of the same row, stays an error.
  EXPECT_FALSE(gui::TestDriver::Click("row/hint", &err));
  // The hint lets taps through too, but the sticker at 150..250 lies over its 160..240 and takes
  // taps itself, so the row would not get this one.
  EXPECT_EQ(err, "'row/hint' is covered by 'row/sticker'");
  EXPECT_EQ(clicks, 2);
}

TEST_F(TestDriverTest, TypeAndText) {
  std::string err;
  // Typing more than the cap is no error: the call succeeds and the input keeps the first 5
  // characters.
  EXPECT_TRUE(gui::TestDriver::Type("home/mail", "abcdefg", &err)) << err;
  EXPECT_EQ(gui::TestDriver::Text("home/mail"), "abcde");
  // A button has its title's text, here the one from the package.
  EXPECT_EQ(gui::TestDriver::Text("home/play_btn"), "Play");
  EXPECT_FALSE(gui::TestDriver::Type("home/play_btn", "x", &err));
  EXPECT_EQ(err, "'home/play_btn' is not a text input");
  // The result is optional, so a missing object can be told from one whose text is empty.
  EXPECT_FALSE(gui::TestDriver::Text("home/zzz", &err).has_value());
}

TEST_F(TestDriverTest, DumpShowsTypesStatesTextsAndPages) {
  std::string tree = gui::TestDriver::DumpTree("home");
  // A line gives type, name, state and box, then the page of each controller; home is the first
  // page and nothing has changed it.
  EXPECT_NE(tree.find("Component \"home\" shown (0,0 720x1280) page=home"), std::string::npos) << tree;
  EXPECT_NE(tree.find("  Button \"play_btn\" shown (300,600 100x60) text=\"Play\""), std::string::npos) << tree;
  EXPECT_NE(tree.find("Button \"hidden_btn\" hidden"), std::string::npos);
  // With true as the second argument the dump leaves hidden objects out.
  EXPECT_EQ(gui::TestDriver::DumpTree("home", true).find("hidden_btn"), std::string::npos);
}

// A box parsed back from a tree line: "... (x,y wxh) ...".
gui::Rect BoxOf(const std::string& tree, const std::string& name) {
  // The quotes are part of the search, so a name that only contains this one does not match.
  const size_t at = tree.find("\"" + name + "\"");
  if (at == std::string::npos) return {};
  gui::Rect r;
  // The search for the bracket starts at the name, so the numbers come from that object's box and
  // not from an earlier line.
  std::sscanf(tree.c_str() + tree.find('(', at), "(%f,%f %fx%f)", &r.x, &r.y, &r.width, &r.height);
  return r;
}

TEST_F(TestDriverTest, DumpGivesTheBoxWhereTheObjectIsDrawnAndHit) {
  // A bar moved down and scaled, a button anchored on its pivot inside it.
  auto* bar = home->GetChildAs<gui::Component>("bar");
  bar->SetXY(40, 900);
  bar->SetScale(0.5f);
  auto* btn = bar->GetChild("play_btn");
  // With the pivot as anchor, (200, 60) is the button's centre, so its corner in the bar is (150,
  // 30).
  btn->SetPivot(0.5f, 0.5f, true);
  btn->SetXY(200, 60);
  const std::string tree = gui::TestDriver::DumpTree("home");
  const gui::Rect box = BoxOf(tree, "bar");
  EXPECT_EQ(box, (gui::Rect{40, 900, 360, 55})) << tree;
  // Home has a play_btn of its own, so the search starts at the bar's line.
  const gui::Rect b = BoxOf(tree.substr(tree.find("\"bar\"")), "play_btn");
  // (200 - 50) * 0.5 + 40, (60 - 30) * 0.5 + 900, half size.
  EXPECT_EQ(b, (gui::Rect{115, 915, 50, 30})) << tree;
  // A click at the printed centre lands on it.
  int clicks = 0;
  btn->onClick().Add([&] { ++clicks; });
  Tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(clicks, 1);
  // Two units inside the printed corner the tap meets the title; two units past the right edge it
  // meets nothing, so the box is neither too wide nor too narrow.
  EXPECT_EQ(root()->HitTest({b.x + 2, b.y + 2}), btn->asComponent()->GetChild("title"));
  EXPECT_EQ(root()->HitTest({b.x + b.width + 2, b.y + 2}), nullptr);
}

TEST_F(TestDriverTest, WindowsAreNamedAfterTheirContent) {
  class W : public gui::Window {
   protected:
    void OnInit() override { SetContentPane(gui::Package::CreateObjectAs<gui::Component>("td", "btn")); }
  };
  auto* w = gui::MakeWindow<W>();
  w->Show();
  // The path starts at the content's name, with no step for the window, although the dump prints
  // the window as a line of its own type under that same name.
  EXPECT_EQ(gui::TestDriver::Find("btn/title"), w->contentPane()->GetChild("title"));
  EXPECT_EQ(gui::TestDriver::PathOf(w->contentPane()->GetChild("title")), "btn/title");
  EXPECT_NE(gui::TestDriver::DumpTree().find("Window \"btn\""), std::string::npos);
}

}  // namespace
}  // namespace guitest
