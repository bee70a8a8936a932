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
};

// The whole tree under the root (background not included).
void DrawTree(Canvas& canvas, const Pass& pass = {});
// One object and what it holds; grayed: an ancestor is greyed out.
void DrawObject(Canvas& canvas, const gui::Object& obj, bool grayed, const Pass& pass = {});
// Forgets where obj and its parts were drawn (they show nowhere now).
void ForgetDrawn(gui::Object& obj);
// The root-space clip a list with hidden overflow puts on its children.
gui::Rect ListClip(const gui::Object& list);

}  // namespace render
