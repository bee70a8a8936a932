// Small widgets: movie clip, progress bar, loader fitting, graph helpers.
#include "gui_fixture.h"

namespace guitest {
namespace {

class WidgetsTest : public GuiFixture {};

TEST_F(WidgetsTest, MovieClipPlaysOnceAndCallsBackAtTheEnd) {
  auto clip = gui::MakeObject<gui::MovieClip>();
  // Three frames at 0.1 s each make a play of 0.3 s. With clock frames of 0.05 s, the first two
  // steps reach index 1, and four more reach 0.3 s, where the callback fires.
  clip->SetFrames({{"star"}, {"star"}, {"coin"}});
  clip->SetInterval(0.1f);
  int ends = 0;
  clip->PlayOnce([&] { ++ends; });
  gui::MovieClip* mc = root()->AddChild(std::move(clip));
  clock.SetFrameSeconds(0.05);
  clock.StepFrames(2);
  EXPECT_EQ(mc->frame(), 1);
  EXPECT_EQ(ends, 0);
  clock.StepFrames(4);  // frame 2 shown for 0.1 s, then the play ends
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(mc->playing());
  EXPECT_EQ(mc->frame(), 2);
  // Half a second more, longer than a whole play, shows that the clip neither restarts nor calls
  // back again.
  clock.StepFrames(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, MovieClipLoopsByDefaultAndOnlyOnStage) {
  auto clip = gui::MakeObject<gui::MovieClip>();
  clip->SetFrames({{"a"}, {"b"}});
  clip->SetInterval(0.1f);
  clock.SetFrameSeconds(0.1);
  clock.StepFrames(3);
  EXPECT_EQ(clip->frame(), 0);  // not on stage: not advanced
  gui::MovieClip* mc = root()->AddChild(std::move(clip));
  // With two frames and one interval per clock step, the index runs 1, 0, 1. Ending on 1 while
  // still playing proves that it wrapped.
  clock.StepFrames(3);
  EXPECT_EQ(mc->frame(), 1);
  EXPECT_TRUE(mc->playing());
}

TEST_F(WidgetsTest, ProgressBarFillAndTitle) {
  // The fill is 200 wide inside a bar of 208, which leaves 4 on each side. That difference of 8 is
  // what the resize further down relies on.
  Load(R"({ "name": "w", "id": "w", "items": [
    { "id": "p", "name": "bar", "type": "progress", "width": 208, "height": 40, "titleType": "valueAndMax",
      "children": [ { "type": "graph", "name": "bar", "x": 4, "y": 4, "width": 200, "height": 32 },
                    { "type": "text", "name": "title", "width": 208, "height": 40 } ] } ] })");
  auto bar = gui::Package::CreateObjectAs<gui::ProgressBar>("w", "bar");
  ASSERT_NE(bar, nullptr);
  bar->SetMin(10);
  bar->SetMax(30);
  bar->SetValue(15);
  // The share is measured from the minimum, not from zero: (15 - 10) / (30 - 10) = 0.25, so the
  // fill is 0.25 * 200 = 50 wide.
  EXPECT_DOUBLE_EQ(bar->percent(), 0.25);
  EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 50);
  EXPECT_EQ(bar->text(), "15/30");
  bar->SetValue(3.5);
  EXPECT_EQ(bar->text(), "3.5/30");
  EXPECT_FALSE(bar->GetChild("bar")->visible());  // below min: empty
  bar->SetValue(45);  // above max: kept, bar full
  EXPECT_DOUBLE_EQ(bar->value(), 45);
  EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 200);
  bar->SetTitleType(gui::ProgressTitle::Percent);
  // The title uses the unclamped value: (45 - 10) / 20 = 1.75. Only the width of the fill stops at
  // its full size.
  EXPECT_EQ(bar->text(), "175%");
  bar->SetSize(308, 40);  // the fill keeps its margins
  EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 300);
}

TEST_F(WidgetsTest, LoaderFitsItsContent) {
  Load(R"({ "name": "w", "id": "w", "items": [
    { "id": "i", "name": "img", "type": "image", "icon": "coin", "width": 100, "height": 50 },
    { "id": "c", "name": "comp", "type": "component", "width": 100, "height": 50,
      "children": [ { "type": "graph", "name": "g", "width": 100, "height": 50 } ] } ] })");
  auto l = gui::MakeObject<gui::Loader>();
  l->SetSize(200, 200);
  l->SetFill(gui::FillMode::Scale);
  l->SetAlign(gui::AlignH::Center, gui::AlignV::Middle);
  // The image is 100x50 and the loader 200x200. Scale takes the smaller of 2 and 4, giving
  // 200x100, and centring leaves 50 above it. ScaleFree stretches each axis by its own factor,
  // while ScaleMatchHeight uses 4 for both, so the 400 wide result starts at (200 - 400) / 2 =
  // -100.
  l->SetURL("ui://w/img");
  EXPECT_EQ(l->contentRect(), (gui::Rect{0, 50, 200, 100}));
  l->SetFill(gui::FillMode::ScaleFree);
  EXPECT_EQ(l->contentRect(), (gui::Rect{0, 0, 200, 200}));
  l->SetFill(gui::FillMode::ScaleMatchHeight);
  EXPECT_EQ(l->contentRect(), (gui::Rect{-100, 0, 400, 200}));
  l->SetFill(gui::FillMode::Scale);
  l->SetURL("ui://w/comp");
  ASSERT_NE(l->component(), nullptr);
  EXPECT_FALSE(l->hasImage());
  EXPECT_FLOAT_EQ(l->component()->scaleX(), 2);
  EXPECT_FLOAT_EQ(l->contentScale().x, 2);
  gui::Loader* placed = root()->AddChild(std::move(l));
  // The child's far corner passes through the scale of 2 and then the centring offset: (100 * 2,
  // 50 * 2 + 50) = (200, 150).
  gui::Vec2 corner = placed->component()->GetChild("g")->LocalToRoot({100, 50});
  EXPECT_EQ(corner, gui::Vec2(200, 150));
  // Changing the URL disposes the old content.
  auto h = placed->component()->handle();
  placed->SetURL("coin");  // a bare theme icon
  EXPECT_FALSE(h);
  EXPECT_EQ(placed->imageIcon(), "coin");
}

TEST_F(WidgetsTest, ColoursResolveThroughTheTheme) {
  gui::Theme::SetColor("primary", {0x2E, 0xCC, 0x71, 255});
  gui::ColorValue c("primary");
  EXPECT_EQ(c.rgba(), (gui::Rgba{0x2E, 0xCC, 0x71, 255}));
  gui::Theme::SetColor("primary", {1, 2, 3, 4});
  EXPECT_EQ(c.rgba(), (gui::Rgba{1, 2, 3, 4}));  // the cache follows the theme
  EXPECT_EQ(gui::ColorValue("#11223344").rgba(), (gui::Rgba{0x11, 0x22, 0x33, 0x44}));
  // Each digit of the short form is doubled, and a missing alpha reads as 255.
  EXPECT_EQ(gui::ColorValue("#abc").rgba(), (gui::Rgba{0xAA, 0xBB, 0xCC, 255}));
  // An unknown name gives opaque magenta and a log entry instead of failing.
  EXPECT_EQ(gui::ColorValue("nope").rgba(), (gui::Rgba{255, 0, 255, 255}));
  EXPECT_NE(Logged().find("unknown colour 'nope'"), std::string::npos);
  EXPECT_EQ(gui::Rgba({1, 2, 3, 4}).ToHex(), "#01020304");
  gui::Theme::Clear();
}

}  // namespace
}  // namespace guitest
