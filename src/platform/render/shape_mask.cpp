/*
 * Turns shapes and a few common outlines into 8-bit coverage masks. The Shape builders append
 * primitives to a list, and Rasterize replays that list in order for each sample point, so the
 * order of adds and cuts decides the result. Rounded boxes and ellipses also have a direct path
 * without sampling: a signed distance per pixel, which Band turns into a soft edge or a ring. Both
 * paths end in Coverage, except for pixels Rasterize finds wholly in or out.
 */
#include "platform/render/shape_mask.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSub = 4;  // samples per pixel on each axis

float RoundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  // Signed distance to a rounded box, negative inside.
  const float cx = x + w / 2, cy = y + h / 2;
  // A radius above half the shorter side would turn the inner box inside out, so it is capped
  // there, which makes the ends semicircles.
  r = std::min(r, std::min(w, h) / 2);
  const float qx = std::abs(px - cx) - (w / 2 - r);
  const float qy = std::abs(py - cy) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The root measures from outside the corner centres, the min term from inside. In a 10x10 box
  // with r = 2 the centre has qx = qy = -3, giving 0 - 3 - 2 = -5, the true depth.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Counts edges crossing the sample's height, up and down with opposite signs, so overlapping parts
// of one winding stay filled. An empty list is never inside.
bool InPolygon(const std::vector<MaskPoint>& pts, float px, float py) {
  int winding = 0;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const MaskPoint& a = pts[i];
    const MaskPoint& b = pts[(i + 1) % n];
    const float cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
    // Each edge owns its lower y but not its upper one, so a vertex shared by two edges is not
    // counted twice, and horizontal edges never count.
    if (a.y <= py) {
      if (b.y > py && cross > 0) ++winding;
    } else if (b.y <= py && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

bool Inside(const ShapeOp& op, float px, float py) {
  switch (op.kind) {
    case ShapeOp::Kind::Circle: {
      const float dx = px - op.x, dy = py - op.y;
      return dx * dx + dy * dy <= op.w * op.w;
    }
    case ShapeOp::Kind::Ellipse: {
      if (op.w <= 0 || op.h <= 0) return false;
      const float dx = (px - op.x) / op.w, dy = (py - op.y) / op.h;
      return dx * dx + dy * dy <= 1;
    }
    case ShapeOp::Kind::RoundRect:
      return RoundRectDistance(px, py, op.x, op.y, op.w, op.h, op.r) <= 0;
    case ShapeOp::Kind::Polygon:
      return InPolygon(op.points, px, py);
    case ShapeOp::Kind::Segment: {
      const float vx = op.w - op.x, vy = op.h - op.y;
      const float len2 = vx * vx + vy * vy;
      // t is the nearest point along the line, 0 at the start and 1 at the end. Clamping it
      // produces the round ends, and a zero-length segment becomes a dot instead of dividing by
      // zero.
      float t = len2 > 0 ? ((px - op.x) * vx + (py - op.y) * vy) / len2 : 0;
      t = std::clamp(t, 0.0f, 1.0f);
      const float dx = px - (op.x + t * vx), dy = py - (op.y + t * vy);
      // r holds the full width, so the squared distance is compared with (r / 2) squared.
      return dx * dx + dy * dy <= op.r * op.r / 4;
    }
  }
  return false;
}

uint8_t Coverage(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

}  // namespace

Shape& Shape::Circle(float cx, float cy, float radius, bool cut) {
  ops_.push_back({.kind = ShapeOp::Kind::Circle, .cut = cut, .x = cx, .y = cy, .w = radius});
  return *this;
}
Shape& Shape::Ellipse(float cx, float cy, float rx, float ry, bool cut) {
  ops_.push_back({.kind = ShapeOp::Kind::Ellipse, .cut = cut, .x = cx, .y = cy, .w = rx, .h = ry});
  return *this;
}
Shape& Shape::RoundRect(float x, float y, float w, float h, float radius, bool cut) {
  ops_.push_back({.kind = ShapeOp::Kind::RoundRect, .cut = cut, .x = x, .y = y, .w = w, .h = h, .r = radius});
  return *this;
}
Shape& Shape::Polygon(std::vector<MaskPoint> points, bool cut) {
  ops_.push_back({.kind = ShapeOp::Kind::Polygon, .cut = cut, .points = std::move(points)});
  return *this;
}
Shape& Shape::Segment(float x0, float y0, float x1, float y1, float width, bool cut) {
  ops_.push_back({.kind = ShapeOp::Kind::Segment, .cut = cut, .x = x0, .y = y0, .w = x1, .h = y1, .r = width});
  return *this;
}
Shape& Shape::Star(float cx, float cy, float outer, float inner, int n, bool cut) {
  std::vector<MaskPoint> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Starts at -90 degrees, which is up because y grows downwards, and steps half a point at a
    // time: 36 degrees for n = 5, alternating outer and inner radius.
    const float a = -kPi / 2 + i * kPi / n;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(std::move(pts), cut);
}

Mask Rasterize(const Shape& shape, int w, int h) {
  Mask m{std::max(w, 0), std::max(h, 0), {}};
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  if (m.width == 0 || m.height == 0) return m;
  // Each primitive's bounding box, so a sample skips what cannot hold it.
  struct Box {
    float x0, y0, x1, y1;
  };
  // Runs parallel to shape.ops(): every kind must push exactly one box, or the indices used by
  // inside() slip.
  std::vector<Box> boxes;
  for (const ShapeOp& op : shape.ops()) {
    switch (op.kind) {
      case ShapeOp::Kind::Circle: boxes.push_back({op.x - op.w, op.y - op.w, op.x + op.w, op.y + op.w}); break;
      case ShapeOp::Kind::Ellipse: boxes.push_back({op.x - op.w, op.y - op.h, op.x + op.w, op.y + op.h}); break;
      case ShapeOp::Kind::RoundRect: boxes.push_back({op.x, op.y, op.x + op.w, op.y + op.h}); break;
      case ShapeOp::Kind::Segment: {
        const float r = op.r / 2;
        boxes.push_back({std::min(op.x, op.w) - r, std::min(op.y, op.h) - r, std::max(op.x, op.w) + r,
                         std::max(op.y, op.h) + r});
        break;
      }
      case ShapeOp::Kind::Polygon: {
        // Starts inverted so the first point sets all four sides; a polygon without points keeps
        // it inverted and every sample skips it.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const MaskPoint& p : op.points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        boxes.push_back(b);
        break;
      }
    }
  }
  // Unit coordinates stretch with the box on each axis.
  auto inside = [&](float px, float py) {
    bool in = false;
    const auto& ops = shape.ops();
    for (size_t i = 0; i < ops.size(); ++i) {
      const Box& b = boxes[i];
      if (px < b.x0 || px > b.x1 || py < b.y0 || py > b.y1) continue;
      // The costly test runs only where it can change the answer: a cut matters only when the
      // sample is in, an add only when it is out. An add after a cut can fill the hole again.
      if (ops[i].cut) {
        if (in && Inside(ops[i], px, py)) in = false;
      } else if (!in && Inside(ops[i], px, py)) {
        in = true;
      }
    }
    return in;
  };
  // Pixels whose corners and centre agree are taken as wholly in or out;
  // only the others are supersampled.
  const int cw = m.width + 1;
  // Neighbouring pixels share corners, so one grid of (width + 1) x (height + 1) samples serves
  // them all.
  std::vector<uint8_t> corner(static_cast<size_t>(cw) * (m.height + 1));
  for (int y = 0; y <= m.height; ++y)
    for (int x = 0; x <= m.width; ++x)
      corner[static_cast<size_t>(y) * cw + x] = inside(float(x) / m.width, float(y) / m.height);
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const size_t c = static_cast<size_t>(y) * cw + x;
      const int sum = corner[c] + corner[c + 1] + corner[c + cw] + corner[c + cw + 1] +
                      inside((x + 0.5f) / m.width, (y + 0.5f) / m.height);
      uint8_t& out = m.alpha[static_cast<size_t>(y) * m.width + x];
      if (sum == 0 || sum == 5) {
        out = sum ? 255 : 0;
        continue;
      }
      int hits = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        // With kSub = 4 the samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel; 4 hits of 16 give
        // coverage 0.25, stored as 64.
        const float py = (y + (sy + 0.5f) / kSub) / m.height;
        for (int sx = 0; sx < kSub; ++sx) hits += inside((x + (sx + 0.5f) / kSub) / m.width, py);
      }
      out = Coverage(float(hits) / (kSub * kSub));
    }
  }
  return m;
}

