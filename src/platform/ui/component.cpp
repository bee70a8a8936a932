/*
 * Keeps the children, controllers and transitions of a component and lets controller pages drive
 * the children's properties. Adding, moving and removing children all run through Detach and
 * InsertSorted, which keep parent pointer, work count and damage marks in step with the list; the
 * public methods check their arguments first and call OnChildrenChanged afterwards. Applying a
 * controller matches each child's gear entries against the current page, writes the values, then
 * works out whether the child is shown.
 */
#include "platform/ui/component.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/damage.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/internal.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

namespace gui {

// Until its first update shows otherwise, a component may have a hook.
Component::Component() { SetSelfWork(true); }

// Only reached by components without an update hook of their own: the walk
// leaves them out from now on.
void Component::OnUpdate() { SetSelfWork(false); }

Component::~Component() {
  // Children go with their parent; they were disposed with it (or this is
  // the shutdown), so they touch nothing on the way out.
  for (auto& c : children_) {
    // Releasing bypasses the Owned deleter, which would dispose; the plain unique_ptr only
    // deletes.
    Object* raw = c.release();
    std::unique_ptr<Object> doomed(raw);
  }
}

Object* Component::GetChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

Object* Component::FindChild(const std::string& name) const {
  // With duplicate names the first child in draw order wins; disposed children are passed over.
  for (const auto& c : children_)
    if (c->name() == name && !c->IsDisposed()) return c.get();
  return nullptr;
}

Object* Component::GetChild(const std::string& name) const {
  Object* o = FindChild(name);
  if (!o) LogWarning("UI: no child '" + name + "' in '" + this->name() + "'");
  return o;
}

// Walks one name at a time, so "a/b.c" finds a, then b inside it, then c. Empty steps are skipped,
// which makes "a//b" equal to "a/b", and an empty path gives null. A child whose own name contains
// a separator cannot be reached this way.
Object* Component::FindChildByPath(const std::string& path) const {
  const Component* cur = this;
  Object* found = nullptr;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t next = path.find_first_of("/.", pos);
    if (next == std::string::npos) next = path.size();
    if (next > pos) {
      if (!cur) return nullptr;  // the previous step was not a component
      found = cur->FindChild(path.substr(pos, next - pos));
      if (!found) return nullptr;
      cur = dynamic_cast<const Component*>(found);
    }
    pos = next + 1;
  }
  return found;
}

Object* Component::GetChildByPath(const std::string& path) const {
  Object* o = FindChildByPath(path);
  if (!o) LogWarning("UI: no object at path '" + path + "' in '" + name() + "'");
  return o;
}

void Component::LogWrongType(const std::string& path, const Object* o) const {
  LogWarning("UI: '" + path + "' in '" + name() + "' is a " + KindName(o->kind()) + ", not the type asked for");
}

