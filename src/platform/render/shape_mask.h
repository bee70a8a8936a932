#pragma once
// Coverage masks of vector shapes, rasterised on the CPU with 4x4
// supersampling: the smooth edges of icons, circles and rounded corners.
// A shape is a list of primitives in a unit box (0..1 on both axes), each
// added to or cut from what came before.
#include <cstdint>
#include <vector>

namespace render {

struct MaskPoint {
  float x = 0, y = 0;
};

struct ShapeOp {
  enum class Kind { Circle, Ellipse, RoundRect, Polygon, Segment };
  Kind kind = Kind::Circle;
  bool cut = false;          // removes instead of adding
  float x = 0, y = 0;        // centre (circle, ellipse), corner (rect), start (segment)
  float w = 0, h = 0;        // radius / radii (w, h), size (rect), end (segment)
  float r = 0;               // corner radius (rect), width (segment)
  std::vector<MaskPoint> points = {};  // polygon, non-zero winding
};

class Shape {
 public:
  Shape& Circle(float cx, float cy, float radius, bool cut = false);
  Shape& Ellipse(float cx, float cy, float rx, float ry, bool cut = false);
  Shape& RoundRect(float x, float y, float w, float h, float radius, bool cut = false);
  Shape& Polygon(std::vector<MaskPoint> points, bool cut = false);
  // A line of the given width with round ends.
  Shape& Segment(float x0, float y0, float x1, float y1, float width, bool cut = false);
  // A regular star with n points, turned so one points up.
  Shape& Star(float cx, float cy, float outer, float inner, int n = 5, bool cut = false);
  const std::vector<ShapeOp>& ops() const { return ops_; }

 private:
  std::vector<ShapeOp> ops_;
};

struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // row-major coverage 0..255
};

// The shape drawn into a w x h pixel box (the unit box stretched to it).
Mask Rasterize(const Shape& shape, int w, int h);

// Exact masks of the common cases, with an edge softness in pixels (1: a
// crisp antialiased edge; larger: a soft shadow). The shape sits MaskPad
// whole texels inside the mask, so a box on whole pixels keeps its
// straight edges on whole pixels.
inline int MaskPad(float feather) { return feather <= 1 ? 1 : static_cast<int>((feather + 1) / 2); }
Mask RoundRectMask(int w, int h, float radius, float feather);
Mask EllipseMask(int w, int h, float feather);
// Rings: the band of the given width just inside the shape's edge.
Mask RoundRectRingMask(int w, int h, float radius, float width, float feather);
Mask EllipseRingMask(int w, int h, float width, float feather);

}  // namespace render
