/*
 * Implements the geometry, visual state, relations, transforms and disposal that UI objects share.
 * Setters such as SetXY and SetSize skip unchanged values, mark the object for redrawing and then
 * inform the parent or the objects that follow this one. Coordinate queries climb the parent chain
 * on each call, so no cached matrix has to be kept up to date. Dispose ends an object's life for
 * the game, while the graveyard keeps its memory a little longer.
 */
#include "platform/ui/object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/damage.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/internal.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

namespace gui {

void LogWarning(const std::string& text) { engine::Log::Warning(std::string_view(text)); }
void LogError(const std::string& text) { engine::Log::Error(std::string_view(text)); }

// Runs when an Owned<> pointer lets go. Dispose does not bury an object without a parent, so that
// happens here. During shutdown the object is deleted at once, without Dispose or its hooks.
void Disposer::operator()(Object* obj) const {
  if (!obj) return;
  if (State().shuttingDown) {
    std::unique_ptr<Object> doomed(obj);
    return;
  }
  obj->Dispose();
  Bury(obj);
}

void Bury(Object* obj) {
  if (State().shuttingDown) {
    std::unique_ptr<Object> doomed(obj);
    return;
  }
  State().graveyard.emplace_back(obj);
}

Object::Object() : alive_(std::make_shared<int>(0)) { ++State().liveObjects; }

Object::~Object() {
  // liveObjects drops once per object: in Dispose, or here for one that never went through it,
  // such as the root or an object deleted at shutdown.
  if (!disposed_) {
    --State().liveObjects;
    UnlinkRelations();
  }
}

void Object::Changed() { damage::Mark(this); }

void Object::SetSelfWork(bool on) {
  if (on == selfWork_) return;
  selfWork_ = on;
  AddWork(on ? 1 : -1);
}

// Adds delta to this object and every ancestor, so a clip that starts playing raises each count up
// to the top by 1 and lowers it again when it stops.
void Object::AddWork(int delta) {
  if (delta == 0) return;
  for (Object* o = this; o; o = o->parent_) o->work_ += delta;
}

int Object::WorkSeenByParent() const { return work_; }

// Only centre relations react to a move; the size relations ignore it. A child centred on its
// parent works out the same local position as before, so its own SetXY returns early.
void Object::SetXY(float nx, float ny) {
  if (nx == x_ && ny == y_) return;
  x_ = nx;
  y_ = ny;
  Changed();
  OnPositionChanged();
  // Objects centred on this one follow it.
  for (auto& d : dependents_)
    if (Object* o = d.get())
      for (auto& r : o->relations_)
        if (r.target.get() == this &&
            (r.type == RelationType::Center || r.type == RelationType::CenterX || r.type == RelationType::CenterY))
          o->ApplyCenter(this, r.type);
}

void Object::SetSize(float w, float h) {
  w = std::max(0.0f, w);
  h = std::max(0.0f, h);
  if (w == width_ && h == height_) return;
  // The deltas must be taken before the new size is stored, because followers grow by the
  // difference, not to the target's size.
  float dw = w - width_, dh = h - height_;
  width_ = w;
  height_ = h;
  Changed();
  NotifySizeChanged(dw, dh);
}

// The object's own hook runs first, then the parent's layout, then the followers. The flag stops
// two objects that follow each other from recursing without end; a nested change still reaches the
// first two steps.
void Object::NotifySizeChanged(float dw, float dh) {
  OnSizeChanged();
  if (parent_) parent_->OnChildLayoutChanged();
  if (inRelationUpdate_) return;
  inRelationUpdate_ = true;
  // Walks a copy, since a follower's reaction may add to dependents_. Expired handles are dropped
  // once the walk is done.
  auto deps = dependents_;
  for (auto& d : deps)
    if (Object* o = d.get()) o->OnTargetChanged(this, dw, dh);
  std::erase_if(dependents_, [](const Ref<Object>& r) { return !r; });
  inRelationUpdate_ = false;
}

void Object::OnTargetChanged(Object* target, float dw, float dh) {
  for (size_t i = 0; i < relations_.size(); ++i) {
    // Copied and indexed rather than held by reference, because SetSize runs hooks that may change
    // relations_. With a target going from 100 to 120 wide, a follower 50 wide becomes 70.
    const RelationLink r = relations_[i];
    if (r.target.get() != target) continue;
    switch (r.type) {
      case RelationType::Width: SetSize(width_ + dw, height_); break;
      case RelationType::Height: SetSize(width_, height_ + dh); break;
      case RelationType::Size: SetSize(width_ + dw, height_ + dh); break;
      default: ApplyCenter(target, r.type); break;
    }
  }
}

void Object::ApplyCenter(Object* target, RelationType type) {
  // The target's centre in this object's parent coordinates.
  Vec2 c;
  if (target == parent_) {
    c = {target->width_ / 2, target->height_ / 2};
  } else if (parent_ && target->parent_ == parent_) {
    Rect b = target->Bounds();
    c = {b.x + b.width / 2, b.y + b.height / 2};
  } else {
    Vec2 rootC = target->LocalToRoot({target->width_ / 2, target->height_ / 2});
    // RootToLocal gives a point in the parent's box, but a child's position has ChildOffset added
    // on top, so it is taken off here. In a list scrolled down by 30 the offset is -30, which adds
    // 30.
    c = parent_ ? parent_->RootToLocal(rootC) - parent_->ChildOffset() : rootC;
  }
  Vec2 tl = TopLeft();
  // Starting from the current top-left leaves the other axis in place, apart from rounding, for
  // CenterX and CenterY.
  float nx = tl.x, ny = tl.y;
  if (type != RelationType::CenterY) nx = c.x - width_ / 2;
  if (type != RelationType::CenterX) ny = c.y - height_ / 2;
  // With the pivot as anchor, x and y name the pivot point. In a parent 200 wide, an object 50
  // wide gets a left edge of 75; with pivotX_ 0.5 its x becomes 100.
  if (pivotAsAnchor_) {
    nx += pivotX_ * width_;
    ny += pivotY_ * height_;
  }
  SetXY(std::round(nx), std::round(ny));
}

// Keeps the laid-out box where it is and rewrites x and y to suit the new anchor: a box at 10, 40
// wide, with an anchored pivot of 0.5 gets x 30. The fields are set directly, so no position hook
// runs.
void Object::SetPivot(float px, float py, bool asAnchor) {
  Vec2 tl = TopLeft();
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
  Changed();
  if (asAnchor) {
    x_ = tl.x + px * width_;
    y_ = tl.y + py * height_;
  } else {
    x_ = tl.x;
    y_ = tl.y;
  }
}

void Object::SetScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  Changed();
}

