// Windows: hooks, the modal layer under the top modal window, "is any modal
// window open", disposal on hide, and the popup and top layers.
#include "platform/engine/application.h"
#include "gui_fixture.h"

namespace guitest {
namespace {

// Checks the life of a window from creation through its hooks to hiding and disposal, and its
// place among root()'s children. The package below supplies a single dialog, which TestWindow
// installs as its content pane in OnInit. The windows write their hook calls into a Log owned by
// the fixture, so tests can compare the exact order. Stacking is checked by comparing child
// indices: a higher index lies further in front. The screen size is static state, so a test that
// changes it sets it back.
const char* kPkg = R"({
  "name": "win", "id": "wn",
  "items": [
    { "id": "d0", "name": "dialog", "type": "component", "width": 400, "height": 300,
      "children": [ { "type": "graph", "name": "bg", "width": 400, "height": 300 },
                    { "type": "button", "name": "closeButton", "x": 350, "y": 0, "width": 50, "height": 50 },
                    { "type": "button", "name": "ok", "x": 150, "y": 220, "width": 100, "height": 60 } ] }
  ] })";

struct Log {
  std::vector<std::string> calls;
};

// Records its init, shown and hide hooks in the given log and only counts its updates, since those
// come once per frame. It keeps a bare pointer to the log, which therefore has to outlive the
// window.
class TestWindow : public gui::Window {
 public:
  TestWindow(Log* log, bool modal) : log_(log), modal_(modal) {}
  int updates = 0;

 protected:
  // The content pane goes in before Center(), because the centred position depends on the window's
  // size, and before the lookup of "ok", which is a child of that pane.
  void OnInit() override {
    log_->calls.push_back("init");
    SetContentPane(gui::Package::CreateObjectAs<gui::Component>("win", "dialog"));
    SetModal(modal_);
    Center();
    contentPane()->GetChild("ok")->onClick().Add([this] { Hide(); });
  }
  void OnShown() override { log_->calls.push_back("shown"); }
  void OnHide() override { log_->calls.push_back("hide"); }
  void OnUpdate() override { ++updates; }

 private:
  Log* log_;
  bool modal_;
};

class WindowTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kPkg);
  }
  Log log;
};

TEST_F(WindowTest, HooksRunInOrderAndInitOnce) {
  auto* w = gui::MakeWindow<TestWindow>(&log, true);
  // A window is disposed on hiding unless told otherwise. Without this call, w could not be used
  // after Hide().
  w->SetDisposeOnHide(false);
  w->Show();
  EXPECT_TRUE(w->isShowing());
  EXPECT_EQ(w->name(), "dialog");
  // (720 - 400) / 2 = 160 and (1280 - 300) / 2 = 490. The name also comes from the content pane,
  // which is why click paths elsewhere start with "dialog/".
  EXPECT_EQ(w->xy(), gui::Vec2(160, 490));  // centred on 720x1280
  clock.StepFrames(3);
  EXPECT_EQ(w->updates, 3);
  w->Hide();
  clock.StepFrames(2);
  EXPECT_EQ(w->updates, 3);  // no updates while hidden
  w->Show();
  // The second Show() adds "shown" but no second "init", so the content is built once however
  // often the window opens.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"init", "shown", "hide", "shown"}));
  w->Dispose();
  EXPECT_EQ(log.calls.back(), "hide");  // a shown window leaves the screen first
}

TEST_F(WindowTest, TwoOpeningsAreTwoWindowsEachInitialisedOnce) {
  auto* a = gui::MakeWindow<TestWindow>(&log, true);
  auto* b = gui::MakeWindow<TestWindow>(&log, true);
  a->Show();
  b->Show();
  EXPECT_NE(a, b);
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "init"), 2);
}

TEST_F(WindowTest, DisposedOnHideByDefault) {
  auto* w = gui::MakeWindow<TestWindow>(&log, false);
  w->Show();
  // The handle is taken while the window is alive and turns false at disposal, so it can be tested
  // where using w would not be allowed.
  auto h = w->handle();
  EXPECT_TRUE(gui::TestDriver::Click("dialog/ok"));
  EXPECT_FALSE(h);  // disposed in the click; freed at the end of the frame
  clock.Step();
  EXPECT_EQ(log.calls.back(), "hide");
}

TEST_F(WindowTest, CloseButtonHides) {
  auto* w = gui::MakeWindow<TestWindow>(&log, false);
  w->SetDisposeOnHide(false);
  w->Show();
  EXPECT_TRUE(gui::TestDriver::Click("dialog/closeButton"));
  EXPECT_FALSE(w->isShowing());
}

