#pragma once
// Draws the UI tree from the root, each object by its kind.
namespace gui {
class Object;
}

namespace render {

class Canvas;

// The whole tree under the root (background not included).
void DrawTree(Canvas& canvas);
// One object and what it holds; grayed: an ancestor is greyed out.
void DrawObject(Canvas& canvas, const gui::Object& obj, bool grayed);

}  // namespace render
