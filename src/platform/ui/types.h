#pragma once
// Small value types of the UI toolkit: points, sizes, rectangles, colours,
// 2D transforms, and the enumerations shared by the widgets.
#include <cstdint>
#include <string>

#include "platform/engine/object.h"

namespace gui {

// A handle that knows when the object behind it is gone (Dispose or Reset).
template <typename T>
using Ref = engine::Ref<T>;

struct Vec2 {
  float x = 0, y = 0;
  Vec2() = default;
  Vec2(float px, float py) : x(px), y(py) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool Contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
  }
  Rect Intersect(const Rect& o) const;
  // The smallest box holding both (an empty one adds nothing).
  Rect Union(const Rect& o) const;
  bool Overlaps(const Rect& o) const { return !Intersect(o).Empty(); }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rect&) const = default;
};

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
  std::string ToHex() const;  // "#RRGGBBAA"
};

// A colour as written in a package or by code: "#RRGGBB", "#RRGGBBAA" or a
// theme colour name. Resolved through gui::Theme on use (and cached until the
// theme changes), so one theme change restyles everything.
class ColorValue {
 public:
  ColorValue() = default;
  ColorValue(const char* text) : source_(text ? text : "") {}  // NOLINT: implicit on purpose
  ColorValue(std::string text) : source_(std::move(text)) {}   // NOLINT
  ColorValue(Rgba rgba);                                       // NOLINT
  // The colour as written (hex or theme name); empty for a fixed Rgba.
  const std::string& source() const { return source_; }
  bool empty() const { return source_.empty() && !fixed_; }
  Rgba rgba() const;  // empty: opaque white
  bool operator==(const ColorValue& o) const { return source_ == o.source_ && fixed_ == o.fixed_ && (!fixed_ || cache_ == o.cache_); }

 private:
  std::string source_;
  bool fixed_ = false;
  mutable Rgba cache_;
  mutable uint32_t generation_ = 0;  // theme generation of cache_; 0 = none
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const;  // this after o
  Affine Inverse() const;                   // identity when singular
  // The axis-aligned box that holds r once mapped (r itself when unturned).
  Rect MapRect(const Rect& r) const;
  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(float degrees);
};

// What an object is, for the renderer's and the test driver's switch.
enum class ObjectKind {
  Graph, Image, Text, TextInput, Loader, MovieClip,
  Component, Button, ProgressBar, List, Window, Root
};
const char* KindName(ObjectKind kind);

enum class RelationType { Width, Height, Size, CenterX, CenterY, Center };
enum class AlignH { Left, Center, Right };
enum class AlignV { Top, Middle, Bottom };
// Text auto-size: None keeps the box; Both fits the box to the text; Height
// keeps the width and wraps; Shrink keeps the box and lets the renderer
// shrink the font to fit; Ellipsis keeps the box and the font, and the
// renderer cuts each line too wide for the box, ending it with "…".
enum class AutoSize { None, Both, Height, Shrink, Ellipsis };
enum class GraphShape { Empty, Rect, RoundRect, Ellipse };
// How a loader fits its content into its box.
enum class FillMode { None, Scale, ScaleFree, ScaleMatchWidth, ScaleMatchHeight };
enum class ButtonMode { Common, Check };
enum class ListLayout { Column, Row, FlowHorizontal, FlowVertical };
// Overflow: Visible draws children outside the box; Hidden clips; Scroll clips
// and lets the player drag the content.
enum class Overflow { Visible, Hidden, Scroll };
enum class ProgressTitle { None, Percent, ValueAndMax, Value, Max };

}  // namespace gui
