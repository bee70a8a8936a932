/*
 * Finds UI objects by path or name and acts on them with synthetic input. Click and Drag get their
 * start from PressPoint, which refuses a target that a tap at its centre would not reach; Scroll
 * makes its own checks on the list and repeats drags until the distance is covered. Pointer events
 * go to Input and are flushed before the call returns, so a caller can read the result straight
 * away. Type works on the text input directly, without the pointer. Failures come back as a false
 * or empty result, with the reason in the optional error string.
 */
#include "platform/ui/test_driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "platform/ui/gui.h"
#include "platform/ui/internal.h"

namespace gui::TestDriver {
namespace {
void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Topmost first: later children before earlier ones, children before their
// parent.
void Collect(Object* o, const std::string& name, std::vector<Object*>& out) {
  // A hidden object ends the descent, so a child that is itself shown is not found under a hidden
  // parent.
  if (!o->IsShown()) return;
  if (auto* c = o->asComponent()) {
    for (int i = c->numChildren() - 1; i >= 0; --i) Collect(c->GetChildAt(i), name, out);
  }
  if (o->name() == name) out.push_back(o);
}

// Tells whether o is the pane a window wraps its content in. PathOf and Dump both leave that level
// out, which keeps printed trees and returned paths in step.
bool IsContentPane(const Object* o) {
  const Component* p = o->parent();
  const Window* w = p ? dynamic_cast<const Window*>(p) : nullptr;
  return w && w->contentPane() == o;
}

// The box as drawn and hit: root coordinates, through every ancestor's
// position, pivot, scale, rotation and scroll (the axis-aligned hull when
// turned).
Rect RootBox(const Object* o) { return o->WorldTransform().MapRect({0, 0, o->width(), o->height()}); }

std::string Describe(Object* o) {
  const Rect box = RootBox(o);
  std::string s = fmt::format("{} \"{}\" {} ({},{} {}x{})", KindName(o->kind()), o->name(),
                              o->IsShown() ? "shown" : "hidden", FormatNumber(box.x), FormatNumber(box.y),
                              FormatNumber(box.width), FormatNumber(box.height));
  std::string t = o->text();
  if (!t.empty()) s += fmt::format(" text=\"{}\"", t);
  if (auto* p = o->asProgressBar()) s += fmt::format(" value={}/{}", FormatNumber(p->value()), FormatNumber(p->max()));
  if (auto* b = o->asButton(); b && b->mode() == ButtonMode::Check) s += b->selected() ? " selected" : " unselected";
  if (!o->enabled()) s += " disabled";
  if (auto* c = o->asComponent())
    for (int i = 0; i < c->numControllers(); ++i) {
      Controller* ctrl = c->GetControllerAt(i);
      s += fmt::format(" {}={}", ctrl->name(), ctrl->selectedPage());
    }
  return s;
}

// Prints o and then its children, one level deeper. A content pane prints no line, and its
// children take its own depth, so they appear directly under the window. With shownOnly, a hidden
// object drops its whole subtree.
void Dump(Object* o, int depth, bool shownOnly, std::ostringstream& out) {
  if (shownOnly && !o->IsShown()) return;
  bool skip = IsContentPane(o);  // paths skip the content pane: so does the tree
  if (!skip) out << std::string(depth * 2, ' ') << Describe(o) << "\n";
  if (auto* c = o->asComponent())
    for (int i = 0; i < c->numChildren(); ++i) Dump(c->GetChildAt(i), skip ? depth : depth + 1, shownOnly, out);
}
}  // namespace

Object* Find(const std::string& pathOrName) {
  Root* root = Root::Instance();
  // Leading separators are dropped, so "/withdraw/list" equals "withdraw/list", and "/" or an
  // empty string gives the root.
  std::string p = pathOrName;
  while (!p.empty() && (p.front() == '/' || p.front() == '.')) p.erase(p.begin());
  if (p.empty()) return root;
  // The path lookup goes first, so a direct match wins over a same-named object elsewhere. The
  // wide search is for bare names; a path with a separator that fails is simply missing.
  if (Object* o = root->FindChildByPath(p)) return o;
  if (p.find_first_of("/.") == std::string::npos) {
    std::vector<Object*> found;
    Collect(root, p, found);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

std::vector<std::string> FindAll(const std::string& name) {
  std::vector<Object*> found;
  Collect(Root::Instance(), name, found);
  std::vector<std::string> out;
  for (Object* o : found) out.push_back(PathOf(o));
  return out;
}

// Climbs from obj to the root collecting names, then joins them in reverse. The root's own name is
// left out, so the root, like null, gives an empty string.
std::string PathOf(const Object* obj) {
  std::vector<std::string> parts;
  for (const Object* o = obj; o && o->kind() != ObjectKind::Root; o = o->parent()) {
    if (IsContentPane(o)) continue;
    parts.push_back(o->name());
  }
  std::string s;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!s.empty()) s += "/";
    s += *it;
  }
  return s;
}

namespace {
// Whether a press meant for o that lands on hit is one a player's tap there
// would make: on o, on an object inside it, or on an ancestor that takes the
// tap for it. Anything else covers o.
bool Reaches(Object* o, Object* hit) {
  if (!hit) return false;
  if (hit == o) return true;
  if (Component* c = o->asComponent(); c && c->IsAncestorOf(hit)) return true;
  Component* h = hit->asComponent();
  return h && h->IsAncestorOf(o);
}

bool OnScreen(Vec2 p) {
  Root* root = Root::Instance();
  // The far edges are outside: on a 720 wide root, x = 719 is on screen and x = 720 is not.
  return p.x >= 0 && p.y >= 0 && p.x < root->width() && p.y < root->height();
}

// The object at path and the centre a tap on it would press; null with
// *error set when no tap there reaches it.
Object* PressPoint(const std::string& pathOrName, Vec2* centre, std::string* error) {
  // The checks run from missing to hidden, off screen and covered, and the first to fail supplies
  // the error. The centre output is written on success alone.
  Object* o = Find(pathOrName);
  if (!o) {
    SetError(error, "no object '" + pathOrName + "'");
    return nullptr;
  }
  if (!o->IsShownInHierarchy()) {
    SetError(error, "'" + pathOrName + "' is hidden");
    return nullptr;
  }
  // The centre is taken in local units and then mapped, so it stays on the object's middle when an
  // ancestor moves, scales or turns it.
  const Vec2 c = o->LocalToRoot({o->width() / 2, o->height() / 2});
  if (!OnScreen(c)) {
    SetError(error, fmt::format("'{}' is off screen (centre {},{})", pathOrName, c.x, c.y));
    return nullptr;
  }
  Object* hit = Root::Instance()->HitTest(c);
  if (!Reaches(o, hit)) {
    SetError(error, hit ? "'" + pathOrName + "' is covered by '" + PathOf(hit) + "'"
                        : "'" + pathOrName + "' does not take clicks at its centre");
    return nullptr;
  }
  *centre = c;
  return o;
}

// Press at from, move to to in steps of at most kDragStep, release there.
void SendDrag(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  // The longer axis sets the count: a drag of (60, 10) gives 60 / 24 = 2.5, so 3 steps of 20 units
  // across. The minimum of 1 keeps the division below valid for a zero drag.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(d.x), std::fabs(d.y)) / kDragStep)));
  Input::PointerDown(from.x, from.y);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Input::PointerMove(from.x + d.x * t, from.y + d.y * t);
  }
  Input::PointerUp(to.x, to.y);
  Input::Flush();
}

// The search starts at o itself, so a scrolling list matches directly; a list with another
// overflow mode is passed over in favour of one further out.
List* ScrollingList(Object* o) {
  for (; o; o = o->parent())
    if (List* l = o->asList(); l && l->overflow() == Overflow::Scroll) return l;
  return nullptr;
}
}  // namespace

