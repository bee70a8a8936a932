/*
 * Builds small scenes on the 720x1280 root, saves each as a PNG and probes single pixels against
 * expected colours; text measuring, line breaking and theme loading are also checked by direct
 * calls. The fixture resets the UI and loads the real theme before each test, so fills may be
 * theme names such as "panel" as well as hex colours. A shot shows the scene as it was when saved,
 * so objects are changed first, then the file is written and read back. Flat areas are mostly
 * compared exactly, while gradients and soft edges get some tolerance.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/log.h"
#include "platform/render/text.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

// The size goes in twice: once for the object's box, once for the shape drawn in it. The parent
// takes the object over, and the returned pointer is only for further settings.
gui::Graph* RoundRect(gui::Component* parent, float x, float y, float w, float h, float r, const char* fill) {
  auto* g = Add<gui::Graph>(parent, x, y, w, h);
  g->DrawRoundRect(w, h, r, fill);
  return g;
}

// Centred both ways, so the text crosses the middle row of its box whatever the font's metrics;
// the button test relies on that.
gui::TextField* Label(gui::Component* parent, float x, float y, float w, float h, const std::string& text,
                      float size, const char* color) {
  auto* t = Add<gui::TextField>(parent, x, y, w, h);
  t->SetFontSize(size);
  t->SetBold(true);
  t->SetColor(color);
  t->SetAlign(gui::AlignH::Center);
  t->SetVerticalAlign(gui::AlignV::Middle);
  t->SetText(text);
  return t;
}

class RenderTest : public RenderFixture {};

TEST_F(RenderTest, EmptyScreenIsTheThemeGradient) {
  const auto png = ShotPath("empty.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.width(), 720);
  EXPECT_EQ(img.height(), 1280);
  EXPECT_TRUE(Near(img.At(360, 0), "#2B1B5A", 2));
  EXPECT_TRUE(Near(img.At(10, 1279), "#4B2A8C", 2));
  // Half way between the two ends: red (43 + 75) / 2 = 59 = 0x3B. The three points lie at
  // different x, so a gradient running sideways would fail.
  EXPECT_TRUE(Near(img.At(700, 640), "#3B2273", 3));  // half way
}

TEST_F(RenderTest, PanelsButtonsAndTextInTheHouseStyle) {
  gui::Component* r = root();
  RoundRect(r, 60, 200, 600, 500, 24, "panel");
  RoundRect(r, 160, 560, 400, 100, 50, "primary");
  // The label is 92 high, not 100, which centres the title on the button's face above its darker
  // lower edge. Its middle row is 560 + 46 = 606, the row scanned below.
  Label(r, 160, 560, 400, 92, "Collect", 36, "lightText")->SetOutline(2, "outline");
  auto* grey = RoundRect(r, 160, 800, 400, 100, 50, "primary");
  grey->SetGrayed(true);
  auto* half = Add<gui::Graph>(r, 0, 1000, 720, 100);
  half->DrawRect(720, 100, "#FFFFFF");
  half->SetAlpha(0.5f);

  const auto png = ShotPath("house_style.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  ASSERT_TRUE(img.ok());
  // The panel is white, with its shadow below it, darker than the background.
  EXPECT_TRUE(Near(img.At(360, 400), "#FFFFFF", 0));
  // Both points share a row, so the gradient behind them is the same. The first lies 3 px under
  // the panel's bottom at 700, the second left of the panel.
  const Pixel shadow = img.At(360, 703), bg = img.At(30, 703);
  EXPECT_LT(shadow.r + shadow.g + shadow.b, bg.r + bg.g + bg.b - 30);
  // Rounded corners: the very corner pixel shows the background.
  EXPECT_FALSE(Near(img.At(61, 201), "#FFFFFF", 40));
  // The primary button's face and its darker lower edge.
  EXPECT_TRUE(Near(img.At(200, 630), "#2ECC71", 0));
  EXPECT_TRUE(Near(img.At(360, 655), "#1E9E55", 0));
  // Its white title with the dark outline somewhere in the title's row.
  bool white = false, outline = false;
  // Where the letters fall depends on the font, so the row is scanned for the colours instead of
  // probing one point.
  for (int x = 250; x < 470; ++x) {
    const Pixel p = img.At(x, 606);
    white |= Near(p, "#FFFFFF", 10);
    outline |= Near(p, "#2D2150", 16);
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(outline);
  // A greyed button takes the disabled colours.
  EXPECT_TRUE(Near(img.At(200, 870), "#B0A8C8", 0));
  EXPECT_TRUE(Near(img.At(360, 895), "#8F86AA", 0));
  // Alpha blends over the background.
  const Pixel behind = img.At(360, 990), over = img.At(360, 1050);
  // The point behind is taken 60 px higher, where the gradient's red differs by about 32 * 60 /
  // 1279 = 1.5, well within the tolerance of 6.
  EXPECT_NEAR(over.r, (behind.r + 255) / 2, 6);
}

TEST_F(RenderTest, IconsAreDrawnInTheirColours) {
  gui::Component* r = root();
  // The two arrays run in parallel, and the loop's 11 must match the length of both.
  const char* icons[] = {"coin", "dollar", "check", "puzzle", "phone", "giftcard", "star", "gear", "cross", "play", "clock"};
  const char* colors[] = {"coin", "dollar", "banner", "puzzle", "phone", "gift", "star", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"};
  for (int i = 0; i < 11; ++i) {
    // Four icons to a row. The star is number 6: column 2, row 1, so its box starts at 40 + 2 *
    // 170 = 380, 100 + 200 = 300. The probes below repeat this sum.
    auto* img = Add<gui::Image>(r, 40 + (i % 4) * 170, 100 + (i / 4) * 200, 128, 128);
    img->SetIconName(icons[i]);
    img->SetColor(colors[i]);
  }
  const auto png = ShotPath("icons.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  ASSERT_TRUE(img.ok());
  // Coin: gold face with the darker ring at its rim.
  EXPECT_TRUE(Near(img.At(40 + 64 + 35, 100 + 64), "#FFC107", 0));
  EXPECT_TRUE(Near(img.At(40 + 64, 100 + 3), "#E0A000", 0));
  // Dollar: green face, white sign in the middle.
  EXPECT_TRUE(Near(img.At(210 + 30, 100 + 64), "#27AE60", 0));
  // Star: its centre in the star colour.
  EXPECT_TRUE(Near(img.At(40 + 2 * 170 + 64, 300 + 80), "#FFD54F", 0));
  // Gear: a hole in the middle shows the background.
  EXPECT_FALSE(Near(img.At(40 + 3 * 170 + 64, 300 + 64), "#FFFFFF", 40));
  // 30 px above the centre is past the hole and on the gear's body.
  EXPECT_TRUE(Near(img.At(40 + 3 * 170 + 64, 300 + 64 - 30), "#FFFFFF", 0));
}

TEST_F(RenderTest, ListsClipTheirRows) {
  auto list = gui::MakeObject<gui::List>();
  list->SetXY(100, 100);
  list->SetSize(300, 200);
  list->SetOverflow(gui::Overflow::Hidden);
  gui::List* l = root()->AddChild(std::move(list));
  for (int i = 0; i < 5; ++i) {
    auto row = gui::MakeObject<gui::Graph>();
    row->DrawRect(300, 90, "#FF0000");
    l->AddChild(std::move(row));
  }
  // Places the rows at once, as no engine frame runs before the shot.
  l->LayoutNow();
  const auto png = ShotPath("list_clip.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  Image img(png);
  EXPECT_TRUE(Near(img.At(200, 150), "#FF0000", 0));
  // The box ends at y = 300 but the rows need at least 450 px, so they run on past it. This point
  // is just inside the edge, the next one just outside.
  EXPECT_TRUE(Near(img.At(200, 295), "#FF0000", 0));
  EXPECT_FALSE(Near(img.At(200, 310), "#FF0000", 60));  // below the list's box
}

TEST_F(RenderTest, TextsAreRasterisedOnceAndMeasuredWithTheRealFont) {
  Label(root(), 0, 0, 720, 100, "Cached text", 40, "lightText");
  ASSERT_TRUE(render::SaveScreenshot(ShotPath("text_cache_1.png")));
  // The first shot may rasterise the text; from here on the count must stand still.
  const int64_t after1 = render::TextRasterCount();
  ASSERT_TRUE(render::SaveScreenshot(ShotPath("text_cache_2.png")));
  EXPECT_EQ(render::TextRasterCount(), after1);  // nothing drawn anew
  root()->GetChildAt(0)->SetAlpha(0.5f);        // alpha and colour are tints
  ASSERT_TRUE(render::SaveScreenshot(ShotPath("text_cache_3.png")));
  EXPECT_EQ(render::TextRasterCount(), after1);

  render::TextStyle style;
  style.size = 30;
  const gui::Size measured = gui::MeasureText("Bingo Ünïcode Привет", 30, false);
  // The UI lays texts out with its own measuring call, which must agree with the renderer's or
  // boxes and drawn texts would not match.
  EXPECT_EQ(measured, render::MeasureText("Bingo Ünïcode Привет", style));
  EXPECT_GT(measured.width, 200);
  EXPECT_EQ(gui::MeasureText("a\nb", 30, false).height, 2 * render::LineHeight(style));
}

TEST_F(RenderTest, LongTextsWrapInsideTheirBox) {
  render::TextStyle style;
  style.size = 30;
  const auto lines = render::BreakLines("the quick brown fox jumps over the lazy dog", style, 200);
  ASSERT_GT(lines.size(), 2u);
  for (const auto& l : lines) EXPECT_LE(render::LineWidth(l, style), 200) << l;
  // A single word has no space to break at, so it must be split inside the word to fit 100 px.
  const auto word = render::BreakLines("Supercalifragilistic", style, 100);
  EXPECT_GT(word.size(), 1u);
  // A width of 0 means no wrapping: only the newline breaks the text.
  EXPECT_EQ(render::BreakLines("one\ntwo", style, 0), (std::vector<std::string>{"one", "two"}));
}

TEST_F(RenderTest, AShrinkingTextStaysInsideItsBox) {
  auto* t = Label(root(), 300, 600, 120, 40, "A rather long title", 36, "lightText");
  t->SetAutoSize(gui::AutoSize::Shrink);
  t->SetSize(120, 40);
  render::TextStyle style;
  style.size = 36;
  style.bold = true;
  const float fitted = render::FitSize("A rather long title", style, 120, 40);
  EXPECT_LT(fitted, 20);
  style.size = fitted;
  // Half a pixel of slack for rounding.
  EXPECT_LE(render::MeasureText("A rather long title", style).width, 120.5f);

  ASSERT_TRUE(render::SaveScreenshot(ShotPath("shrink.png")));
  Image img(ShotPath("shrink.png"));
  int inside = 0, outside = 0;
  // Scans a margin around the box: 50 px left and right, 10 px above and below, so letters
  // spilling over on any side are counted.
  for (int y = 590; y < 650; ++y)
    for (int x = 250; x < 470; ++x) {
      const bool white = Near(img.At(x, y), "#FFFFFF", 40);
      const bool inBox = x >= 300 && x < 420 && y >= 600 && y < 640;
      (inBox ? inside : outside) += white;
    }
  // Without this an undrawn text would pass, since it has no pixels outside either.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, ABadThemeKeepsTheHouseColours) {
  const auto bad = ShotPath("bad_theme.json");
  // The folder may not exist yet, as no shot has been saved in this test. The stream below lives
  // in its own block so that the file is closed before it is loaded.
  std::filesystem::create_directories(bad.parent_path());
  { std::ofstream(bad) << "{ not json"; }
  engine::Log::Capture(true);
  EXPECT_FALSE(render::LoadTheme(bad));
  EXPECT_NE(engine::Log::Captured().find("not valid JSON"), std::string::npos);
  engine::Log::Capture(false);
  // The fixture loaded the good theme, and the failed load must leave its colours in place.
  EXPECT_EQ(gui::Theme::Color("primary"), (gui::Rgba{0x2E, 0xCC, 0x71, 0xFF}));
  EXPECT_FALSE(render::LoadTheme(ShotPath("no_such_theme.json")));
}

TEST_F(RenderTest, AnUnknownIconIsLoggedOnceAndMarked) {
  auto* img = Add<gui::Image>(root(), 100, 100, 100, 100);
  img->SetIconName("no_such_icon");
  engine::Log::Capture(true);
  ASSERT_TRUE(render::SaveScreenshot(ShotPath("unknown_icon.png")));
  // The second shot draws the unknown icon again, which must not log it again.
  ASSERT_TRUE(render::SaveScreenshot(ShotPath("unknown_icon.png")));
  const std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  const auto first = log.find("no_such_icon");
  ASSERT_NE(first, std::string::npos);
  // Searching from one past the first hit finds any second mention.
  EXPECT_EQ(log.find("no_such_icon", first + 1), std::string::npos);
  Image shot(ShotPath("unknown_icon.png"));
  // One pixel inside the image's left edge, where the magenta mark must show.
  EXPECT_TRUE(Near(shot.At(101, 150), "#FF00FF", 30));
}

}  // namespace
