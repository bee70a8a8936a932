#pragma once
// The base of every UI object: geometry, visual state, relations, events,
// and lifetime.
//
// Lifetime: an object belongs to its parent component (or a window, or the
// Owned<> pointer that holds it while it is in no tree). Dispose() takes
// effect at once for the game (it leaves the tree, its handle goes empty,
// its listeners, transitions and updates stop) but its memory is freed at the
// end of the frame, so a callback running in the same frame never touches
// freed memory. Dropping an Owned<> pointer disposes the same way.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/target.h"
#include "platform/ui/event.h"
#include "platform/ui/types.h"

namespace gui {

class Object;
class Component;
class Button;
class TextField;
class TextInput;
class Graph;
class Image;
class Loader;
class ProgressBar;
class List;
class MovieClip;
class Window;
struct GearSet;

// Deleter of Owned<>: disposes (memory goes at the end of the frame).
struct Disposer {
  void operator()(Object* obj) const;
};
template <typename T>
using Owned = std::unique_ptr<T, Disposer>;

// Builds a T owned the toolkit's way (no raw new in game code).
template <typename T, typename... A>
Owned<T> MakeObject(A&&... args) {
  return Owned<T>(std::make_unique<T>(std::forward<A>(args)...).release());
}

// Every object is a tween target: tween::Move(*obj, {x, y}, 0.3f) and the
// like (see platform/ui/tweens.h); its tweens stop when it is disposed.
class Object : public tween::TweenTarget {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual ObjectKind kind() const = 0;

  // --- identity
  const std::string& name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  // The package item this object was built from ("ui://pkg/item"), if any.
  const std::string& resourceURL() const { return resourceURL_; }
  Component* parent() const { return parent_; }
  const std::any& data() const { return data_; }
  std::any& data() { return data_; }
  void SetData(std::any d) { data_ = std::move(d); }

  // --- geometry (parent coordinates; x, y is the top-left corner unless the
  // pivot is used as the anchor, then it is the pivot point)
  float x() const { return x_; }
  float y() const { return y_; }
  Vec2 xy() const { return {x_, y_}; }
  void SetX(float v) { SetXY(v, y_); }
  void SetY(float v) { SetXY(x_, v); }
  void SetXY(float x, float y);
  void SetXY(Vec2 p) { SetXY(p.x, p.y); }
  float width() const { return width_; }
  float height() const { return height_; }
  Size size() const { return {width_, height_}; }
  void SetWidth(float w) { SetSize(w, height_); }
  void SetHeight(float h) { SetSize(width_, h); }
  virtual void SetSize(float w, float h);
  void SetSize(Size s) { SetSize(s.width, s.height); }
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }
  bool pivotAsAnchor() const { return pivotAsAnchor_; }
  // Pivot as a fraction of the size (0.5, 0.5 = centre). Scale and rotation
  // turn around it. With asAnchor the position names the pivot point; without,
  // the object keeps its top-left position.
  void SetPivot(float px, float py, bool asAnchor = false);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void SetScale(float sx, float sy);
  void SetScale(float s) { SetScale(s, s); }
  float rotation() const { return rotation_; }  // degrees, clockwise
  void SetRotation(float degrees);
  // The box in parent coordinates, as laid out (scale and rotation ignored).
  Rect Bounds() const;
  // Top-left corner in parent coordinates, whatever the anchor.
  Vec2 TopLeft() const;

  // --- visual state
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool visible() const { return visible_; }
  void SetVisible(bool v);
  // Touchable false: the object and its children let pointers through.
  bool touchable() const { return touchable_; }
  void SetTouchable(bool t) { touchable_ = t; }
  // Enabled false: it still catches pointers but fires no clicks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  // Grayed is visual only (the renderer desaturates).
  bool grayed() const { return grayed_; }
  void SetGrayed(bool g);
  // Z order among siblings: higher draws later; equal keep insertion order.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  // Shown: visible and not hidden by a controller page.
  bool IsShown() const { return visible_ && gearShown_ && !disposed_; }
  // Shown here and in every ancestor, and attached to the root.
  bool IsShownInHierarchy() const;
  bool onStage() const;

  // --- text and icon: texts, buttons and labels ("title" child), loaders
  // ("icon" child for components). Objects without either ignore them.
  virtual std::string text() const { return {}; }
  virtual void SetText(const std::string&) {}
  virtual std::string icon() const { return {}; }
  virtual void SetIcon(const std::string&) {}

  // --- coordinates
  // Local box (0,0)-(w,h) to root coordinates, with every ancestor's
  // position, pivot, scale, rotation and list scroll.
  Affine WorldTransform() const;
  float WorldAlpha() const;          // alpha multiplied down the tree
  Vec2 WorldScale() const;           // scale multiplied down the tree
  float WorldRotation() const;       // rotation summed down the tree
  // The clip rectangle in root coordinates from clipping ancestors (lists),
  // or nothing when unclipped.
  std::optional<Rect> ClipRect() const;
  Vec2 LocalToRoot(Vec2 p) const;
  Vec2 RootToLocal(Vec2 p) const;
  Vec2 LocalToGlobal(Vec2 p) const { return LocalToRoot(p); }
  Vec2 GlobalToLocal(Vec2 p) const { return RootToLocal(p); }
  // A local point of this object in target's local coordinates (target null:
  // the root).
  Vec2 TransformPoint(Vec2 p, const Object* target) const;
  // True when the root point lies in this object's box (and clip).
  bool HitTestPoint(Vec2 rootPoint) const;