void Object::SetRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  Changed();
}

Vec2 Object::TopLeft() const {
  if (!pivotAsAnchor_) return {x_, y_};
  return {x_ - pivotX_ * width_, y_ - pivotY_ * height_};
}

Rect Object::Bounds() const {
  Vec2 tl = TopLeft();
  return {tl.x, tl.y, width_, height_};
}

void Object::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  if (a == alpha_) return;
  alpha_ = a;
  Changed();
}

void Object::SetGrayed(bool g) {
  if (g == grayed_) return;
  grayed_ = g;
  Changed();
}

void Object::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
  if (parent_) parent_->OnChildLayoutChanged();
}

// Kept apart from visible_, so a controller page never overwrites what SetVisible chose; IsShown
// needs both.
void ObjectAccess::SetGearShown(Object* o, bool shown) {
  if (o->gearShown_ == shown) return;
  o->gearShown_ = shown;
  o->Changed();
  if (o->parent_) o->parent_->OnChildLayoutChanged();
}

void Object::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  if (parent_) parent_->AddChild(this);  // re-sorts
}

// A tree that does not end in a Root counts as not shown, and a hidden Root hides everything below
// it.
bool Object::IsShownInHierarchy() const {
  const Object* o = this;
  while (o) {
    if (!o->IsShown()) return false;
    if (o->kind() == ObjectKind::Root) return true;
    o = o->parent_;
  }
  return false;
}

