// Layers under an opaque full-screen layer are not painted: the drawing is
// pixel for pixel what painting every layer gives, in full and in repairs,
// and what changed while hidden shows right once uncovered. Layers that
// only look opaque (translucent, rounded, short of an edge, turned,
// stroked, clipped) hide nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/draw_tree.h"
#include "platform/ui/list.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

class OcclusionTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    gui::Component* r = root();
    // Two layers of a page: a panel with a text, and a badge.
    page = Add<gui::Component>(r, 0, 0, 720, 1280);
    panel = Add<gui::Graph>(page, 60, 200, 600, 500);
    panel->DrawRoundRect(600, 500, 24, "panel");
    label = Add<gui::TextField>(page, 100, 300, 400, 60);
    label->SetFontSize(40);
    label->SetColor("darkText");
    label->SetText("Under the screen");
    badge = Add<gui::Graph>(r, 500, 900, 150, 150);
    badge->DrawEllipse(150, 150, "coins");
    // A full-screen window: its pane holds an opaque backdrop and content.
    window = Add<gui::Component>(r, 0, 0, 720, 1280);
    pane = Add<gui::Component>(window, 0, 0, 720, 1280);
    backdrop = Add<gui::Graph>(pane, 0, 0, 720, 1280);
    backdrop->DrawRect(720, 1280, "#2B1B5A");
    title = Add<gui::TextField>(pane, 80, 120, 560, 80);
    title->SetFontSize(48);
    title->SetColor("#FFFFFF");
    title->SetText("Cash out");
    card = Add<gui::Graph>(pane, 80, 400, 560, 300);
    card->DrawRoundRect(560, 300, 24, "panel");
  }
  void TearDown() override {
    render::SetSkipHiddenLayers(true);
    RenderFixture::TearDown();
  }
  // Pixels where drawing in full with the skip differs from painting every
  // layer; *hidden: the layers the skip left out.
  int SkipDifferences(int* hidden) {
    render::SetSkipHiddenLayers(true);
    render::DrawFrame(skip.renderer);
    SDL_RenderPresent(skip.renderer);
    *hidden = render::Stats().lastHiddenLayers;
    render::SetSkipHiddenLayers(false);
    render::DrawFrame(every.renderer);
    SDL_RenderPresent(every.renderer);
    render::SetSkipHiddenLayers(true);
    EXPECT_EQ(render::Stats().lastHiddenLayers, 0);
    return Differences(skip.surface, every.surface);
  }
  // Pixels where a surface kept by repairs differs from painting every layer.
  int KeptDifferences() {
    SDL_RenderPresent(kept.renderer);
    render::SetSkipHiddenLayers(false);
    render::DrawFrame(every.renderer);
    SDL_RenderPresent(every.renderer);
    render::SetSkipHiddenLayers(true);
    return Differences(kept.surface, every.surface);
  }
  bool Repair() { return render::DrawChanges(kept.renderer, false, kept.surface); }

 public:  // the cases below change the scene
  Target skip, every, kept;
  gui::Component *page = nullptr, *window = nullptr, *pane = nullptr;
  gui::Graph *panel = nullptr, *badge = nullptr, *backdrop = nullptr, *card = nullptr;
  gui::TextField *label = nullptr, *title = nullptr;
};

TEST_F(OcclusionTest, AnOpaqueFullScreenLayerHidesTheLayersUnderIt) {
  int hidden = -1;
  EXPECT_EQ(SkipDifferences(&hidden), 0);
  // Every layer under the window (the page and the badge among them).
  EXPECT_EQ(hidden, root()->GetChildIndex(window));
  EXPECT_GE(hidden, 2);
  // Closed, everything shows again.
  window->SetVisible(false);
  EXPECT_EQ(SkipDifferences(&hidden), 0);
  EXPECT_EQ(hidden, 0);
}

