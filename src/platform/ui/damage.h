#pragma once
// What changed on screen since the last drawing. Every setter that changes
// how an object looks reports it here; the renderer takes the pending
// changes once per drawn frame and redraws only the areas they touch.
//
// Each object keeps the root-space box its subtree covered when last drawn
// (its extent). A change damages that old box at once (the object may move
// away or vanish) and queues the object, so the renderer can measure where
// it lands now.
#include <vector>

#include "platform/ui/object.h"

namespace gui::damage {

// Something about o that shows changed (its subtree is redrawn).
void Mark(Object* o);
// o leaves the tree or stops showing: its old area needs redrawing.
void Uncover(const Object* o);
// Everything must be drawn again (theme, screen size, a lost window).
void MarkAll();

// True when a frame drawn now would differ from the last one.
bool Pending();

struct Changes {
  bool all = false;                 // redraw everything
  std::vector<Rect> areas;          // old extents of what changed or left
  std::vector<Ref<Object>> marked;  // changed objects still alive
};
// Hands over and clears what is pending; the marked objects' flags clear.
Changes Take();

// The subtree's extent from the last drawing (empty when never drawn).
Rect Extent(const Object* o);
void SetExtent(Object* o, const Rect& r);

}  // namespace gui::damage
