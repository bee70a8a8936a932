#pragma once
// Draws the UI tree from the root, each object by its kind.
#include "platform/ui/types.h"

namespace gui {
class Object;
}

namespace render {

class Canvas;

// How a drawing pass treats the tree. Full paints everything and records
// each object's extent (the root-space box its subtree covered); Measure
// records extents without painting; Repair paints only subtrees whose
// recorded extent meets area (the caller clips to it) and records nothing.
struct Pass {
  enum class Kind { Full, Measure, Repair };
  Kind kind = Kind::Full;
  gui::Rect area;
  // Layers (the root's children) below this one lie under an opaque one
  // that covers the whole drawing: they are not painted (a full pass still
  // measures them, so their extents stay what a full drawing records).
  int firstLayer = 0;
};

// The topmost layer that paints every pixel of area opaquely (a shown,
// fully opaque, unturned plain rectangle reaching over all of it, alone or
// inside components, outside any clipping list), or -1. A repair also needs
// the layer's recorded extents to reach the area, or it would not repaint.
int TopCoveringLayer(const gui::Rect& area, bool repair);
// Whether layers under an opaque one are skipped (on by default; off draws
// every layer, to compare).
void SetSkipHiddenLayers(bool on);
bool SkipHiddenLayers();

// The whole tree under the root (background not included).
void DrawTree(Canvas& canvas, const Pass& pass = {});
// One object and what it holds; grayed: an ancestor is greyed out.
void DrawObject(Canvas& canvas, const gui::Object& obj, bool grayed, const Pass& pass = {});
// Forgets where obj and its parts were drawn (they show nowhere now).
void ForgetDrawn(gui::Object& obj);
// The root-space clip a list with hidden overflow puts on its children.
gui::Rect ListClip(const gui::Object& list);

}  // namespace render
