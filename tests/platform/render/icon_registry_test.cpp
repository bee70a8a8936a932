// Icons added from outside the renderer: drawn under their name and their
// other spellings, replaced by a later registration, refused without a
// drawing.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/render/canvas.h"
#include "platform/render/icons.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

// Fills the whole icon box, since shapes are given in units of the box from 0 to 1, so a probe at
// an image's centre sees the plain main colour.
void FullSquare(render::IconPainter& c) {
  c.Layer("all", c.main, [] { return render::Shape().RoundRect(0, 0, 1, 1, 0); });
}
// The same square in the accent colour, so the only visible difference from FullSquare is which
// colour is used.
void AccentSquare(render::IconPainter& c) {
  c.Layer("all", c.accent, [] { return render::Shape().RoundRect(0, 0, 1, 1, 0); });
}

// Each test registers names that no other test here uses, so the order they run in does not
// matter.
class IconRegistryTest : public RenderFixture {};

TEST_F(IconRegistryTest, ARegisteredIconDrawsUnderEverySpelling) {
  ASSERT_TRUE(render::RegisterIcon("testsquare", {FullSquare, std::nullopt}, {"test_square"}));
  EXPECT_TRUE(render::IsKnownIcon("testsquare"));
  EXPECT_TRUE(render::IsKnownIcon("test_square"));
  Add<gui::Image>(root(), 100, 100, 100, 100)->SetIconName("testsquare");
  auto* alias = Add<gui::Image>(root(), 300, 100, 100, 100);
  alias->SetIconName("test_square");
  alias->SetColor("#1E88E5");
  gui::Image* plain = Add<gui::Image>(root(), 100, 300, 100, 100);
  plain->SetIconName("testsquare");
  plain->SetColor("#E74C3C");
  const auto png = ShotPath("icon_registry.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  // The centre of the alias image: 300 + 50 across, 100 + 50 down. The two images have different
  // colours, so the colour must come from the image and not from the shared drawing.
  EXPECT_TRUE(Near(img.At(350, 150), "#1E88E5", 0));
  EXPECT_TRUE(Near(img.At(150, 350), "#E74C3C", 0));
}

TEST_F(IconRegistryTest, ALaterRegistrationReplacesTheDrawing) {
  ASSERT_TRUE(render::RegisterIcon("testswap", {FullSquare, std::nullopt}));
  ASSERT_TRUE(render::RegisterIcon("testswap", {AccentSquare, gui::Rgba{0x2E, 0xCC, 0x71, 255}}));
  auto* img = Add<gui::Image>(root(), 100, 100, 100, 100);
  img->SetIconName("testswap");
  // The image's own colour is red, so the old drawing would show red. Green can only come from the
  // second registration's accent.
  img->SetColor("#E74C3C");
  const auto png = ShotPath("icon_registry_swap.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  EXPECT_TRUE(Near(Image(png).At(150, 150), "#2ECC71", 0));
}

TEST_F(IconRegistryTest, AnIconWithoutANameOrDrawingIsRefused) {
  engine::Log::Capture(true);
  EXPECT_FALSE(render::RegisterIcon("", {FullSquare, std::nullopt}));
  // The other spelling must be refused along with the name, which the last check confirms.
  EXPECT_FALSE(render::RegisterIcon("testnothing", {nullptr, std::nullopt}, {"test_nothing"}));
  // The checks above do not abort the test, so capturing is always turned off again.
  const std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  EXPECT_NE(log.find("testnothing"), std::string::npos);
  EXPECT_FALSE(render::IsKnownIcon("testnothing"));
  EXPECT_FALSE(render::IsKnownIcon("test_nothing"));
}

TEST_F(IconRegistryTest, TheRendererAloneHasNoBingoCard) {
  // The card is the game's drawing; the app registers it at start-up.
  EXPECT_FALSE(render::IsKnownIcon("card"));
  // Built-in icons are found without registering anything, so the miss above is not just an empty
  // registry.
  EXPECT_TRUE(render::IsKnownIcon("coin"));
  EXPECT_TRUE(render::IsKnownIcon("gift"));
}

}  // namespace