namespace {

// Coverage of a shape given its signed distance d, optionally only the band
// of width ring inside the edge (ring 0: the whole shape).
uint8_t Band(float d, float feather, float ring) {
  // The edge fades over feather pixels centred on d = 0. With feather 1, d = -0.5 gives 1, d = 0
  // gives 0.5 and d = 0.5 gives 0. Feather must be above zero, which both callers ensure.
  float c = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
  // The second fade is centred on d = -ring: for ring 3 and feather 1, coverage is full at d =
  // -1.5 and gone again at d = -3.5.
  if (ring > 0) c *= std::clamp(0.5f + (d + ring) / feather, 0.0f, 1.0f);
  return Coverage(c);
}

Mask RoundRectBand(int w, int h, float radius, float feather, float ring) {
  Mask m{std::max(w, 0), std::max(h, 0), {}};
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  feather = std::max(feather, 0.5f);
  // The inset leaves room for the half of the fade that lies outside the edge: feather 6 reaches 3
  // pixels out, and MaskPad gives 3.
  const float inset = static_cast<float>(MaskPad(feather));
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const float d = RoundRectDistance(x + 0.5f, y + 0.5f, inset, inset, m.width - 2 * inset,
                                        m.height - 2 * inset, radius);
      m.alpha[static_cast<size_t>(y) * m.width + x] = Band(d, feather, ring);
    }
  return m;
}

