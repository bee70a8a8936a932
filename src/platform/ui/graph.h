#pragma once
// A plain shape: rectangle, rounded rectangle or ellipse, filled and/or
// stroked.
#include "platform/ui/object.h"

namespace gui {

class Graph : public Object {
 public:
  ObjectKind kind() const override { return ObjectKind::Graph; }

  GraphShape shape() const { return shape_; }
  void SetShape(GraphShape s) { shape_ = s; Changed(); }
  const ColorValue& fillColor() const { return fill_; }
  void SetFillColor(ColorValue c) { fill_ = std::move(c); Changed(); }
  float cornerRadius() const { return radius_; }  // RoundRect
  void SetCornerRadius(float r) { radius_ = r; Changed(); }
  const ColorValue& strokeColor() const { return stroke_; }
  float strokeWidth() const { return strokeWidth_; }  // 0: none
  void SetStroke(float width, ColorValue c) { strokeWidth_ = width; stroke_ = std::move(c); Changed(); }
  // Helpers that set shape, size and colour at once.
  void DrawRect(float w, float h, ColorValue fill, float strokeWidth = 0, ColorValue stroke = {});
  void DrawRoundRect(float w, float h, float radius, ColorValue fill);
  void DrawEllipse(float w, float h, ColorValue fill);
  // Colour as a transition sees it.
  ColorValue color() const { return fill_; }
  void SetColor(ColorValue c) { fill_ = std::move(c); Changed(); }

 private:
  GraphShape shape_ = GraphShape::Rect;
  ColorValue fill_{"#FFFFFF"};
  float radius_ = 0;
  ColorValue stroke_;
  float strokeWidth_ = 0;
};

}  // namespace gui
