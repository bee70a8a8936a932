/*
 * Helpers that set a graph's shape, size and fill in one call.
 */
#include "platform/ui/graph.h"

namespace gui {

// The stroke is overwritten too, so leaving out the last two arguments removes an earlier outline.
void Graph::DrawRect(float w, float h, ColorValue fill, float strokeWidth, ColorValue stroke) {
  shape_ = GraphShape::Rect;
  SetSize(w, h);
  fill_ = std::move(fill);
  strokeWidth_ = strokeWidth;
  stroke_ = std::move(stroke);
}

// Leaves the stroke fields alone, so an earlier outline stays.
void Graph::DrawRoundRect(float w, float h, float radius, ColorValue fill) {
  shape_ = GraphShape::RoundRect;
  SetSize(w, h);
  radius_ = radius;
  fill_ = std::move(fill);
}

void Graph::DrawEllipse(float w, float h, ColorValue fill) {
  shape_ = GraphShape::Ellipse;
  SetSize(w, h);
  fill_ = std::move(fill);
}

}  // namespace gui