int Component::GetChildIndex(const Object* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

// Starts at the parent, so an object is not its own ancestor; the add methods therefore test for
// `this` separately.
bool Component::IsAncestorOf(const Object* obj) const {
  for (const Object* o = obj ? obj->parent() : nullptr; o; o = o->parent())
    if (o == this) return true;
  return false;
}

// Relies on children_ being sorted by sortingOrder already. lo counts the smaller orders and hi
// the smaller or equal ones, so [lo, hi] are the places that keep the sort. With orders 0, 0, 5, a
// new child of order 0 asked for at index 7 gets lo 0, hi 2 and lands at 2.
void Component::InsertSorted(Owned<Object> child, int index) {
  int s = child->sortingOrder();
  int lo = 0, hi = 0;
  for (const auto& c : children_) {
    if (c->sortingOrder() < s) ++lo;
    if (c->sortingOrder() <= s) ++hi;
  }
  index = std::clamp(index, lo, hi);
  child->parent_ = this;
  AddWork(child->WorkSeenByParent());
  Object* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  damage::Mark(raw);
}

// The index must be valid; callers check it. Undoes InsertSorted, including the work added to the
// count, and leaves OnChildrenChanged to the caller.
Owned<Object> Component::Detach(int index) {
  Owned<Object> c = std::move(children_[index]);
  children_.erase(children_.begin() + index);
  AddWork(-c->WorkSeenByParent());
  damage::Uncover(c.get());
  c->parent_ = nullptr;
  return c;
}

Object* Component::AddChildAt(Owned<Object> child, int index) {
  if (!child) return nullptr;
  if (child->IsDisposed()) {
    LogWarning("UI: adding a disposed object to '" + name() + "'");
    return nullptr;
  }
  // A cycle would make walks up the parent chain, such as IsAncestorOf, run forever.
  if (child.get() == this || (child->asComponent() && child->asComponent()->IsAncestorOf(this))) {
    LogError("UI: an object cannot hold itself");
    return nullptr;
  }
  Object* raw = child.get();
  InsertSorted(std::move(child), index);
  OnChildrenChanged();
  return raw;
}

Object* Component::AddChild(Owned<Object> child) { return AddChildAt(std::move(child), numChildren()); }

Object* Component::AddChildAt(Object* child, int index) {
  if (!child) return nullptr;
  Component* old = child->parent();
  if (!old) {
    LogError("UI: '" + child->name() + "' is in no tree; add it by its Owned pointer");
    return nullptr;
  }
  if (child == this || (child->asComponent() && child->asComponent()->IsAncestorOf(this))) {
    LogError("UI: an object cannot hold itself");
    return nullptr;
  }
  int from = old->GetChildIndex(child);
  Owned<Object> moved = old->Detach(from);
  // The index refers to the list before the detach, so taking out an earlier sibling shifts the
  // target down. With A, B, C of equal order, moving A to index 2 becomes 1 and gives B, A, C: A
  // lands before C.
  if (old == this && from < index) --index;
  if (old != this) old->OnChildrenChanged();
  InsertSorted(std::move(moved), index);
  OnChildrenChanged();
  return child;
}

Object* Component::AddChild(Object* child) {
  // With three children, index 4 drops to 3 in AddChildAt and InsertSorted clamps it to 2 at most,
  // the top among equal sorting orders.
  if (child && child->parent() == this) return AddChildAt(child, numChildren() + 1);
  return AddChildAt(child, numChildren());
}

void Component::SetChildIndex(Object* child, int index) {
  if (!child || child->parent() != this) return;
  int from = GetChildIndex(child);
  Owned<Object> moved = Detach(from);
  // Here the index is the final place, counted after the detach: with A, B, C of equal order,
  // moving A to 2 gives B, C, A.
  InsertSorted(std::move(moved), std::clamp(index, 0, numChildren()));
  OnChildrenChanged();
}

Owned<Object> Component::RemoveChild(Object* child, bool dispose) {
  int index = child ? GetChildIndex(child) : -1;
  if (index < 0) return nullptr;
  return RemoveChildAt(index, dispose);
}

Owned<Object> Component::RemoveChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return nullptr;
  Owned<Object> c = Detach(index);
  // The hook runs with the child out of the list but still alive; disposal comes after it.
  OnChildrenChanged();
  if (dispose) {
    c.reset();  // the deleter disposes
    return nullptr;
  }
  return c;
}

void Component::RemoveChildren(int begin, int end) {
  if (end < 0 || end > numChildren()) end = numChildren();
  begin = std::max(0, begin);
  // Goes backwards so that a removal does not shift the indices still to come. OnChildrenChanged
  // runs once for each removed child.
  for (int i = end - 1; i >= begin; --i) RemoveChildAt(i, true);
}

Controller* Component::GetControllerAt(int index) const {
  if (index < 0 || index >= numControllers()) return nullptr;
  return controllers_[index].get();
}

