#pragma once
// Text with SDL_ttf and the DejaVu fonts: measuring (the toolkit's text
// measurer), line breaking, and drawing through cached glyph textures. A
// line's texture is white and tinted on drawing, so colour, alpha and
// grey-out changes never rasterise the text again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/types.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

class Canvas;

struct TextStyle {
  float size = 30;
  bool bold = false;
  std::string font;      // resource name ("Font/..."); empty: DejaVu
  float outline = 0;     // pixels
  float lineSpacing = 0; // extra pixels between lines
};

// The font for a style (opened once, kept for the run); null with a log
// line when no font file is found.
TTF_Font* FontFor(const std::string& font, int size, bool bold, int outline = 0);
// Closes every font (at shutdown).
void CloseFonts();

int LineHeight(const TextStyle& style);
float LineWidth(const std::string& line, const TextStyle& style);
// The size of a text of "\n"-separated lines, without wrapping.
gui::Size MeasureText(const std::string& text, const TextStyle& style);
// Lines of the text broken at "\n" and, when maxWidth > 0, between words
// (a word longer than the width breaks between characters).
std::vector<std::string> BreakLines(const std::string& text, const TextStyle& style, float maxWidth);
// The largest size up to style.size at which the text fits width x height
// (not below 10).
float FitSize(const std::string& text, const TextStyle& style, float width, float height);
// The line as it fits maxWidth: itself when it does, else its longest
// start (whole characters, trailing spaces dropped) followed by "…".
std::string EllipsizeLine(const std::string& line, const TextStyle& style, float maxWidth);

// Draws lines in box with the given alignment, fill colour and outline
// colour (used when style.outline > 0).
void DrawLines(Canvas& canvas, const std::vector<std::string>& lines, const gui::Rect& box, const TextStyle& style,
               gui::AlignH align, gui::AlignV valign, gui::Rgba color, gui::Rgba outlineColor);

// Lines rasterised since start: the cache keeps this still while nothing
// new is shown (tests and benchmarks read it).
int64_t TextRasterCount();

// Installs MeasureText as the toolkit's measurer.
void InstallTextMeasurer();

}  // namespace render