// Looks at attachment alone: a hidden object can still be on stage.
bool Object::onStage() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->kind() == ObjectKind::Root && !disposed_;
}

// The rightmost factor acts on a point first: press scale, then scale and rotation around the
// pivot, then the move into the parent. The press scale works around the centre whatever the
// pivot, so a box 100 wide at 0.9 spans 5 to 95.
Affine Object::LocalTransform() const {
  Vec2 tl = TopLeft();
  float pw = pivotX_ * width_, ph = pivotY_ * height_;
  Affine m = Affine::Translate(tl.x + pw, tl.y + ph);
  if (rotation_ != 0) m = m * Affine::Rotate(rotation_);
  if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine::Scale(scaleX_, scaleY_);
  m = m * Affine::Translate(-pw, -ph);
  if (pressScale_ != 1) {
    float cx = width_ / 2, cy = height_ / 2;
    m = m * Affine::Translate(cx, cy) * Affine::Scale(pressScale_, pressScale_) * Affine::Translate(-cx, -cy);
  }
  return m;
}

Affine Object::WorldTransform() const {
  Affine m = LocalTransform();
  for (const Component* p = parent_; p; p = p->parent_) {
    // The offset sits between child and ancestor, so a list's own scale applies to its scroll too.
    // A row at y 100 in a list scrolled by 30 appears at 70 in the list's box.
    Vec2 off = p->ChildOffset();
    m = p->LocalTransform() * Affine::Translate(off.x, off.y) * m;
  }
  return m;
}