bool Click(const std::string& pathOrName, std::string* error) {
  Vec2 c;
  if (!PressPoint(pathOrName, &c, error)) return false;
  Input::PointerDown(c.x, c.y);
  Input::PointerUp(c.x, c.y);
  Input::Flush();
  return true;
}

bool Drag(const std::string& pathOrName, float dx, float dy, std::string* error) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    SetError(error, "a drag needs finite distances");
    return false;
  }
  Vec2 from;
  if (!PressPoint(pathOrName, &from, error)) return false;
  const Vec2 to{from.x + dx, from.y + dy};
  // Checked before anything is sent. With both ends inside the screen rectangle, the points on the
  // straight line between them are inside too.
  if (!OnScreen(to)) {
    SetError(error, fmt::format("a drag from '{}' by {},{} ends off screen ({},{})", pathOrName, FormatNumber(dx),
                                FormatNumber(dy), FormatNumber(to.x), FormatNumber(to.y)));
    return false;
  }
  SendDrag(from, to);
  return true;
}

std::optional<ScrollState> Scroll(const std::string& pathOrName, float dy, std::string* error) {
  // A NaN would skip the loop below and look like a finished scroll, and an infinite distance
  // would never count down.
  if (!std::isfinite(dy)) {
    SetError(error, "a scroll needs a finite distance");
    return std::nullopt;
  }
  Object* o = Find(pathOrName);
  if (!o) {
    SetError(error, "no object '" + pathOrName + "'");
    return std::nullopt;
  }
  List* list = ScrollingList(o);
  if (!list) {
    SetError(error, "'" + pathOrName + "' is not in a scrolling list");
    return std::nullopt;
  }
  // From here on errors name the list, which may be an ancestor of the object asked for.
  const std::string listPath = PathOf(list);
  if (!list->IsShownInHierarchy()) {
    SetError(error, "'" + listPath + "' is hidden");
    return std::nullopt;
  }
  if (list->layout() == ListLayout::Row || list->layout() == ListLayout::FlowVertical) {
    SetError(error, "'" + listPath + "' scrolls sideways: drag it");
    return std::nullopt;
  }
  // The drags stay inside the list's part on screen, a margin from its
  // edges, so each starts and ends on the list as a finger's would.
  const Rect screen{0, 0, Root::Instance()->width(), Root::Instance()->height()};
  const Rect shown = RootBox(list).Intersect(screen);
  // A shown height of 400 gives a margin of 24 and a stroke of 352; a height of 60 gives 15 and
  // 30.
  const float margin = std::min(24.0f, shown.height / 4);
  const float stroke = shown.height - 2 * margin;
  // The longest stroke has to exceed the drag threshold, or no press in this area could turn into
  // a drag.
  if (shown.width <= 0 || stroke <= Config::dragThreshold()) {
    SetError(error, "'" + listPath + "' shows too little to drag in");
    return std::nullopt;
  }
  const float x = shown.x + shown.width / 2;
  const float top = shown.y + margin, bottom = shown.y + shown.height - margin;
  float left = dy;
  // With a stroke of 352, a dy of 800 takes drags of 352, 352 and 96. A remainder of half a unit
  // or less counts as done.
  while (std::fabs(left) > 0.5f) {
    const float travel = std::min(std::fabs(left), stroke);
    // Below the fold: the finger goes up; back up: it goes down.
    const Vec2 from{x, left > 0 ? bottom : top};
    const Vec2 to{x, left > 0 ? bottom - travel : top + travel};
    // The start is tested again for each stroke, because the one before was already dispatched and
    // its handlers may have changed what lies there. Failing on a later stroke leaves the earlier
    // scrolling in place.
    Object* hit = Root::Instance()->HitTest(from);
    if (!hit || (hit != list && !list->IsAncestorOf(hit))) {
      SetError(error, hit ? "'" + listPath + "' is covered by '" + PathOf(hit) + "'"
                          : "'" + listPath + "' does not take a press at " + FormatNumber(from.x) + "," +
                                FormatNumber(from.y));
      return std::nullopt;
    }
    const float before = list->scrollY();
    // A drag shorter than the toolkit's threshold would be a tap: go past
    // it and back.
    if (travel <= Config::dragThreshold()) {
      const float sign = left > 0 ? -1.0f : 1.0f;
      // With a threshold of 10 and 4 units to go, the finger moves 11 units and comes back to 4,
      // so the net travel is still 4.
      const Vec2 past{x, from.y + sign * (Config::dragThreshold() + 1)};
      Input::PointerDown(from.x, from.y);
      Input::PointerMove(past.x, past.y);
      Input::PointerMove(to.x, to.y);
      Input::PointerUp(to.x, to.y);
      Input::Flush();
    } else {
      SendDrag(from, to);
    }
    // Brings left towards zero from either side: -100 after a stroke of 60 becomes -40.
    left -= left > 0 ? travel : -travel;
    if (list->scrollY() == before) break;  // at an end
  }
  // Also returned when the list stopped before covering dy; comparing y with maxY shows where it
  // ended.
  return ScrollState{list->scrollY(), list->maxScrollY()};
}

