#pragma once
// Where UI objects stand and draw on the screen, for the layout checks:
// boxes in root coordinates, by their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"

namespace testsupport {

struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

// The object's box in root coordinates, its edges in order whatever the
// sign of its scale.
inline Box RootBox(const gui::Object* o) {
  const gui::Vec2 a = o->LocalToRoot({0, 0});
  const gui::Vec2 b = o->LocalToRoot({o->width(), o->height()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box of the object at path (as gui::TestDriver reads paths); an empty
// box, and a failure, when there is none.
inline Box RootBoxAt(const std::string& path) {
  const gui::Object* o = gui::TestDriver::Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? RootBox(o) : Box{};
}

// The boxes share some area; boxes that only touch do not.
inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The smallest box that holds both.
inline Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Every shown object under o (o too) that draws something of its own, not
// a plain holder of others; the subtree of skip is left out.
inline void DrawnObjects(gui::Object* o, const gui::Object* skip, std::vector<gui::Object*>& out) {
  if (o == skip || !o->visible()) return;
  if (gui::Component* c = o->asComponent(); c && o->kind() == gui::ObjectKind::Component) {
    for (int i = 0; i < c->numChildren(); ++i) DrawnObjects(c->GetChildAt(i), skip, out);
    return;
  }
  out.push_back(o);
}

// Where o draws: the union of the boxes of its drawn objects; an empty box
// when it draws nothing.
inline Box DrawnBox(gui::Object* o) {
  std::vector<gui::Object*> drawn;
  DrawnObjects(o, nullptr, drawn);
  if (drawn.empty()) return {};
  Box box = RootBox(drawn.front());
  for (const gui::Object* d : drawn) box = Union(box, RootBox(d));
  return box;
}

}  // namespace testsupport
