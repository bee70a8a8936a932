// The gallery package (tests/assets/ui/gallery.json) holds every widget; it
// must build cleanly, and its pieces behave as the format says.
#include <cmath>

#include "gui_fixture.h"

#include "platform/resources/resources.h"

namespace guitest {
namespace {

// Loads the gallery from disk for each test, unlike fixtures that load JSON written in the test.
// The resource root has to be added before the package is asked for by name, and is removed again
// so that later tests do not search it.
class GalleryTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    resources::AddRoot(BINGO_SOURCE_DIR "/tests/assets");
    ASSERT_TRUE(gui::Package::AddPackage("gallery"));
  }
  void TearDown() override {
    resources::ClearRoots();
    GuiFixture::TearDown();
  }
};

TEST_F(GalleryTest, EveryItemBuildsWithoutALogLine) {
  engine::Log::Capture(true);
  auto names = gui::Package::ItemNames("gallery");
  // Guards the loop below: with an empty list it would pass without building anything.
  ASSERT_GT(names.size(), 10u);
  for (const auto& n : names) {
    auto obj = gui::Package::CreateObject("gallery", n);
    EXPECT_NE(obj, nullptr) << n;
  }
  EXPECT_EQ(Logged(), "");
}

TEST_F(GalleryTest, WidgetsAreWired) {
  auto* g = Show("gallery", "gallery");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Logged(), "");
  auto* bar = g->GetChildAs<gui::ProgressBar>("progress");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(), "65%");
  // The bar is a share of its full width, rounded to whole units: 664 * 0.65 = 431.6, so 432.
  EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), std::round(664 * 0.65f));
  auto* over = g->GetChildAs<gui::ProgressBar>("progress_over");
  EXPECT_EQ(over->text(), "130/100");
  // At 130 of 100 the text shows the real value, but the bar stops at its full 664.
  EXPECT_FLOAT_EQ(over->GetChild("bar")->width(), 664);
  EXPECT_TRUE(g->GetChildAs<gui::Button>("sound_switch")->selected());
  // The knob's place follows the switch: x is 62 while selected and 6 once the click below turns
  // it off.
  EXPECT_FLOAT_EQ(g->GetChildByPath("sound_switch/knob")->x(), 62);
  EXPECT_EQ(g->GetChildAs<gui::Loader>("image_loader")->imageIcon(), "dollar");
  EXPECT_NE(g->GetChildAs<gui::Loader>("component_loader")->component(), nullptr);
  EXPECT_EQ(g->GetChildAs<gui::List>("rows")->numChildren(), 4);
  EXPECT_EQ(g->GetChildByPath("balls")->asComponent()->GetChildAt(2)->text(), "41");
  EXPECT_TRUE(g->GetChildByPath("cell_daubed/daub")->IsShown());
  EXPECT_FALSE(g->GetChildByPath("cell_plain/daub")->IsShown());
  EXPECT_EQ(g->GetChildByPath("template_text")->text(), "Ends in 00:00");
  EXPECT_FALSE(g->GetChild("alt_marker")->IsShown());
  // Clicks reach the buttons; the disabled one takes none.
  int plays = 0, offs = 0;
  g->GetChild("play_btn")->onClick().Add([&] { ++plays; });
  g->GetChild("disabled_btn")->onClick().Add([&] { ++offs; });
  EXPECT_TRUE(gui::TestDriver::Click("gallery/play_btn"));
  // The driver reports success for the disabled button too, so only the listener's count shows
  // that the click was not taken.
  EXPECT_TRUE(gui::TestDriver::Click("gallery/disabled_btn"));
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(offs, 0);
  // The check button toggles.
  EXPECT_TRUE(gui::TestDriver::Click("gallery/sound_switch"));
  EXPECT_FALSE(g->GetChildAs<gui::Button>("sound_switch")->selected());
  EXPECT_FLOAT_EQ(g->GetChildByPath("sound_switch/knob")->x(), 6);
  // The movie clip plays.
  auto* mc = g->GetChildAs<gui::MovieClip>("sparkle");
  // Nothing here starts the clip, so reaching frame 1 shows that it plays by itself once it is on
  // the root.
  clock.Advance(0.12);
  EXPECT_EQ(mc->frame(), 1);
}

}  // namespace
}  // namespace guitest