bool Type(const std::string& pathOrName, const std::string& text, std::string* error) {
  Object* o = Find(pathOrName);
  if (!o) {
    SetError(error, "no object '" + pathOrName + "'");
    return false;
  }
  TextInput* in = o->asTextInput();
  if (!in) {
    SetError(error, "'" + pathOrName + "' is not a text input");
    return false;
  }
  if (!in->IsShownInHierarchy() || !in->editable()) {
    SetError(error, "'" + pathOrName + "' is hidden or not editable");
    return false;
  }
  Input::SetFocus(in);
  // Clearing is an edit of its own: replacing "abc" with "xy" calls onChanged twice, first with
  // the text empty.
  in->SetText("");
  in->TypeText(text);
  return true;
}

// Reads hidden objects too. An empty string is a real answer; nullopt means that the object was
// not found.
std::optional<std::string> Text(const std::string& pathOrName, std::string* error) {
  Object* o = Find(pathOrName);
  if (!o) {
    SetError(error, "no object '" + pathOrName + "'");
    return std::nullopt;
  }
  return o->text();
}

std::string DumpTree(const std::string& path, bool shownOnly) {
  Object* o = path.empty() ? Root::Instance() : Find(path);
  // A missing path is reported in the returned text itself, as there is no error argument.
  if (!o) return "no object '" + path + "'\n";
  std::ostringstream out;
  Dump(o, 0, shownOnly, out);
  return out.str();
}

}  // namespace gui::TestDriver