float Object::WorldAlpha() const {
  float a = alpha_;
  for (const Component* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

Vec2 Object::WorldScale() const {
  Vec2 s{scaleX_ * pressScale_, scaleY_ * pressScale_};
  for (const Component* p = parent_; p; p = p->parent_) {
    s.x *= p->scaleX_ * p->pressScale_;
    s.y *= p->scaleY_ * p->pressScale_;
  }
  return s;
}

float Object::WorldRotation() const {
  float r = rotation_;
  for (const Component* p = parent_; p; p = p->parent_) r += p->rotation_;
  return r;
}

// Starts at the parent, so an object's own clipping does not limit itself. Nested clipping
// ancestors narrow the result to their common area.
std::optional<Rect> Object::ClipRect() const {
  std::optional<Rect> clip;
  for (const Component* p = parent_; p; p = p->parent_) {
    if (!p->ClipsChildren()) continue;
    const Rect r = p->WorldTransform().MapRect({0, 0, p->width_, p->height_});
    clip = clip ? clip->Intersect(r) : r;
  }
  return clip;
}

Vec2 Object::LocalToRoot(Vec2 p) const { return WorldTransform().Apply(p); }
Vec2 Object::RootToLocal(Vec2 p) const { return WorldTransform().Inverse().Apply(p); }

Vec2 Object::TransformPoint(Vec2 p, const Object* target) const {
  Vec2 r = LocalToRoot(p);
  return target ? target->RootToLocal(r) : r;
}

bool Object::HitTestPoint(Vec2 rootPoint) const {
  Vec2 l = RootToLocal(rootPoint);
  // The right and bottom edges are outside, so two boxes side by side never both claim the shared
  // edge.
  if (l.x < 0 || l.y < 0 || l.x >= width_ || l.y >= height_) return false;
  if (auto clip = ClipRect()) return clip->Contains(rootPoint);
  return true;
}

void Object::AddRelation(Object* target, RelationType type) {
  if (!target || target == this) return;
  for (auto& r : relations_)
    if (r.target.get() == target && r.type == type) return;
  relations_.push_back({target->handle(), type});
  // A follower is listed once however many relations it has to the target. OnTargetChanged already
  // goes through all of them, so a second entry would apply each size delta twice.
  bool known = false;
  for (auto& d : target->dependents_) known = known || d.get() == this;
  if (!known) target->dependents_.push_back(handle());
}

// Also drops links whose target is gone. The target's dependents_ entry stays; without a matching
// link it has no effect, and a later AddRelation finds it again.
void Object::RemoveRelation(Object* target, RelationType type) {
  std::erase_if(relations_, [&](const RelationLink& r) { return !r.target || (r.target.get() == target && r.type == type); });
}

void Object::ClearRelations() { relations_.clear(); }

void Object::UnlinkRelations() {
  relations_.clear();
  dependents_.clear();
}

void Object::Center(bool restraint) {
  Object* target = parent_ ? static_cast<Object*>(parent_) : Root::Instance();
  ApplyCenter(target, RelationType::Center);
  if (restraint) AddRelation(target, RelationType::Center);
}

// The size has to be set first, because the relation only passes on later differences: a root
// growing from 1280 to 1920 adds 640 here.
void Object::MakeFullScreen() {
  Root* root = Root::Instance();
  SetSize(root->width(), root->height());
  AddRelation(root, RelationType::Size);
}

Owned<Object> Object::RemoveFromParent() {
  if (!parent_) return nullptr;
  return parent_->RemoveChild(this, false);
}

void Object::Dispose() {
  if (disposed_ || kind() == ObjectKind::Root) return;
  if (auto* w = asWindow()) WindowAccess::BeforeDispose(w);
  // The hook runs while children, listeners and handles still work. Setting disposed_ right after
  // it makes a repeated Dispose return at once.
  OnDispose();
  disposed_ = true;
  --State().liveObjects;
  if (auto* c = asComponent()) {
    for (auto& t : c->transitions_) t->Stop(false, false);
    // The children see a disposed parent and do not detach themselves, so children_ is not changed
    // during this loop. Their memory stays with this object.
    for (auto& ch : c->children_) ch->Dispose();
  }
  onClick_.Clear();
  onTouchBegin_.Clear();
  onTouchMove_.Clear();
  onTouchEnd_.Clear();
  UnlinkRelations();
  data_.reset();
  // Empties every handle and lifetime pointer to this object, including those held by other
  // objects' relations.
  alive_.reset();
  // Inside a live parent, the object takes itself out of the child list and goes to the graveyard.
  // Without a parent, whoever owns the memory must release it, as Disposer does.
  if (parent_ && !parent_->disposed_) {
    Component* p = parent_;
    int index = p->GetChildIndex(this);
    if (index >= 0) {
      Owned<Object> self = p->Detach(index);
      Bury(self.release());
    }
  } else if (!parent_) {
    if (auto* w = asWindow()) WindowAccess::ReleaseFromRegistry(w);
  }
}

// The two casts of the per-frame walk go by kind: a Loader and every kind
// from Component on are Component subclasses (a loader holds the component
// its URL names as a child), and a MovieClip is only ever a MovieClip.
Component* Object::asComponent() {
  // A new Component subclass with its own kind must be listed here. Otherwise it yields null, and
  // Dispose would skip its transitions and children.
  switch (kind()) {
    case ObjectKind::Loader:
    case ObjectKind::Component:
    case ObjectKind::Button:
    case ObjectKind::ProgressBar:
    case ObjectKind::List:
    case ObjectKind::Window:
    case ObjectKind::Root:
      return static_cast<Component*>(this);
    default:
      return nullptr;
  }
}
// These casts follow the real class rather than kind(), so a subclass also answers to its base.
Button* Object::asButton() { return dynamic_cast<Button*>(this); }
TextField* Object::asTextField() { return dynamic_cast<TextField*>(this); }
TextInput* Object::asTextInput() { return dynamic_cast<TextInput*>(this); }
Graph* Object::asGraph() { return dynamic_cast<Graph*>(this); }
Image* Object::asImage() { return dynamic_cast<Image*>(this); }
Loader* Object::asLoader() { return dynamic_cast<Loader*>(this); }
ProgressBar* Object::asProgressBar() { return dynamic_cast<ProgressBar*>(this); }
List* Object::asList() { return dynamic_cast<List*>(this); }
MovieClip* Object::asMovieClip() {
  return kind() == ObjectKind::MovieClip ? static_cast<MovieClip*>(this) : nullptr;
}
Window* Object::asWindow() { return dynamic_cast<Window*>(this); }

}  // namespace gui