TEST_F(OcclusionTest, WhatOnlyLooksOpaqueHidesNothing) {
  struct Case {
    const char* what;
    std::function<void(OcclusionTest&)> make;
  };
  const Case cases[] = {
      {"window half transparent", [](OcclusionTest& t) { t.window->SetAlpha(0.99f); }},
      {"translucent fill", [](OcclusionTest& t) { t.backdrop->SetFillColor("#2B1B5AF0"); }},
      {"rounded corners", [](OcclusionTest& t) {
         t.backdrop->SetShape(gui::GraphShape::RoundRect);
         t.backdrop->SetCornerRadius(24);
       }},
      {"short of the left edge", [](OcclusionTest& t) { t.backdrop->SetXY(1, 0); }},
      {"short of the bottom", [](OcclusionTest& t) { t.backdrop->SetSize(720, 1279.5f); }},
      {"turned", [](OcclusionTest& t) { t.pane->SetRotation(0.5f); }},
      {"stroked", [](OcclusionTest& t) { t.backdrop->SetStroke(4, "#40FFFFFF"); }},
      {"an edged button fill", [](OcclusionTest& t) { t.backdrop->SetFillColor("primary"); }},
      {"hidden", [](OcclusionTest& t) { t.backdrop->SetVisible(false); }},
      {"inside a clipping list", [](OcclusionTest& t) {
         t.backdrop->SetVisible(false);
         auto list = gui::MakeObject<gui::List>();
         list->SetSize(720, 1280);
         list->SetOverflow(gui::Overflow::Hidden);
         gui::List* l = t.window->AddChildAt(std::move(list), 0);
         l->AddChild(gui::MakeObject<gui::Graph>())->DrawRect(720, 1280, "#2B1B5A");
         l->LayoutNow();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();  // a fresh scene for each case
    c.make(*this);
    int hidden = -1;
    EXPECT_EQ(SkipDifferences(&hidden), 0);
    EXPECT_EQ(hidden, 0);
  }
}

// Nothing but repairs reach the kept surface until the window closes (a
// full drawing to compare with would record every extent itself).
TEST_F(OcclusionTest, ChangesUnderTheLayerShowRightOnceItCloses) {
  ASSERT_TRUE(Repair());  // the first drawing is whole
  EXPECT_EQ(render::Stats().lastHiddenLayers, root()->GetChildIndex(window));
  // Changes beneath: their areas are repaired from the window alone. The
  // panel stays as it is: it shows again only if the covered full drawing
  // still measured it.
  label->SetText("Changed while hidden");
  badge->SetXY(100, 1000);
  ASSERT_TRUE(Repair());
  EXPECT_GT(render::Stats().lastHiddenLayers, 0);
  title->SetText("Withdraw");
  ASSERT_TRUE(Repair());
  // Closing it uncovers the page as it is now.
  window->SetVisible(false);
  ASSERT_TRUE(Repair());
  EXPECT_EQ(render::Stats().lastHiddenLayers, 0);
  EXPECT_EQ(KeptDifferences(), 0);
}

TEST_F(OcclusionTest, RepairsUnderAndOnTheLayerMatchPaintingEverything) {
  ASSERT_TRUE(Repair());
  label->SetText("Changed while hidden");
  page->AddChild(gui::MakeObject<gui::Graph>())->DrawRect(200, 40, "#E53935");
  ASSERT_TRUE(Repair());
  EXPECT_GT(render::Stats().lastHiddenLayers, 0);
  EXPECT_EQ(KeptDifferences(), 0);
  // Changes on the window itself repaint over it, as before.
  title->SetText("Withdraw");
  card->SetXY(80, 420);
  ASSERT_TRUE(Repair());
  EXPECT_EQ(KeptDifferences(), 0);
  window->SetVisible(false);
  ASSERT_TRUE(Repair());
  EXPECT_EQ(KeptDifferences(), 0);
  label->SetText("Shown");
  badge->SetXY(400, 1000);
  ASSERT_TRUE(Repair());
  EXPECT_EQ(KeptDifferences(), 0);
}

}  // namespace
