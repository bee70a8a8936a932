#pragma once
// Toolkit internals shared by its sources; not for game code.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/object.h"
#include "platform/ui/package.h"
#include "platform/ui/window.h"

namespace gui {

class Root;
class List;
class MovieClip;
class ProgressBar;

// Values a child takes on a page (or its built value, as the default).
struct GearValues {
  std::optional<float> x, y, width, height, alpha, scale;
  std::optional<ColorValue> color;
  std::optional<std::string> text, icon;
};
struct GearEntry {
  std::string controller;
  bool hasShow = false;
  std::vector<std::string> showPages;           // names or indices
  std::map<std::string, GearValues> pages;      // key: name or index
};
struct GearSet {
  std::vector<GearEntry> entries;
  GearValues defaults;
};

// Reaches into objects for the toolkit's own machinery.
class ObjectAccess {
 public:
  static void SetResourceURL(Object* o, const std::string& url) { o->resourceURL_ = url; }
  static GearSet* Gears(Object* o) { return o->gears_.get(); }
  static void SetGears(Object* o, std::unique_ptr<GearSet> g) { o->gears_ = std::move(g); }
  static void SetGearShown(Object* o, bool shown);
  static void SetPressScale(Object* o, float s) {
    if (o->pressScale_ == s) return;
    o->pressScale_ = s;
    o->Changed();
  }
  static void Constructed(Component* c) { c->OnConstructed(); }
  static void Update(Component* c) { c->OnUpdate(); }
  // Per-frame work here or below (update hooks, playing clips).
  static int Work(const Object* o) { return o->work_; }
  static bool SelfWork(const Object* o) { return o->selfWork_; }
  static void SetSelfWork(Object* o, bool on) { o->SetSelfWork(on); }
  // Drawing bookkeeping (see damage.h).
  static Rect Extent(const Object* o) { return o->extent_; }
  static void SetExtent(Object* o, const Rect& r) { o->extent_ = r; }
  static bool DamageMarked(const Object* o) { return o->damageMarked_; }
  static void SetDamageMarked(Object* o, bool on) { o->damageMarked_ = on; }
  static bool HitsOwnBox(const Object* o) { return o->HitsOwnBox(); }
  static bool ClipsChildren(const Object* o) { return o->ClipsChildren(); }
  static Vec2 ChildOffset(const Object* o) { return o->ChildOffset(); }
  static Affine LocalTransform(const Object* o) { return o->LocalTransform(); }
  static void SetSelectedSilently(Controller* c, int index);
  static void CaptureBar(ProgressBar* p);
  static void AdvanceScroll(List* l, double dt);
  static void DragList(List* l, Vec2 delta);
  static std::vector<Owned<Object>>& Children(Component* c) { return c->children_; }
};

// Process-wide state of the toolkit.
struct UiState {
  std::unique_ptr<Root> root;
  std::vector<Owned<Window>> windows;                 // not on screen
  std::vector<std::unique_ptr<Object>> graveyard;     // freed at end of frame
  std::vector<engine::Ref<Transition>> playing;       // running transitions
  std::vector<Ref<List>> scrolling;                   // animated scrolls
  int liveObjects = 0;
  bool shuttingDown = false;
  ~UiState();
};
UiState& State();

// Moves a disposed object's memory to the end of the frame.
void Bury(Object* obj);

// Window plumbing used by Object::Dispose and Root.
class WindowAccess {
 public:
  static void BeforeDispose(Window* w);
  static void ReleaseFromRegistry(Window* w);
  static bool Showing(const Window* w) { return w->showing_; }
  static void UpdateModal();
};

// Transitions advanced each frame.
class TransitionRunner {
 public:
  static void Register(Transition* t);
  static void AdvanceAll();
  static void StartAutoPlay(Transition* t);
};

// The package builder.
namespace builder {
// Builds an item by URL, with factory (when given) instead of the binding.
Owned<Object> BuildURL(const std::string& url, const Package::Factory* factory);
}  // namespace builder

// Shared formatting of numbers for titles: integers without decimals,
// others with up to two.
std::string FormatNumber(double v);

void LogWarning(const std::string& text);
void LogError(const std::string& text);

}  // namespace gui
