// Drawing only what changed: a still screen draws nothing, every kind of
// visible change draws the next frame, and a surface kept up to date by
// repairs alone matches a full drawing pixel for pixel.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/damage.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

// A surface that only ever receives DrawChanges, and a full drawing to
// compare it with.
struct Surfaces {
  // Pixels that differ between the kept surface and a fresh full drawing.
  int Differences() {
    render::DrawFrame(fullTarget.renderer);
    SDL_RenderPresent(fullTarget.renderer);
    SDL_RenderPresent(keptTarget.renderer);
    return rendertest::Differences(kept, full);
  }
  Target keptTarget, fullTarget;
  SDL_Surface* kept = keptTarget.surface;
  SDL_Renderer* keptRenderer = keptTarget.renderer;
  SDL_Surface* full = fullTarget.surface;
  SDL_Renderer* fullRenderer = fullTarget.renderer;
};

// A card with two faces on a controller's pages.
const char* kPkg = R"({
  "name": "rd", "id": "rd",
  "items": [
    { "id": "c0", "name": "card", "type": "component", "width": 200, "height": 200,
      "controllers": [ { "name": "face", "pages": ["front", "back"], "selected": 0 } ],
      "children": [
        { "type": "graph", "name": "front", "width": 200, "height": 200, "fill": "#1E88E5",
          "gears": { "face": { "show": ["front"] } } },
        { "type": "graph", "name": "back", "width": 200, "height": 200, "fill": "#FB8C00",
          "gears": { "face": { "show": ["back"], "pages": { "back": { "alpha": 0.5 } } } } } ] }
  ] })";

class RedrawTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    gui::Component* r = root();
    panel = Add<gui::Graph>(r, 60, 200, 600, 500);
    panel->DrawRoundRect(600, 500, 24, "panel");
    box = Add<gui::Component>(r, 100, 300, 300, 200);
    badge = Add<gui::Graph>(box, 20, 20, 120, 120);
    badge->DrawEllipse(120, 120, "coins");
    label = Add<gui::TextField>(box, 0, 150, 300, 50);
    label->SetFontSize(36);
    label->SetColor("darkText");
    label->SetText("00:59");
    icon = Add<gui::Image>(r, 500, 300, 100, 100);
    icon->SetIconName("star");
    icon->SetColor("#FFC107");
    auto l = gui::MakeObject<gui::List>();
    l->SetXY(100, 800);
    l->SetSize(300, 200);
    l->SetOverflow(gui::Overflow::Hidden);
    list = r->AddChild(std::move(l));
    for (int i = 0; i < 5; ++i) {
      auto row = gui::MakeObject<gui::Graph>();
      row->DrawRoundRect(300, 90, 12, i % 2 ? "#E53935" : "#1E88E5");
      list->AddChild(std::move(row));
    }
    list->LayoutNow();
    ASSERT_TRUE(gui::Package::AddPackageFromText(kPkg));
    auto card = gui::Package::CreateObject("rd", "card");
    ASSERT_NE(card, nullptr);
    card->SetXY(420, 800);
    this->card = r->AddChild(std::move(card))->asComponent();
    ASSERT_TRUE(render::DrawChanges(s.keptRenderer, false, s.kept));  // the first frame is whole
    fullAtStart = render::Stats().fullFrames;
  }
  uint64_t FullSinceStart() const { return render::Stats().fullFrames - fullAtStart; }
  uint64_t fullAtStart = 0;
  bool Draws() { return render::DrawChanges(s.keptRenderer, false, s.kept); }

  Surfaces s;
  gui::Graph* panel = nullptr;
  gui::Component* box = nullptr;
  gui::Graph* badge = nullptr;
  gui::TextField* label = nullptr;
  gui::Image* icon = nullptr;
  gui::List* list = nullptr;
  gui::Component* card = nullptr;
};

TEST_F(RedrawTest, AStillScreenDrawsNothing) {
  const uint64_t before = render::Stats().framesDrawn;
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(Draws()) << "frame " << i;
  EXPECT_EQ(render::Stats().framesDrawn, before);
  // Setting what is already there changes nothing either.
  label->SetText("00:59");
  badge->SetXY(20, 20);
  icon->SetAlpha(1);
  list->SetScrollPos(0, 0);
  EXPECT_FALSE(Draws());
  EXPECT_EQ(s.Differences(), 0);
}

