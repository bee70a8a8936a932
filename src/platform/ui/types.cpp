/*
 * Implements the arithmetic of the toolkit's rectangles and 2D transforms, along with colour
 * resolution and kind names. The functions return new values and leave their operands alone,
 * except that ColorValue::rgba refreshes its cache. Degenerate input gives a usable result:
 * separate rectangles intersect in an empty one, and a singular transform inverts to the identity.
 */
#include "platform/ui/types.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ui/theme.h"

namespace gui {

Rect Affine::MapRect(const Rect& r) const {
  // All four corners are needed because a turn can make any of them the extreme. A 10 by 4 box at
  // the origin turned by 90 degrees becomes x -4, y 0, width 4, height 10.
  const Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                     Apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::Union(const Rect& o) const {
  if (o.Empty()) return *this;
  if (Empty()) return o;
  const float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const float x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  // Clamping keeps sizes from going negative: spans 0 to 10 and 15 to 20 would give -5 and yield
  // 0, which Empty and Overlaps rely on.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string Rgba::ToHex() const { return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a); }

ColorValue::ColorValue(Rgba rgba) : fixed_(true), cache_(rgba) {}

Rgba ColorValue::rgba() const {
  if (fixed_) return cache_;
  if (source_.empty()) return Rgba{};
  uint32_t gen = Theme::Generation();
  // The name is looked up again only when the theme generation has moved on, so repeated calls
  // within one theme cost a comparison.
  if (generation_ != gen) {
    cache_ = Theme::Color(source_);
    generation_ = gen;
  }
  return cache_;
}

// The right operand acts first: Translate(10, 0) * Scale(2, 2) takes (1, 1) to (12, 2), while the
// reverse order gives (22, 2).
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
          b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The offset is undone through the inverted matrix: scale 2 with tx 10 gives scale 0.5 with tx
  // -5, so 12 maps back to 1.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::Rotate(float degrees) {
  float r = degrees * 3.14159265358979f / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

const char* KindName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Graph: return "Graph";
    case ObjectKind::Image: return "Image";
    case ObjectKind::Text: return "Text";
    case ObjectKind::TextInput: return "Input";
    case ObjectKind::Loader: return "Loader";
    case ObjectKind::MovieClip: return "MovieClip";
    case ObjectKind::Component: return "Component";
    case ObjectKind::Button: return "Button";
    case ObjectKind::ProgressBar: return "ProgressBar";
    case ObjectKind::List: return "List";
    case ObjectKind::Window: return "Window";
    case ObjectKind::Root: return "Root";
  }
  return "?";
}

}  // namespace gui
