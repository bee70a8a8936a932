#pragma once
// A component: an object with children, controllers and transitions. Bound
// game classes derive from it (or from Button, ProgressBar, List, Window)
// and override the hooks below.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controller.h"
#include "platform/ui/object.h"
#include "platform/ui/transition.h"

namespace gui {

class Component : public Object {
 public:
  Component();
  ~Component() override;

  ObjectKind kind() const override { return ObjectKind::Component; }

  // --- children, in draw order (later draws on top)
  int numChildren() const { return static_cast<int>(children_.size()); }
  Object* GetChildAt(int index) const;  // null when out of range
  // Direct child by name; a miss logs a warning and gives null.
  Object* GetChild(const std::string& name) const;
  // Silent form, for "is it there?" tests.
  virtual Object* FindChild(const std::string& name) const;
  // Path of names separated by "/" or "."; each step but the last must be a
  // component. A miss logs the path and gives null.
  Object* GetChildByPath(const std::string& path) const;
  Object* FindChildByPath(const std::string& path) const;
  // Typed lookups by name or path: null (with a log line) when missing or
  // not a T.
  template <typename T>
  T* GetChildAs(const std::string& nameOrPath) const {
    Object* o = GetChildByPath(nameOrPath);
    if (!o) return nullptr;
    T* t = dynamic_cast<T*>(o);
    if (!t) LogWrongType(nameOrPath, o);
    return t;
  }
  int GetChildIndex(const Object* child) const;  // -1 when not a child
  // Moves a child to index (clamped; sorting order still wins).
  void SetChildIndex(Object* child, int index);
  bool IsAncestorOf(const Object* obj) const;

  // Takes ownership; returns the child (null for a null argument).
  Object* AddChild(Owned<Object> child);
  Object* AddChildAt(Owned<Object> child, int index);
  template <typename T>
  T* AddChild(Owned<T> child) {
    return static_cast<T*>(AddChild(Owned<Object>(child.release())));
  }
  template <typename T>
  T* AddChildAt(Owned<T> child, int index) {
    return static_cast<T*>(AddChildAt(Owned<Object>(child.release()), index));
  }
  // Moves an object that is already in a tree here (from another parent, or
  // from this one: raised to the top). An object in no tree logs and gives
  // null (pass its Owned<> instead).
  Object* AddChild(Object* child);
  Object* AddChildAt(Object* child, int index);
  // Without dispose the caller receives the child; dropping it disposes.
  Owned<Object> RemoveChild(Object* child, bool dispose = false);
  Owned<Object> RemoveChildAt(int index, bool dispose = false);
  // Removes and disposes children [begin, end); end -1 means all (use
  // RemoveChild to keep one).
  void RemoveChildren(int begin = 0, int end = -1);

  // --- controllers
  int numControllers() const { return static_cast<int>(controllers_.size()); }
  Controller* GetControllerAt(int index) const;
  Controller* GetController(const std::string& name) const;   // a miss logs
  Controller* FindController(const std::string& name) const;  // silent
  Controller* AddController(const std::string& name, const std::vector<std::string>& pages);

  // --- transitions
  int numTransitions() const { return static_cast<int>(transitions_.size()); }
  Transition* GetTransitionAt(int index) const;
  Transition* GetTransition(const std::string& name) const;   // a miss logs
  Transition* FindTransition(const std::string& name) const;  // silent
  Transition* AddTransition(const std::string& name, std::vector<TransitionItem> items);

  // --- hit area: an opaque component catches pointers on its whole box;
  // otherwise only its children do. Buttons are opaque.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool on) { opaque_ = on; }

  // Text and icon go to the children "title" and "icon" when present.
  std::string text() const override;
  void SetText(const std::string& t) override;
  std::string icon() const override;
  void SetIcon(const std::string& url) override;

  // Applies every controller's current page to the children again.
  void ApplyAllControllers();

 protected:
  // After the package built the children, controllers and transitions (and
  // the nested components' own hooks ran). Bound classes find their
  // children here.
  virtual void OnConstructed() {}
  // Each frame while on stage (windows: while shown). An override must not
  // call this base: the base tells the toolkit there is no hook to run.
  virtual void OnUpdate();
  // A child was added, removed or moved.
  virtual void OnChildrenChanged() {}
  bool HitsOwnBox() const override { return opaque_; }
  void OnDispose() override {}

 private:
  friend class Object;
  friend class Controller;
  friend class ObjectAccess;
  void LogWrongType(const std::string& path, const Object* o) const;
  void ApplyController(Controller* c);
  void InsertSorted(Owned<Object> child, int index);
  Owned<Object> Detach(int index);

  std::vector<Owned<Object>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  bool opaque_ = false;
};

}  // namespace gui
