/*
 * Creates the single UI root at screen size and manages what lies on it: windows, a dimming layer
 * for modal ones, a popup layer and a top layer. High sorting orders hold the last two above
 * ordinary children. Child order is also the stacking order, so window searches and hit tests run
 * from the last child back. The dimming layer moves only when UpdateModalLayer is called.
 */
#include "platform/ui/root.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/ui/internal.h"
#include "platform/ui/window.h"

namespace gui {
namespace {
constexpr int kPopupOrder = 1000000;
constexpr int kTopOrder = 1000001;
constexpr float kDefaultWidth = 720, kDefaultHeight = 1280;

Size ScreenSize() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  // Without a usable screen size the default keeps the root from having an empty area.
  if (w <= 0 || h <= 0) return {kDefaultWidth, kDefaultHeight};
  return {static_cast<float>(w), static_cast<float>(h)};
}
}  // namespace

Root* Root::Instance() {
  auto& s = State();
  // The pointer is set only after the constructor returns, so nothing run by the constructor may
  // call Instance.
  if (!s.root) s.root.reset(new Root());
  return s.root.get();
}

Root::Root() {
  SetName("root");
  SetSelfWork(false);  // the root has no hook of its own
  Size s = ScreenSize();
  SetSize(s.width, s.height);

  auto modal = MakeObject<Graph>();
  modal->SetName("modalLayer");
  // Black at 179 of 255, about 70 percent opaque.
  modal->DrawRect(s.width, s.height, Rgba{0, 0, 0, 179});
  modal->SetVisible(false);
  modal->AddRelation(this, RelationType::Size);
  modalLayer_ = AddChild(std::move(modal));

  auto popup = MakeObject<Component>();
  popup->SetName("popupLayer");
  popup->SetSize(s.width, s.height);
  popup->SetSortingOrder(kPopupOrder);
  popup->AddRelation(this, RelationType::Size);
  popupLayer_ = AddChild(std::move(popup));

  auto top = MakeObject<Component>();
  top->SetName("topLayer");
  top->SetSize(s.width, s.height);
  top->SetSortingOrder(kTopOrder);
  top->AddRelation(this, RelationType::Size);
  topLayer_ = AddChild(std::move(top));
}

void Root::SyncScreenSize() {
  Size s = ScreenSize();
  SetSize(s.width, s.height);
}

float Root::safeAreaTop() const {
  engine::Rect safe = engine::Screen::safeArea();
  int sh = engine::Screen::height();
  if (safe.height <= 0 || sh <= 0) return 0;
  // Converts screen pixels to root units: an inset of 50 on a screen 2000 high is 25 when the root
  // is 1000 high.
  return std::max(0.0f, safe.y) * height() / static_cast<float>(sh);
}

void Root::SetModalLayerColor(Rgba color) { modalLayer_->SetFillColor(color); }

bool Root::HasAnyWindow() const { return TopWindow() != nullptr; }

Window* Root::TopWindow() const {
  for (int i = numChildren() - 1; i >= 0; --i)
    if (auto* w = dynamic_cast<Window*>(GetChildAt(i)))
      if (WindowAccess::Showing(w)) return w;
  return nullptr;
}

bool Root::HasAnyModalWindow() const {
  for (int i = 0; i < numChildren(); ++i)
    if (auto* w = dynamic_cast<Window*>(GetChildAt(i)))
      if (WindowAccess::Showing(w) && w->modal()) return true;
  return false;
}

void Root::UpdateModalLayer() {
  Window* top = nullptr;
  for (int i = numChildren() - 1; i >= 0 && !top; --i)
    if (auto* w = dynamic_cast<Window*>(GetChildAt(i)))
      if (WindowAccess::Showing(w) && w->modal()) top = w;
  if (!top) {
    modalLayer_->SetVisible(false);
    return;
  }
  modalLayer_->SetSize(width(), height());
  modalLayer_->SetXY(0, 0);
  int wi = GetChildIndex(top);
  int mi = GetChildIndex(modalLayer_);
  // Puts the layer directly under the window. Taking it out from below shifts the window down by
  // one, hence wi - 1: with the layer at 0 and the window at 2, the target is 1. From above
  // nothing shifts, so the window's own index is right.
  SetChildIndex(modalLayer_, mi < wi ? wi - 1 : wi);
  modalLayer_->SetVisible(true);
}

void Root::ShowPopup(Owned<Object> popup) {
  if (popup) popupLayer_->AddChild(std::move(popup));
}

void Root::ShowPopup(Object* popupInTree) {
  if (popupInTree) popupLayer_->AddChild(popupInTree);
}

// Null clears every popup; an object that is not directly on the popup layer is left alone.
void Root::HidePopup(Object* popup) {
  if (popup) {
    if (popup->parent() == popupLayer_) popupLayer_->RemoveChild(popup, true);
    return;
  }
  popupLayer_->RemoveChildren();
}

bool Root::HasAnyPopup() const { return popupLayer_->numChildren() > 0; }

namespace {
// Topmost-first search carrying the parent's transform and clip down.
Object* HitIn(Object* o, Vec2 p, const Affine& parentWorld, const std::optional<Rect>& clip) {
  // A hidden or untouchable object takes its whole subtree out of the search.
  if (!o->IsShown() || !o->touchable()) return nullptr;
  Affine world = parentWorld * ObjectAccess::LocalTransform(o);
  Vec2 l = world.Inverse().Apply(p);
  // The far edges are excluded, so of two objects side by side only one claims the shared edge.
  bool inBox = l.x >= 0 && l.y >= 0 && l.x < o->width() && l.y < o->height();
  bool inClip = !clip || clip->Contains(p);
  if (auto* c = o->asComponent()) {
    std::optional<Rect> childClip = clip;
    if (ObjectAccess::ClipsChildren(o)) {
      if (!inBox) return nullptr;
      Vec2 a = world.Apply({0, 0}), b = world.Apply({o->width(), o->height()});
      // Taking minimum and absolute values keeps the rectangle valid when a negative scale swaps
      // the corners.
      Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
      // Nested clips are intersected, so a child can only narrow the area it inherits.
      childClip = clip ? clip->Intersect(r) : r;
    }
    Vec2 off = ObjectAccess::ChildOffset(o);
    Affine childBase = world * Affine::Translate(off.x, off.y);
    // Children come before the component's own box, and without clipping they can be hit even
    // where they stick out of it.
    for (int i = c->numChildren() - 1; i >= 0; --i)
      if (Object* hit = HitIn(c->GetChildAt(i), p, childBase, childClip)) return hit;
    if (ObjectAccess::HitsOwnBox(o) && inBox && inClip) return o;
    return nullptr;
  }
  return inBox && inClip ? o : nullptr;
}
}  // namespace

// The root itself is never returned; null means that no child was hit. Children start from an
// identity transform, so the point is in root coordinates.
Object* Root::HitTest(Vec2 p) const {
  if (p.x < 0 || p.y < 0 || p.x >= width() || p.y >= height()) return nullptr;
  Root* self = const_cast<Root*>(this);
  for (int i = numChildren() - 1; i >= 0; --i)
    if (Object* hit = HitIn(self->GetChildAt(i), p, Affine{}, std::nullopt)) return hit;
  return nullptr;
}

}  // namespace gui