Mask EllipseBand(int w, int h, float feather, float ring) {
  Mask m{std::max(w, 0), std::max(h, 0), {}};
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  feather = std::max(feather, 0.5f);
  const float rx = m.width / 2.0f - MaskPad(feather), ry = m.height / 2.0f - MaskPad(feather);
  // A mask too small to hold the padding stays fully transparent, which also keeps the divisions
  // below from meeting a zero radius.
  if (rx <= 0 || ry <= 0) return m;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const float px = x + 0.5f - m.width / 2.0f, py = y + 0.5f - m.height / 2.0f;
      // Distance to the ellipse, from its implicit function and gradient.
      const float f = px * px / (rx * rx) + py * py / (ry * ry) - 1;
      const float gx = 2 * px / (rx * rx), gy = 2 * py / (ry * ry);
      const float g = std::sqrt(gx * gx + gy * gy);
      // Close to the edge f / g approximates the distance: with both radii 10 and px = 11, py = 0
      // it gives 0.21 / 0.22, about 0.95 for a true 1. At the centre the gradient vanishes, so the
      // depth is set directly.
      const float d = g > 1e-6f ? f / g : -std::min(rx, ry);
      m.alpha[static_cast<size_t>(y) * m.width + x] = Band(d, feather, ring);
    }
  return m;
}

}  // namespace

Mask RoundRectMask(int w, int h, float radius, float feather) { return RoundRectBand(w, h, radius, feather, 0); }
Mask EllipseMask(int w, int h, float feather) { return EllipseBand(w, h, feather, 0); }
Mask RoundRectRingMask(int w, int h, float radius, float width, float feather) {
  // Band reads a ring of 0 as the whole shape, so the width is kept just above it; otherwise a
  // zero-width ring would come out filled.
  return RoundRectBand(w, h, radius, feather, std::max(width, 0.01f));
}
Mask EllipseRingMask(int w, int h, float width, float feather) {
  return EllipseBand(w, h, feather, std::max(width, 0.01f));
}

}  // namespace render
