// Texts longer than their box: a line cut with an ellipsis at its own
// size, and a focused input that keeps its end and caret in view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/render/text.h"
#include "platform/ui/gui.h"
#include "platform/ui/input.h"
#include "render_test_util.h"

namespace {

using namespace rendertest;

constexpr const char* kInk = "#2D2150";

// Rows and columns of the dark ink inside a box of a shot.
struct Ink {
  int left = -1, right = -1, top = -1, bottom = -1, count = 0;
};

Ink InkIn(const Image& img, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Pixel p = img.At(x, y);
      if (p.r + p.g + p.b > 360) continue;  // the white field, not text
      ++ink.count;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (ink.top < 0 || y < ink.top) ink.top = y;
      if (y > ink.bottom) ink.bottom = y;
    }
  return ink;
}

// The pixels of a box that differ between two shots.
int Changed(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return n;
}

class TextOverflowTest : public RenderFixture {
 protected:
  gui::TextField* Line(float y, const std::string& text, gui::AutoSize autoSize) {
    auto* bg = Add<gui::Graph>(root(), 0, y - 20, 720, 96);
    bg->DrawRect(720, 96, "#FFFFFF");
    auto* t = Add<gui::TextField>(root(), 100, y, 400, 56);
    t->SetFontSize(30);
    t->SetBold(true);
    t->SetColor(kInk);
    t->SetSingleLine(true);
    t->SetVerticalAlign(gui::AlignV::Middle);
    t->SetAutoSize(autoSize);
    t->SetText(text);
    return t;
  }
  // Frames until the caret's blink is in the given half of its second.
  static void RunToCaret(bool on) {
    for (int i = 0; i < 120; ++i) {
      const float phase = std::fmod(engine::Time::unscaledTime(), 1.0f);
      if (on ? (phase > 0.1f && phase < 0.4f) : (phase > 0.6f && phase < 0.9f)) return;
      engine::Engine::Step(1.0 / 60);
    }
  }
};

TEST_F(TextOverflowTest, EllipsizeCutsAtTheLastCharacterThatFits) {
  render::TextStyle style;
  style.size = 30;
  style.bold = true;
  EXPECT_EQ(render::EllipsizeLine("short@mail.com", style, 400), "short@mail.com");
  const std::string longLine = "a.very.long.player.address.of.many.words@example-mail.com";
  const std::string cut = render::EllipsizeLine(longLine, style, 400);
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  const std::string kept = cut.substr(0, cut.size() - 3);
  EXPECT_EQ(longLine.rfind(kept, 0), 0u) << "the start of the line";
  EXPECT_LE(render::LineWidth(cut, style), 400.5f);
  EXPECT_GT(render::LineWidth(longLine.substr(0, kept.size() + 1) + "\xE2\x80\xA6", style), 400.5f)
      << "one more character would not fit";
  EXPECT_EQ(render::EllipsizeLine("ab cd", style, render::LineWidth("ab \xE2\x80\xA6", style)), "ab\xE2\x80\xA6")
      << "no space before the ellipsis";
}

TEST_F(TextOverflowTest, AnEllipsisLineKeepsItsSizeAndStaysInItsBox) {
  Line(100, "player", gui::AutoSize::Ellipsis);
  Line(300, "player" + std::string(60, 'w') + "@mail.com", gui::AutoSize::Ellipsis);
  const auto png = ShotPath("ellipsis.png");
  ASSERT_TRUE(render::SaveScreenshot(png));
  const Image img(png);
  ASSERT_TRUE(img.ok());
  const Ink small = InkIn(img, 0, 80, 720, 176), big = InkIn(img, 0, 280, 720, 376);
  ASSERT_GT(small.count, 0);
  ASSERT_GT(big.count, 0);
  EXPECT_GE(big.left, 100);
  EXPECT_LT(big.right, 500) << "nothing past the box";
  EXPECT_GT(big.right, 460) << "the line fills its box";
  // Same font size: the "l" and "y" of both lines reach as high and as low.
  EXPECT_NEAR(big.bottom - big.top, small.bottom - small.top, 2);
}

TEST_F(TextOverflowTest, AFocusedInputKeepsItsEndAndCaretInView) {
  gui::Install();  // the caret's blink is tracked by the toolkit's frame stage
  auto* bg = Add<gui::Graph>(root(), 0, 200, 720, 200);
  bg->DrawRect(720, 200, "#FFFFFF");
  auto* in = Add<gui::TextInput>(root(), 100, 260, 400, 80);
  in->SetFontSize(30);
  in->SetColor(kInk);
  in->SetVerticalAlign(gui::AlignV::Middle);
  const std::string start(40, 'a');
  in->SetText(start + "@mail.com");
  gui::Input::SetFocus(in);

  RunToCaret(true);
  const auto onPng = ShotPath("input_end_caret_on.png");
  ASSERT_TRUE(render::SaveScreenshot(onPng));
  RunToCaret(false);
  const auto offPng = ShotPath("input_end_caret_off.png");
  ASSERT_TRUE(render::SaveScreenshot(offPng));
  in->SetText(start + "@mail.org");
  const auto otherPng = ShotPath("input_end_other.png");
  ASSERT_TRUE(render::SaveScreenshot(otherPng));

  const Image on(onPng), off(offPng), other(otherPng);
  ASSERT_TRUE(on.ok() && off.ok() && other.ok());
  // Nothing is drawn outside the field, however long the text.
  EXPECT_EQ(InkIn(off, 0, 200, 100, 400).count, 0);
  EXPECT_EQ(InkIn(off, 500, 200, 720, 400).count, 0);
  const Ink text = InkIn(off, 100, 260, 500, 340);
  EXPECT_GT(text.right, 480) << "the end of the text reaches the field's end";
  EXPECT_GT(Changed(on, off, 470, 260, 500, 340), 20) << "the caret blinks at the field's end";
  EXPECT_GT(Changed(off, other, 100, 260, 500, 340), 50) << "the last characters typed are shown";

  // Without focus the field shows its start again.
  gui::Input::SetFocus(nullptr);
  const auto idlePng = ShotPath("input_idle.png");
  ASSERT_TRUE(render::SaveScreenshot(idlePng));
  const Image idle(idlePng);
  EXPECT_EQ(InkIn(idle, 500, 200, 720, 400).count, 0);
  EXPECT_LT(InkIn(idle, 100, 260, 500, 340).left, 110) << "from the first character";
}

}  // namespace
