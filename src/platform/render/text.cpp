/*
 * Measures, wraps, shrinks and draws text with SDL_ttf. Measuring and drawing both reach their
 * fonts through FontFor, which opens each combination of file, size and outline once and starts
 * the library on first need. BreakLines and FitSize remember their results, while DrawLines takes
 * lines already broken and keeps their white glyph textures in the canvas cache, tinting them as
 * it draws. If no font opens, measuring falls back to estimates and drawing leaves the text out.
 */
#include "platform/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "fmt/format.h"
#include "platform/engine/log.h"
#include "platform/render/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_field.h"

namespace render {
namespace {

namespace fs = std::filesystem;

// Debian's fonts-dejavu-core first; other systems keep DejaVu elsewhere.
const char* const kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                 "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};
constexpr int kMinSize = 6, kMaxSize = 400;

// Open fonts by (file, size, outline). Kept for the whole run and never
// destroyed at exit, so nothing closes a font while a late drawer uses it.
std::map<std::tuple<std::string, int, int>, TTF_Font*>& Fonts() {
  static auto* fonts = new std::map<std::tuple<std::string, int, int>, TTF_Font*>();
  return *fonts;
}
// Set after the first report, so a system without fonts logs one error instead of one per text.
bool reportedMissing = false;
// Counts calls to RenderLine that had a font; a steady picture whose lines are all cached leaves
// it still.
int64_t rasterCount = 0;

// Looked up once per weight: every text asks for its font.
const std::string& DejaVuFile(bool bold) {
  static const auto find = [](const char* name) {
    for (const char* dir : kFontDirs) {
      const fs::path p = fs::path(dir) / name;
      // The error_code overload makes an unreadable directory count as not found instead of
      // throwing. An empty result means no directory had the file.
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
    return std::string();
  };
  static const std::string regular = find("DejaVuSans.ttf"), boldFile = find("DejaVuSans-Bold.ttf");
  return bold ? boldFile : regular;
}

// Sizes are whole pixels, so 12.4 and 12 share one open font and one set of glyph textures.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize); }
// A thin but positive outline still gets one pixel: 0.3 becomes 1, while 0 and below mean none.
int OutlinePixels(float outline) { return outline > 0 ? std::max(1, static_cast<int>(std::lround(outline))) : 0; }

// Byte offsets where each UTF-8 code point starts, plus the end.
std::vector<size_t> CodePointStarts(const std::string& s) {
  // For an "a" followed by a two-byte character the result is {0, 1, 3}, so the character count is
  // size() - 1. Cutting only at these offsets never splits a character.
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

Texture RenderLine(Canvas& canvas, const std::string& line, const TextStyle& style, int outline) {
  Texture t;
  TTF_Font* font = FontFor(style.font, PixelSize(style.size), style.bold, outline);
  if (!font) return t;
  ++rasterCount;
  // Drawn in white so that one texture serves every colour: DrawTinted supplies it later.
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) {
    engine::Log::Warning("render: cannot draw text \"{}\" ({})", line, TTF_GetError());
    return t;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(canvas.renderer(), s);
  if (tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    canvas.SetScaleMode(tex);
    t = Texture{tex, s->w, s->h, 0};
  }
  // The texture has its own copy of the pixels, so the surface is freed whether or not the texture
  // was created.
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

// The map keeps ownership of the returned font, which stays valid until CloseFonts; callers must
// not close it. Null means that nothing can be drawn.
TTF_Font* FontFor(const std::string& font, int size, bool bold, int outline) {
  // A registered font draws with its own file (its weight is the file's);
  // every other name maps to DejaVu.
  static std::set<std::string> unreadable;  // registered files that did not open
  auto registered = font.empty() ? std::nullopt : gui::RegisteredFontFile(font);
  // A file that failed once is skipped from then on, so it is neither opened nor reported again
  // for each text.
  if (registered && unreadable.count(registered->string())) registered.reset();
  const std::string file = registered ? registered->string() : DejaVuFile(bold);
  const auto key = std::make_tuple(file, size, outline);
  auto& fonts = Fonts();
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    engine::Log::Error("render: SDL_ttf did not start ({})", TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
  if (!f && registered) {
    unreadable.insert(file);
    engine::Log::Warning("render: cannot open the font \"{}\" ({}); DejaVu draws it", font, TTF_GetError());
    // The empty name has no registered file, so this recursion goes one level deep at most.
    return FontFor(std::string(), size, bold, outline);
  }
  if (!f) {
    if (!reportedMissing)
      engine::Log::Error("render: no DejaVu font found (install fonts-dejavu-core); texts are not drawn");
    reportedMissing = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // The outline is a setting of the font object itself, which is why it is part of the key: a
  // shared font would outline plain text as well.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts.emplace(key, f);
  return f;
}

// Fonts must be closed before TTF_Quit, and pointers handed out by FontFor are dead afterwards. A
// later FontFor call starts the library again.
void CloseFonts() {
  for (auto& [key, f] : Fonts()) TTF_CloseFont(f);
  Fonts().clear();
  if (TTF_WasInit()) TTF_Quit();
}

int LineHeight(const TextStyle& style) {
  TTF_Font* f = FontFor(style.font, PixelSize(style.size), style.bold);
  // Without a font the height is estimated, 23 for size 20, so layout still gets usable numbers.
  return f ? TTF_FontHeight(f) : static_cast<int>(std::lround(style.size * 1.17f));
}

float LineWidth(const std::string& line, const TextStyle& style) {
  if (line.empty()) return 0;
  TTF_Font* f = FontFor(style.font, PixelSize(style.size), style.bold);
  int w = 0, h = 0;
  // The estimate counts bytes, not characters: four ASCII letters at size 20 give 4 * 20 * 0.55 =
  // 44.
  if (!f || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return line.size() * style.size * 0.55f;
  return static_cast<float>(w);
}

gui::Size MeasureText(const std::string& text, const TextStyle& style) {
  const auto lines = BreakLines(text, style, 0);
  float w = 0;
  for (const auto& l : lines) w = std::max(w, LineWidth(l, style));
  const float n = static_cast<float>(std::max<size_t>(lines.size(), 1));
  // Spacing lies between lines only: three lines of 23 with spacing 4 take 69 + 8 = 77.
  const float h = n * LineHeight(style) + (n - 1) * style.lineSpacing;
  return {std::ceil(w), std::ceil(h)};
}

namespace {

// Laid-out texts are remembered, so a wrapped paragraph is not measured word
// by word again every frame. Dropped wholesale when it grows large.
constexpr size_t kMaxMemo = 2048;
std::unordered_map<std::string, std::vector<std::string>> breakMemo;
std::unordered_map<std::string, float> fitMemo;

std::vector<std::string> BreakLinesNow(const std::string& text, const TextStyle& style, float maxWidth);

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, const TextStyle& style, float maxWidth) {
  // With no width limit and no newline there is nothing to break, so the common case skips the
  // memo.
  if (maxWidth <= 0 && text.find('\n') == std::string::npos) return {text};
  // The width is keyed in quarter pixels, and the bar ends the numbers so that digits at the start
  // of the text cannot run into them.
  std::string key = std::to_string(PixelSize(style.size)) + (style.bold ? "b" : "r") +
                    std::to_string(std::lround(maxWidth * 4)) + "|" + text;
  auto it = breakMemo.find(key);
  if (it != breakMemo.end()) return it->second;
  // Cleared before the insert, so the new entry survives. Callers hold copies, which clearing
  // cannot invalidate.
  if (breakMemo.size() > kMaxMemo) breakMemo.clear();
  return breakMemo.emplace(key, BreakLinesNow(text, style, maxWidth)).first->second;
}

// Only the text's own newlines count here, as MeasureText does not wrap. The result can still
// overflow once it reaches 10 or the steps run out, and a starting size of 10 or less comes back
// unchanged.
float FitSize(const std::string& text, const TextStyle& style, float width, float height) {
  std::string key = std::to_string(std::lround(style.size * 4)) + (style.bold ? "b" : "r") +
                    std::to_string(std::lround(style.lineSpacing * 4)) + "," + std::to_string(std::lround(width * 4)) +
                    "," + std::to_string(std::lround(height * 4)) + "|" + text;
  auto it = fitMemo.find(key);
  if (it != fitMemo.end()) return it->second;
  TextStyle st = style;
  // Smaller until it fits (never below a readable minimum).
  for (int i = 0; i < 12; ++i) {
    const gui::Size s = MeasureText(text, st);
    if ((s.width <= width + 0.5f && s.height <= height + 0.5f) || st.size <= 10) break;
    // The tighter direction sets the next size: 300 wide in 200 at size 40 gives 0.667 and so 26.
    // The 0.95 cap forces progress when the text is only just too large; the 0.5 floor keeps one
    // step from overshooting.
    const float k = std::min(width / std::max(s.width, 1.0f), height / std::max(s.height, 1.0f));
    st.size = std::max(10.0f, std::floor(st.size * std::clamp(k, 0.5f, 0.95f)));
  }
  if (fitMemo.size() > kMaxMemo) fitMemo.clear();
  fitMemo.emplace(key, st.size);
  return st.size;
}

std::string EllipsizeLine(const std::string& line, const TextStyle& style, float maxWidth) {
  if (LineWidth(line, style) <= maxWidth + 0.5f) return line;
  static const std::string kEllipsis = "\xE2\x80\xA6";  // …
  const auto cps = CodePointStarts(line);
  // The longest start that fits with the ellipsis: widths grow with the
  // number of characters, so a binary search finds it.
  size_t lo = 0, hi = cps.size() - 1;  // characters kept
  // mid rounds up because the fitting branch sets lo = mid; rounded down, lo = 0 and hi = 1 would
  // loop forever. If no character fits, lo stays 0 and the ellipsis is returned alone, even when
  // it is wider than maxWidth.
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (LineWidth(line.substr(0, cps[mid]) + kEllipsis, style) <= maxWidth + 0.5f) lo = mid;
    else hi = mid - 1;
  }
  // Spaces at the cut are dropped so the ellipsis follows the last visible character.
  std::string kept = line.substr(0, cps[lo]);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  return kept + kEllipsis;
}

namespace {

// Every newline ends a line, so "a\n" gives "a" and an empty line, and empty text gives one empty
// line. The result is never empty.
std::vector<std::string> BreakLinesNow(const std::string& text, const TextStyle& style, float maxWidth) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0 || LineWidth(para, style) <= maxWidth) {
      out.push_back(std::move(para));
    } else {
      // Greedy: as many words as fit; an over-long word splits by characters.
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        const std::string trial = line.empty() ? word : line + " " + word;
        if (LineWidth(trial, style) <= maxWidth) {
          line = trial;
        } else if (!line.empty() && LineWidth(word, style) <= maxWidth) {
          out.push_back(line);
          line = word;
        } else {
          if (!line.empty()) out.push_back(line);
          line.clear();
          const auto cps = CodePointStarts(word);
          size_t from = 0;
          for (size_t k = 1; k < cps.size(); ++k) {
            const std::string piece = word.substr(from, cps[k] - from);
            // Cuts before the character that overflowed. The second condition keeps at least one
            // character per piece, so one wider than the limit stands alone. With room for three,
            // "abcdefgh" gives "abc" and "def".
            if (LineWidth(piece, style) > maxWidth && cps[k - 1] > from) {
              out.push_back(word.substr(from, cps[k - 1] - from));
              from = cps[k - 1];
            }
          }
          // The rest, "gh" in that case, stays open so that the following words can join it.
          line = word.substr(from);
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace

void DrawLines(Canvas& canvas, const std::vector<std::string>& lines, const gui::Rect& box, const TextStyle& style,
               gui::AlignH align, gui::AlignV valign, gui::Rgba color, gui::Rgba outlineColor) {
  if (lines.empty()) return;
  const int size = PixelSize(style.size);
  const int outline = OutlinePixels(style.outline);
  const int lh = LineHeight(style);
  // Same sum as in MeasureText, so a box of the measured height holds the block. Lines are neither
  // wrapped nor clipped here.
  const float total = lines.size() * lh + (lines.size() - 1) * style.lineSpacing;
  float y = box.y;
  if (valign == gui::AlignV::Middle) y = box.y + (box.height - total) / 2;
  if (valign == gui::AlignV::Bottom) y = box.y + box.height - total;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      // The colour stays out of the cache name because the cached glyphs are white.
      std::string id = style.bold ? "b" : "r";
      id += std::to_string(size);
      id += ':';
      id += line;
      const Texture* glyphs = canvas.Cached("tx" + id, [&] { return RenderLine(canvas, line, style, 0); });
      if (glyphs) {
        // Whole pixels keep glyph edges sharp in the software renderer.
        float x = box.x;
        if (align == gui::AlignH::Center) x = box.x + (box.width - glyphs->width) / 2;
        if (align == gui::AlignH::Right) x = box.x + box.width - glyphs->width;
        x = std::round(x);
        const float ly = std::round(y);
        if (outline > 0) {
          // The weight letter at the start of id separates the outline digits from the size
          // digits, as in "to2b20:Hi".
          const Texture* ring = canvas.Cached("to" + std::to_string(outline) + id,
                                              [&] { return RenderLine(canvas, line, style, outline); });
          // The outlined texture is larger by the outline on each side, so it shifts up and left
          // by that much. It goes first so the glyphs cover its middle.
          if (ring)
            canvas.DrawTinted(*ring, {x - outline, ly - outline, float(ring->width), float(ring->height)}, outlineColor);
        }
        canvas.DrawTinted(*glyphs, {x, ly, float(glyphs->width), float(glyphs->height)}, color);
      }
    }
    // Empty lines advance too. y itself stays unrounded, so fractions do not add up: steps of 23.5
    // draw at 0, 24 and 47.
    y += lh + style.lineSpacing;
  }
}

int64_t TextRasterCount() { return rasterCount; }

// Gives the gui the measuring used for drawing, so its layout matches the picture. Only size and
// weight arrive; the other style fields keep their defaults.
void InstallTextMeasurer() {
  gui::SetTextMeasurer([](const std::string& text, float fontSize, bool bold) {
    TextStyle style;
    style.size = fontSize;
    style.bold = bold;
    return MeasureText(text, style);
  });
}

}  // namespace render
