// Fonts registered by name: a text naming one is measured and drawn with
// its file; an unknown name, or a file that is not there, keeps DejaVu Sans.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/log.h"
#include "platform/render/text.h"
#include "platform/ui/fonts.h"
#include "render_test_util.h"

namespace {

const std::filesystem::path kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

class FontRegistryTest : public rendertest::RenderFixture {
 protected:
  void TearDown() override {
    gui::ClearFonts();
    RenderFixture::TearDown();
  }
  static float Width(const std::string& text, const std::string& font) {
    render::TextStyle style;
    style.size = 40;
    style.bold = true;
    style.font = font;
    return render::LineWidth(text, style);
  }
};

TEST_F(FontRegistryTest, ARegisteredFontDrawsWithItsOwnFile) {
  if (!std::filesystem::exists(kMono)) GTEST_SKIP() << "fonts-dejavu-core lacks the mono font here";
  // DejaVu Sans: a 1 is narrower than a W. The mono font: every glyph alike.
  EXPECT_LT(Width("1111", "countdown") + 40, Width("WWWW", "countdown"));
  ASSERT_TRUE(gui::RegisterFont("countdown", kMono));
  EXPECT_NEAR(Width("1111", "countdown"), Width("WWWW", "countdown"), 2);
  // Other names are untouched.
  EXPECT_LT(Width("1111", "other") + 40, Width("WWWW", "other"));
}

TEST_F(FontRegistryTest, AMissingFileIsRefusedAndChangesNothing) {
  engine::Log::SetStderrEnabled(false);
  EXPECT_FALSE(gui::RegisterFont("countdown", "/nonexistent/font.ttf"));
  EXPECT_FALSE(gui::RegisterFont("", kMono));
  engine::Log::SetStderrEnabled(true);
  EXPECT_FALSE(gui::RegisteredFontFile("countdown").has_value());
  EXPECT_LT(Width("1111", "countdown") + 40, Width("WWWW", "countdown"));
}

}  // namespace