  // --- relations: keep this object's size following a target's size changes
  // (by the same delta), or its centre on the target's centre. Target: the
  // parent, a sibling, or the root.
  void AddRelation(Object* target, RelationType type);
  void RemoveRelation(Object* target, RelationType type);
  void ClearRelations();
  // Centres in the parent (or the root when it has none); restraint keeps it
  // centred when the parent's size changes.
  void Center(bool restraint = false);
  // Size of the root, following its changes.
  void MakeFullScreen();

  // --- tree
  // Without disposing: the caller receives the object (dropping it disposes).
  [[nodiscard]] Owned<Object> RemoveFromParent();
  // Disposes now (see the top of this file). Calling it twice is harmless.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  Ref<Object> handle() { return Ref<Object>(this, alive_); }
  Ref<const Object> handle() const { return Ref<const Object>(this, alive_); }
  template <typename T>
  Ref<T> handleAs() { return Ref<T>(static_cast<T*>(this), alive_); }
  // Expires at Dispose.
  std::weak_ptr<void> lifetime() const { return alive_; }

  // --- tween target
  tween::Vec2 TweenPosition() const override { return {x_, y_}; }
  void SetTweenPosition(tween::Vec2 p) override { SetXY(p.x, p.y); }
  float TweenAlpha() const override { return alpha_; }
  void SetTweenAlpha(float a) override { SetAlpha(a); }
  tween::Vec2 TweenScale() const override { return {scaleX_, scaleY_}; }
  void SetTweenScale(tween::Vec2 s) override { SetScale(s.x, s.y); }
  std::weak_ptr<void> TweenLifetime() const override { return alive_; }
  const void* TweenKey() const override { return static_cast<const Object*>(this); }

  // --- events (bubbling from the object hit to its ancestors)
  EventListeners& onClick() { return onClick_; }
  EventListeners& onTouchBegin() { return onTouchBegin_; }
  EventListeners& onTouchMove() { return onTouchMove_; }
  EventListeners& onTouchEnd() { return onTouchEnd_; }

  // --- typed access (null when the object is not of that kind)
  Component* asComponent();
  Button* asButton();
  TextField* asTextField();  // texts and inputs
  TextInput* asTextInput();
  Graph* asGraph();
  Image* asImage();
  Loader* asLoader();
  ProgressBar* asProgressBar();
  List* asList();
  MovieClip* asMovieClip();
  Window* asWindow();

 protected:
  // Hooks for subclasses.
  virtual void OnSizeChanged() {}
  virtual void OnDispose() {}          // before children and listeners go
  virtual void OnPositionChanged() {}
  // A child changed its size or was shown or hidden (lists lay out again).
  virtual void OnChildLayoutChanged() {}
  // Whether this object can be the target of a pointer by its own box
  // (components: only when opaque).
  virtual bool HitsOwnBox() const { return true; }
  // Offset added to children's positions (lists: minus the scroll).
  virtual Vec2 ChildOffset() const { return {}; }
  // Clips its children to its own box.
  virtual bool ClipsChildren() const { return false; }
  Affine LocalTransform() const;
  // Something drawn changed: the next frame redraws this object's subtree.
  void Changed();

 private:
  friend class Component;
  friend class Root;
  friend class ObjectAccess;
  struct RelationLink {
    Ref<Object> target;
    RelationType type;
  };
  void NotifySizeChanged(float dw, float dh);
  void OnTargetChanged(Object* target, float dw, float dh);
  void ApplyCenter(Object* target, RelationType type);
  void UnlinkRelations();
  // Whether this object itself has per-frame work (an update hook, a
  // playing clip); ancestors count it, so the frame walk skips idle subtrees.
  void SetSelfWork(bool on);
  void AddWork(int delta);
  // The work a parent counts for this subtree.
  int WorkSeenByParent() const;

  std::string name_;
  std::string resourceURL_;
  Component* parent_ = nullptr;
  std::any data_;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true, touchable_ = true, enabled_ = true, grayed_ = false;
  bool gearShown_ = true;
  int sortingOrder_ = 0;
  float pressScale_ = 1;  // buttons shrink while pressed
  bool disposed_ = false;
  bool inRelationUpdate_ = false;
  std::vector<RelationLink> relations_;   // what this object follows
  std::vector<Ref<Object>> dependents_;   // who follows this object
  EventListeners onClick_, onTouchBegin_, onTouchMove_, onTouchEnd_;
  std::unique_ptr<GearSet> gears_;        // per-page settings, set by packages
  bool selfWork_ = false;
  bool damageMarked_ = false;
  Rect extent_;                           // root-space box last drawn (subtree)
  int work_ = 0;                          // selfWork_ here and below
  std::shared_ptr<int> alive_;
};

}  // namespace gui
