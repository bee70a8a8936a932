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
  if (!o->IsShown()) return;
  if (auto* c = o->asComponent()) {
    for (int i = c->numChildren() - 1; i >= 0; --i) Collect(c->GetChildAt(i), name, out);
  }
  if (o->name() == name) out.push_back(o);
}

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
  std::string p = pathOrName;
  while (!p.empty() && (p.front() == '/' || p.front() == '.')) p.erase(p.begin());
  if (p.empty()) return root;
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

bool Click(const std::string& pathOrName, std::string* error) {
  Object* o = Find(pathOrName);
  if (!o) {
    SetError(error, "no object '" + pathOrName + "'");
    return false;
  }
  if (!o->IsShownInHierarchy()) {
    SetError(error, "'" + pathOrName + "' is hidden");
    return false;
  }
  Vec2 c = o->LocalToRoot({o->width() / 2, o->height() / 2});
  Root* root = Root::Instance();
  if (c.x < 0 || c.y < 0 || c.x >= root->width() || c.y >= root->height()) {
    SetError(error, fmt::format("'{}' is off screen (centre {},{})", pathOrName, c.x, c.y));
    return false;
  }
  Object* hit = root->HitTest(c);
  auto* comp = o->asComponent();
  bool reaches = hit && (hit == o || (comp && comp->IsAncestorOf(hit)));
  if (!reaches) {
    SetError(error, hit ? "'" + pathOrName + "' is covered by '" + PathOf(hit) + "'"
                        : "'" + pathOrName + "' does not take clicks at its centre");
    return false;
  }
  Input::PointerDown(c.x, c.y);
  Input::PointerUp(c.x, c.y);
  Input::Flush();
  return true;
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
  in->SetText("");
  in->TypeText(text);
  return true;
}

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
  if (!o) return "no object '" + path + "'\n";
  std::ostringstream out;
  Dump(o, 0, shownOnly, out);
  return out.str();
}

}  // namespace gui::TestDriver
