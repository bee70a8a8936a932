#include "platform/ui/damage.h"

#include "platform/ui/internal.h"

namespace gui::damage {
namespace {
// Areas beyond this many fold into their bounding box: past that point the
// bookkeeping costs more than the pixels it saves.
constexpr size_t kMaxAreas = 16;
// Changed objects beyond this many (or nobody drawing, as in a headless
// run) turn into one full redraw instead of a growing list.
constexpr size_t kMaxMarked = 4096;

struct PendingState {
  bool any = false;
  bool all = false;
  std::vector<Rect> areas;
  std::vector<Ref<Object>> marked;
};

PendingState& Current() {
  static PendingState* s = new PendingState();
  return *s;
}

void AddArea(const Rect& r) {
  if (r.Empty()) return;
  PendingState& s = Current();
  s.any = true;
  if (s.all) return;
  for (Rect& a : s.areas)
    if (a.Overlaps(r)) {
      a = a.Union(r);
      return;
    }
  s.areas.push_back(r);
  if (s.areas.size() > kMaxAreas) {
    Rect box = s.areas.front();
    for (const Rect& a : s.areas) box = box.Union(a);
    s.areas.assign(1, box);
  }
}
}  // namespace

void Mark(Object* o) {
  if (!o || o->IsDisposed()) return;
  if (o->kind() == ObjectKind::Root) {
    MarkAll();
    return;
  }
  PendingState& s = Current();
  s.any = true;
  if (s.all) return;  // everything is redrawn anyway
  AddArea(ObjectAccess::Extent(o));
  if (ObjectAccess::DamageMarked(o)) return;
  if (s.marked.size() >= kMaxMarked) {
    MarkAll();
    return;
  }
  ObjectAccess::SetDamageMarked(o, true);
  s.marked.push_back(o->handle());
}

void Uncover(const Object* o) {
  if (o) AddArea(ObjectAccess::Extent(o));
}

void MarkAll() {
  PendingState& s = Current();
  s.any = true;
  s.all = true;
  s.areas.clear();
  for (auto& r : s.marked)
    if (Object* o = r.get()) ObjectAccess::SetDamageMarked(o, false);
  s.marked.clear();
}

bool Pending() { return Current().any; }

Changes Take() {
  PendingState& s = Current();
  Changes out;
  out.all = s.all;
  out.areas = std::move(s.areas);
  out.marked = std::move(s.marked);
  s = PendingState{};
  for (auto& r : out.marked)
    if (Object* o = r.get()) ObjectAccess::SetDamageMarked(o, false);
  std::erase_if(out.marked, [](const Ref<Object>& r) { return !r; });
  return out;
}

Rect Extent(const Object* o) { return o ? ObjectAccess::Extent(o) : Rect{}; }

void SetExtent(Object* o, const Rect& r) {
  if (o) ObjectAccess::SetExtent(o, r);
}

}  // namespace gui::damage
