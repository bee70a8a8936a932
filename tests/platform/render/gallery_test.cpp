// The gallery package (every widget) rendered offscreen: the PNGs stay in
// the build folder's test-shots for a look, and known points must show
// their colours.
#include <gtest/gtest.h>

#include "platform/tween/install.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

// Puts the whole gallery on the root before each test. A failed ASSERT in SetUp makes gtest skip
// the test body, so no test runs against a missing gallery.
class GalleryRenderTest : public RenderFixture {
 protected:
  void SetUp() override {
    // Must come first: it resets the engine and the UI and adds the resource root of the test
    // assets.
    RenderFixture::SetUp();
    gui::Install();
    tween::Install();
    ASSERT_TRUE(gui::Package::AddPackage("gallery"));
    auto gallery = gui::Package::CreateObject("gallery", "gallery");
    ASSERT_NE(gallery, nullptr);
    root()->AddChild(std::move(gallery));
    engine::Engine::Step(1.0 / 60);  // one frame: layouts and relations settle
  }
};

TEST_F(GalleryRenderTest, EveryWidgetShowsItsColours) {
  const auto png = ShotPath("gallery.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  ASSERT_TRUE(img.ok());
  struct Point {
    const char* what;
    int x, y;
    const char* color;
    int tol;
  };
  // Points inside a shape are paired with points just outside it, such as the round rect's face
  // and its corner, so a shape drawn too large fails as well as a missing one.
  const Point points[] = {
      {"background", 5, 1270, "#2B1B5A", 0},
      {"rect", 99, 170, "#E74C3C", 0},
      {"round rect", 273, 170, "#2ECC71", 0},
      {"round rect's corner", 199, 121, "#2B1B5A", 30},
      {"ellipse", 447, 170, "#1E88E5", 0},
      {"outside the ellipse", 374, 122, "#2B1B5A", 0},
      {"stroked rect inside", 621, 170, "#FFFFFF", 0},
      {"stroked rect's stroke", 549, 170, "#2D2150", 0},
      {"play button face", 184, 322, "#2ECC71", 0},
      {"play button edge", 184, 408, "#1E9E55", 0},
      {"secondary button face", 536, 322, "#FF9F1C", 0},
      {"greyed button: the disabled colour", 184, 434, "#958EA9", 8},
      {"progress fill", 124, 564, "#FFC107", 0},
      {"progress track", 624, 564, "#3A2A6E", 0},
      {"dollar in a loader", 54, 724, "#27AE60", 0},
      {"plain cell", 500, 898, "#FFFFFF", 0},
      {"daubed cell: pink at 85 % over white", 620, 936, "#EC407A", 4},
      {"hidden by its controller page", 678, 1238, "#2B1B5A", 0},
  };
  // EXPECT rather than ASSERT, so one run names every wrong point.
  for (const auto& p : points) EXPECT_TRUE(Near(img.At(p.x, p.y), p.color, p.tol)) << p.what;
}

TEST_F(GalleryRenderTest, AModalDialogDimsWhatIsBehind) {
  auto pane = gui::Package::CreateObjectAs<gui::Component>("gallery", "dialog");
  ASSERT_NE(pane, nullptr);
  auto* window = gui::MakeWindow<gui::Window>();
  window->SetContentPane(std::move(pane));
  window->SetModal(true);
  window->Show();
  window->Center();
  // An alpha of 179 out of 255 leaves about 0.298 of what lies behind. The background #2B1B5A is
  // 43, 27, 90, which becomes about 13, 8, 27, the #0D081B checked below.
  root()->SetModalLayerColor(gui::Rgba{0, 0, 0, 179});
  // One more frame, so the window's layout settles before the shot.
  engine::Engine::Step(1.0 / 60);

  const auto png = ShotPath("gallery_dialog.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  ASSERT_TRUE(img.ok());
  // The gallery's background under black at 0.7.
  EXPECT_TRUE(Near(img.At(5, 1270), "#0D081B", 3));
  // The dialog: white panel, purple banner, red close disc, all undimmed.
  const int x = static_cast<int>(window->x()), y = static_cast<int>(window->y());
  // Offsets count from the window's own corner, read back after Center, so these checks follow the
  // dialog wherever it lands.
  EXPECT_TRUE(Near(img.At(x + 20, y + 200), "#FFFFFF", 0));
  EXPECT_TRUE(Near(img.At(x + 30, y + 48), "#7E57C2", 0));
  EXPECT_TRUE(Near(img.At(x + 512 + 20, y + 4 + 44), "#E74C3C", 0));
}

}  // namespace