TEST_F(WindowTest, ModalLayerSitsUnderTheTopmostModalWindow) {
  gui::Rgba dim{0, 0, 0, 179};
  root()->SetModalLayerColor(dim);
  auto* plain = gui::MakeWindow<TestWindow>(&log, false);
  plain->Show();
  EXPECT_FALSE(root()->HasAnyModalWindow());
  EXPECT_FALSE(root()->modalLayer()->IsShown());
  auto* m1 = gui::MakeWindow<TestWindow>(&log, true);
  auto* m2 = gui::MakeWindow<TestWindow>(&log, true);
  m1->Show();
  m2->Show();
  EXPECT_TRUE(root()->HasAnyModalWindow());
  EXPECT_EQ(root()->TopWindow(), m2);
  int layer = root()->GetChildIndex(root()->modalLayer());
  // The modal layer is a sibling of the windows and is moved to the index just below the topmost
  // modal one. Anything lower, here plain and m1, is therefore covered by it.
  EXPECT_EQ(layer, root()->GetChildIndex(m2) - 1);
  EXPECT_EQ(root()->modalLayer()->fillColor().rgba(), dim);
  m1->BringToFront();
  EXPECT_EQ(root()->GetChildIndex(root()->modalLayer()), root()->GetChildIndex(m1) - 1);
  // Hiding also disposes m1 here, so it is not touched again. The layer drops to its place under
  // m2, the modal window that is left.
  m1->Hide();
  EXPECT_EQ(root()->GetChildIndex(root()->modalLayer()), root()->GetChildIndex(m2) - 1);
  m2->Hide();
  EXPECT_FALSE(root()->HasAnyModalWindow());
  // The non-modal window is still open, so the two queries have to differ at this point.
  EXPECT_TRUE(root()->HasAnyWindow());
  plain->Hide();
  EXPECT_FALSE(root()->HasAnyWindow());
}

TEST_F(WindowTest, TopLayerStaysAboveWindows) {
  auto fly = gui::MakeObject<gui::Graph>();
  fly->DrawRect(720, 1280, "#FFFFFF");
  gui::Object* f = root()->topLayer()->AddChild(std::move(fly));
  auto* w = gui::MakeWindow<TestWindow>(&log, true);
  w->Show();
  EXPECT_GT(root()->GetChildIndex(root()->topLayer()), root()->GetChildIndex(w));
  // The point lies inside both the centred dialog and the full-screen graph. The hit goes to the
  // graph because the top layer is in front, even though the window was shown later.
  EXPECT_EQ(root()->HitTest({360, 640}), f);
  // Objects added to the root go under the layers too.
  gui::Object* plain = root()->AddChild(gui::MakeObject<gui::Graph>());
  EXPECT_LT(root()->GetChildIndex(plain), root()->GetChildIndex(root()->popupLayer()));
}

TEST_F(WindowTest, PopupClosesOnAPressOutside) {
  auto popup = gui::MakeObject<gui::Graph>();
  popup->DrawRect(100, 100, "#FFFFFF");
  popup->SetXY(100, 100);
  root()->ShowPopup(std::move(popup));
  EXPECT_TRUE(root()->HasAnyPopup());
  // The popup covers 100 to 200 on both axes, so this tap falls inside it and the next one well
  // outside.
  Tap(150, 150);  // inside: stays
  EXPECT_TRUE(root()->HasAnyPopup());
  Tap(500, 500);
  EXPECT_FALSE(root()->HasAnyPopup());
}

TEST_F(WindowTest, FullScreenFollowsTheScreenSize) {
  class Full : public gui::Window {
   protected:
    void OnInit() override {
      SetContentPane(gui::Package::CreateObjectAs<gui::Component>("win", "dialog"));
      MakeFullScreen();
    }
  };
  auto* w = gui::MakeWindow<Full>();
  w->Show();
  EXPECT_EQ(w->size(), (gui::Size{720, 1280}));
  engine::Screen::SetSize(720, 1500);
  // The new screen size reaches the window and its pane during a frame, so one step has to run
  // before they are compared.
  clock.Step();
  EXPECT_EQ(w->contentPane()->size(), (gui::Size{720, 1500}));
  EXPECT_EQ(w->size(), (gui::Size{720, 1500}));
  engine::Screen::SetSize(720, 1280);
}

TEST_F(WindowTest, AnimatedWindowPopsInAndFadesOut) {
  auto* w = gui::MakeWindow<TestWindow>(&log, true);
  w->SetAnimated(true);
  w->SetDisposeOnHide(false);
  w->Show();
  EXPECT_LT(w->scaleX(), 1);
  clock.Advance(0.3);
  EXPECT_FLOAT_EQ(w->scaleX(), 1);
  w->Hide();
  EXPECT_TRUE(w->isShowing());  // fading
  clock.Advance(0.2);
  EXPECT_FALSE(w->isShowing());
  // Alpha is back at 1 once the fade has ended, so a kept window is opaque if it is shown again.
  EXPECT_FLOAT_EQ(w->alpha(), 1);
}

}  // namespace
}  // namespace guitest