TEST_F(RedrawTest, EveryKindOfChangeDrawsTheNextFrameAndRepairsExactly) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"position", [&] { badge->SetXY(140, 40); }},
      {"size", [&] { badge->SetSize(80, 60); }},
      {"scale", [&] { box->SetScale(0.8f, 0.8f); }},
      {"rotation", [&] { icon->SetRotation(30); }},
      {"pivot", [&] { icon->SetPivot(0.5f, 0.5f, true); }},
      {"alpha", [&] { icon->SetAlpha(0.4f); }},
      {"hidden", [&] { badge->SetVisible(false); }},
      {"shown", [&] { badge->SetVisible(true); }},
      {"greyed", [&] { box->SetGrayed(true); }},
      {"text", [&] { label->SetText("00:58"); }},
      {"text colour", [&] { label->SetColor("#E53935"); }},
      {"font size", [&] { label->SetFontSize(24); }},
      {"fill colour", [&] { badge->SetFillColor("#27AE60"); }},
      {"icon", [&] { icon->SetIconName("coin"); }},
      {"sorting order", [&] { panel->SetSortingOrder(5); }},
      {"list scroll", [&] { list->SetScrollPos(0, 120); }},
      {"child added", [&] { Add<gui::Graph>(box, 200, 0, 90, 90)->DrawRect(90, 90, "#43A047"); }},
      {"child removed", [&] { badge->Dispose(); }},
      {"controller page", [&] { card->GetController("face")->SetSelectedPage("back"); }},
      {"moved to a new parent", [&] { root()->AddChild(static_cast<gui::Object*>(label)); }},
      {"window shown", [&] {
         class Dialog : public gui::Window {
          protected:
           void OnInit() override {
             auto pane = gui::MakeObject<gui::Component>();
             pane->SetSize(300, 200);
             Add<gui::Graph>(pane.get(), 0, 0, 300, 200)->DrawRoundRect(300, 200, 24, "panel");
             SetContentPane(std::move(pane));
             SetModal(true);
             SetXY(210, 540);
           }
         };
         gui::MakeWindow<Dialog>()->Show();
       }},
      {"window hidden", [&] { gui::Root::Instance()->TopWindow()->Hide(); }},
      {"theme colour", [&] { gui::Theme::SetColor("panel", gui::Rgba{240, 240, 255, 255}); }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(Draws()) << c.what;
    EXPECT_FALSE(Draws()) << c.what << ": drawn again though nothing changed";
    EXPECT_EQ(s.Differences(), 0) << c.what;
  }
}

TEST_F(RedrawTest, AMovingPartRepaintsOnlyAroundItself) {
  for (int i = 1; i <= 30; ++i) {
    badge->SetXY(20 + i * 3, 20);
    ASSERT_TRUE(Draws());
    EXPECT_EQ(FullSinceStart(), 0u);
    // The badge moves 3 px: its old and new boxes, not the screen.
    EXPECT_LT(render::Stats().lastArea, 140.0f * 140.0f) << "frame " << i;
  }
  EXPECT_EQ(s.Differences(), 0);
}

TEST_F(RedrawTest, ChangesOffScreenOrUnderAHiddenParentDrawNothing) {
  box->SetVisible(false);
  ASSERT_TRUE(Draws());
  badge->SetXY(0, 0);
  label->SetText("hidden");
  EXPECT_FALSE(Draws());
  auto far = gui::MakeObject<gui::Graph>();
  far->SetXY(2000, 2000);
  far->DrawRect(50, 50, "#FF0000");
  gui::Graph* g = root()->AddChild(std::move(far));
  EXPECT_FALSE(Draws());
  g->SetXY(2100, 2000);
  EXPECT_FALSE(Draws());
  box->SetVisible(true);  // shows where its children now are
  EXPECT_TRUE(Draws());
  EXPECT_EQ(s.Differences(), 0);
}

TEST_F(RedrawTest, ClippedRepairsInPlaceMissOnlyAFewEdgePixels) {
  // What the window does in software: clipped repairs, exact but for
  // antialiased edges rounded a pixel off at an area's border.
  for (int i = 1; i <= 20; ++i) {
    badge->SetXY(20 + i * 7, 20 + i * 3);
    icon->SetRotation(i * 9.0f);
    label->SetText(std::to_string(60 - i));
    list->SetScrollPos(0, i * 11.0f);
    ASSERT_TRUE(render::DrawChanges(s.keptRenderer, false, s.kept, false));
  }
  // A missed area would leave whole shapes behind: thousands of pixels.
  EXPECT_LT(s.Differences(), 400);
}

TEST_F(RedrawTest, TwoAreasUnderOneTranslucentLayerBlendItOnce) {
  // A dimming layer over everything, and two small changes far apart.
  auto dim = gui::MakeObject<gui::Graph>();
  dim->DrawRect(720, 1280, "#000000");
  dim->SetAlpha(0.5f);
  root()->AddChild(std::move(dim));
  ASSERT_TRUE(Draws());
  icon->SetXY(510, 310);
  list->SetScrollPos(0, 40);
  ASSERT_TRUE(Draws());
  ASSERT_GE(render::Stats().lastAreas.size(), 2u);
  EXPECT_EQ(s.Differences(), 0);
}

TEST_F(RedrawTest, ManyChangesWithoutDrawingBecomeOneFullRedraw) {
  // As in a headless run, where nothing ever draws: the pending list stays
  // bounded and turns into a full redraw.
  std::vector<gui::Graph*> dots;
  for (int i = 0; i < 5000; ++i) {
    auto g = gui::MakeObject<gui::Graph>();
    g->SetXY(static_cast<float>(i % 700), static_cast<float>(1100 + i / 700));
    g->DrawRect(2, 2, "#FFFFFF");
    dots.push_back(root()->AddChild(std::move(g)));
  }
  EXPECT_TRUE(gui::damage::Pending());
  ASSERT_TRUE(Draws());
  EXPECT_EQ(FullSinceStart(), 1u);
  EXPECT_EQ(s.Differences(), 0);
  for (gui::Graph* g : dots) g->SetX(g->x() + 1);
  const gui::damage::Changes c = gui::damage::Take();
  EXPECT_TRUE(c.all);
  EXPECT_LE(c.marked.size(), 4096u);
}

TEST_F(RedrawTest, AFullRedrawIsAskedForAndFollowsTheScreenSize) {
  EXPECT_TRUE(render::DrawChanges(s.keptRenderer, true, s.kept));
  EXPECT_EQ(FullSinceStart(), 1u);
  gui::damage::MarkAll();
  EXPECT_TRUE(Draws());
  EXPECT_EQ(FullSinceStart(), 2u);
  EXPECT_EQ(s.Differences(), 0);
}

}  // namespace