Controller* Component::FindController(const std::string& name) const {
  for (const auto& c : controllers_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Controller* Component::GetController(const std::string& name) const {
  Controller* c = FindController(name);
  if (!c) LogWarning("UI: no controller '" + name + "' in '" + this->name() + "'");
  return c;
}

Controller* Component::AddController(const std::string& name, const std::vector<std::string>& pages) {
  auto c = std::make_unique<Controller>(this, name);
  for (const auto& p : pages) c->AddPage(p);
  // The pages must exist before one can be selected, and an empty list selects nothing here.
  if (!pages.empty()) ObjectAccess::SetSelectedSilently(c.get(), 0);
  controllers_.push_back(std::move(c));
  return controllers_.back().get();
}

Transition* Component::GetTransitionAt(int index) const {
  if (index < 0 || index >= numTransitions()) return nullptr;
  return transitions_[index].get();
}

Transition* Component::FindTransition(const std::string& name) const {
  for (const auto& t : transitions_)
    if (t->name() == name) return t.get();
  return nullptr;
}

Transition* Component::GetTransition(const std::string& name) const {
  Transition* t = FindTransition(name);
  if (!t) LogWarning("UI: no transition '" + name + "' in '" + this->name() + "'");
  return t;
}

Transition* Component::AddTransition(const std::string& name, std::vector<TransitionItem> items) {
  transitions_.push_back(std::make_unique<Transition>(this, name, std::move(items)));
  return transitions_.back().get();
}

std::string Component::text() const {
  if (Object* t = FindChild("title")) return t->text();
  return {};
}

void Component::SetText(const std::string& t) {
  if (Object* o = FindChild("title")) o->SetText(t);
}

std::string Component::icon() const {
  if (Object* t = FindChild("icon")) return t->icon();
  return {};
}

void Component::SetIcon(const std::string& url) {
  if (Object* o = FindChild("icon")) o->SetIcon(url);
}

namespace {
// A key names a page by name or by decimal index: page 1 called "down" matches both "down" and
// "1". With no page selected nothing matches.
bool PageMatches(const Controller* c, const std::string& key) {
  int i = c->selectedIndex();
  if (i < 0) return false;
  return key == c->PageName(i) || key == std::to_string(i);
}
void ApplyColor(Object* o, const ColorValue& color) {
  if (auto* g = o->asGraph()) g->SetFillColor(color);
  else if (auto* im = o->asImage()) im->SetColor(color);
  else if (auto* t = o->asTextField()) t->SetColor(color);
  else if (auto* l = o->asLoader()) l->SetColor(color);
}
void ApplyValues(Object* o, const GearValues& page, const GearValues& def) {
  auto pick = [](const auto& a, const auto& b) { return a ? a : b; };
  auto x = pick(page.x, def.x), y = pick(page.y, def.y);
  // Position is set as a pair, so a missing half is filled with the current value; size works the
  // same way. A property with neither a page value nor a default is left alone.
  if (x || y) o->SetXY(x ? *x : o->x(), y ? *y : o->y());
  auto w = pick(page.width, def.width), h = pick(page.height, def.height);
  if (w || h) o->SetSize(w ? *w : o->width(), h ? *h : o->height());
  if (auto a = pick(page.alpha, def.alpha)) o->SetAlpha(*a);
  if (auto s = pick(page.scale, def.scale)) o->SetScale(*s);
  if (auto c = pick(page.color, def.color)) ApplyColor(o, *c);
  if (auto t = pick(page.text, def.text)) o->SetText(*t);
  if (auto i = pick(page.icon, def.icon)) o->SetIcon(*i);
}
// Only the properties this entry sets on some page are reset to defaults.
GearValues Mask(const GearValues& def, const GearEntry& e) {
  // If an entry sets x on page "down" only, the mask holds just def.x: on page "up" x returns to
  // its default, while y is not touched.
  GearValues m;
  for (const auto& [key, v] : e.pages) {
    if (v.x) m.x = def.x;
    if (v.y) m.y = def.y;
    if (v.width) m.width = def.width;
    if (v.height) m.height = def.height;
    if (v.alpha) m.alpha = def.alpha;
    if (v.scale) m.scale = def.scale;
    if (v.color) m.color = def.color;
    if (v.text) m.text = def.text;
    if (v.icon) m.icon = def.icon;
  }
  return m;
}
}  // namespace

void Component::ApplyController(Controller* c) {
  for (auto& child : children_) {
    GearSet* g = ObjectAccess::Gears(child.get());
    if (!g) continue;
    bool touched = false;
    for (const auto& e : g->entries) {
      if (e.controller != c->name()) continue;
      touched = true;
      if (e.pages.empty()) continue;
      const GearValues* page = nullptr;
      // If both the name and the index of the current page are listed, the last match in iteration
      // order wins. Without a match the masked defaults apply.
      for (const auto& [key, v] : e.pages)
        if (PageMatches(c, key)) page = &v;
      GearValues none;
      ApplyValues(child.get(), page ? *page : none, Mask(g->defaults, e));
    }
    if (!touched) continue;
    // Visibility looks at all show entries of the child, not only those of c, because another
    // controller may still hide it. Pages within an entry are alternatives, while entries must all
    // agree. An entry whose controller is not found is ignored, and one with no show pages hides
    // the child.
    bool shown = true;
    for (const auto& e : g->entries) {
      if (!e.hasShow) continue;
      Controller* ec = FindController(e.controller);
      if (!ec) continue;
      bool any = false;
      for (const auto& p : e.showPages) any = any || PageMatches(ec, p);
      shown = shown && any;
    }
    ObjectAccess::SetGearShown(child.get(), shown);
  }
}

void Component::ApplyAllControllers() {
  // When two controllers set the same property of a child, the later one in the list has the last
  // word.
  for (auto& c : controllers_) ApplyController(c.get());
}

}  // namespace gui
