// Scene objects and behaviours: creation, activation, destruction.
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/engine/engine_core.h"
#include "platform/engine/log.h"

namespace engine {

// ---- Behaviour ----

Behaviour::Behaviour() : alive_(std::make_shared<int>(0)) {}

Behaviour::~Behaviour() {
  // Normally the engine stopped everything already; this covers a
  // behaviour freed with its object by Reset.
  EngineCore::StopRoutinesOf(this);
  // The engine's update list holds raw pointers; without this it would keep one to freed memory.
  EngineCore::UnregisterBehaviour(this);
}

// The flag is stored first because RefreshBehaviour reads it to choose between OnEnable and
// OnDisable. Disabling alone leaves the behaviour's routines running; they stop when the object is
// inactive in the hierarchy.
void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EngineCore::RefreshBehaviour(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return EngineCore::StartRoutine(this, std::move(routine));
}

// A handle whose routine has ended is no longer in routineById, and one started by another
// behaviour fails the owner check; both are ignored.
void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  if (!handle) return;
  auto& s = EngineCore::S();
  auto it = s.routineById.find(handle.id);
  if (it == s.routineById.end() || it->second->owner != this) return;
  EngineCore::StopRoutine(handle.id);
}

void Behaviour::StopAllCoroutines() { EngineCore::StopRoutinesOf(this); }

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), alive_(std::make_shared<int>(0)) {
  static int64_t nextId = 1;
  instanceId_ = nextId++;
}

GameObject::~GameObject() = default;

// The returned pointer does not own: the parent's children_ or the root list does. The object is
// linked in before the destroyed check, because the sweep reaches objects through those lists and
// would otherwise never free it.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  std::unique_ptr<GameObject> obj(new GameObject(name));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    // A child of a dying object dies with it.
    if (parent->destroyed_) EngineCore::DestroyObject(raw);
  } else {
    EngineCore::S().roots.push_back(std::move(obj));
  }
  return raw;
}

void GameObject::Destroy(GameObject* obj) {
  if (obj) EngineCore::DestroyObject(obj);
}

void GameObject::Destroy(Behaviour* behaviour) {
  if (behaviour) EngineCore::DestroyBehaviour(behaviour);
}

std::vector<GameObject*> GameObject::Roots() {
  std::vector<GameObject*> out;
  for (const auto& r : EngineCore::S().roots)
    if (!r->destroyed_) out.push_back(r.get());
  return out;
}

namespace {
GameObject* FindBelow(GameObject* obj, const std::string& name) {
  for (GameObject* c : obj->children()) {
    if (c->name() == name) return c;
    if (GameObject* f = FindBelow(c, name)) return f;
  }
  return nullptr;
}
}  // namespace

// All roots are compared before any descendant, then each tree is searched depth first. With roots
// A (holding a child X) and X, Find("X") returns the root although A comes first. Inactive objects
// are found too, destroyed ones are not.
GameObject* GameObject::Find(const std::string& name) {
  auto roots = Roots();
  for (GameObject* r : roots)
    if (r->name() == name) return r;
  for (GameObject* r : roots)
    if (GameObject* f = FindBelow(r, name)) return f;
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool on) { EngineCore::SetActive(this, on); }

void GameObject::SetParent(GameObject* newParent) { EngineCore::SetParent(this, newParent); }

// Returns a copy, so a caller can loop over it while hooks add or move children.
std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

// The move to the root comes before the mark, since DestroySceneRoots looks for the mark on roots
// and nowhere else.
void GameObject::DontDestroyOnLoad() {
  if (destroyed_) return;
  if (parent_) {
    Log::Warning("engine: DontDestroyOnLoad on child object '{}': moved to the root", name_);
    SetParent(nullptr);
  }
  dontDestroy_ = true;
}

std::vector<Behaviour*> GameObject::behaviours() const {
  std::vector<Behaviour*> out;
  out.reserve(behaviours_.size());
  for (const auto& b : behaviours_)
    if (!b->IsDestroyed()) out.push_back(b.get());
  return out;
}

void GameObject::Attach(std::unique_ptr<Behaviour> b) { EngineCore::AttachBehaviour(this, std::move(b)); }

// ---- EngineCore: objects ----

void EngineCore::AttachBehaviour(GameObject* obj, std::unique_ptr<Behaviour> b) {
  auto& s = S();
  Behaviour* raw = b.get();
  // The back pointer, serial and order are set before any hook can run. ExecutionOrder() is read
  // once here, so a later change in what it returns does not move the behaviour.
  raw->gameObject_ = obj;
  raw->serial_ = s.nextSerial++;
  raw->order_ = raw->ExecutionOrder();
  obj->behaviours_.push_back(std::move(b));
  // The newcomer has the highest serial, so appending keeps the list sorted unless the last entry
  // has a higher order. After orders 0, 0, 10, adding 10 keeps the flag; adding 5 clears it and
  // the next SortedBehaviours() sorts.
  if (!s.behaviours.empty()) {
    const Behaviour* last = s.behaviours.back();
    if (!last || last->order_ > raw->order_) s.behavioursSorted = false;
  }
  s.behaviours.push_back(raw);
  // On a dying object the behaviour is marked at once and never awoken, so the sweep frees it
  // without calling OnDestroy.
  if (obj->destroyed_) {
    DestroyBehaviour(raw);
    return;
  }
  RefreshBehaviour(raw);
}

void EngineCore::UnregisterBehaviour(Behaviour* b) {
  auto& s = S();
  auto it = std::find(s.behaviours.begin(), s.behaviours.end(), b);
  if (it != s.behaviours.end()) s.behaviours.erase(it);
}

// Returns the list by value, so hooks that attach behaviours during a pass do not invalidate the
// caller's iteration.
std::vector<Behaviour*> EngineCore::SortedBehaviours() {
  auto& s = S();
  if (!s.behavioursSorted) {
    std::stable_sort(s.behaviours.begin(), s.behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
      if (a->order_ != b->order_) return a->order_ < b->order_;
      return a->serial_ < b->serial_;
    });
    s.behavioursSorted = true;
  }
  return s.behaviours;
}

// Compares the wanted state with what the hooks have been told (awoken_, enableCalled_) and calls
// what is due; repeating it without a change calls no hook. Awake needs an active object but not
// an enabled behaviour. Each flag is set before its hook, so a hook that re-enters here does not
// trigger itself again.
void EngineCore::RefreshBehaviour(Behaviour* b) {
  if (b->destroyed_) return;
  GameObject* obj = b->gameObject_;
  bool inHierarchy = obj->activeInHierarchy();
  if (inHierarchy && !b->awoken_) {
    b->awoken_ = true;
    Call("Awake", [b] { b->Awake(); });
    if (b->destroyed_) return;
    // Awake may have deactivated the object or disabled the behaviour, so the state is read again.
    // If Awake calls SetEnabled(false), want becomes false and OnEnable is not called.
    inHierarchy = obj->activeInHierarchy();
  }
  bool want = inHierarchy && b->enabled_ && b->awoken_;
  if (want && !b->enableCalled_) {
    b->enableCalled_ = true;
    Call("OnEnable", [b] { b->OnEnable(); });
  } else if (!want && b->enableCalled_) {
    b->enableCalled_ = false;
    Call("OnDisable", [b] { b->OnDisable(); });
  }
  // Deactivating the object ends its behaviours' routines.
  if (!b->destroyed_ && !obj->activeInHierarchy()) StopRoutinesOf(b);
}

// An object's own behaviours are refreshed before its children's. The pointers are copied first
// because a hook may attach another behaviour and reallocate behaviours_.
void EngineCore::RefreshActivation(GameObject* obj) {
  if (obj->destroyed_) return;
  std::vector<Behaviour*> bs;
  for (const auto& b : obj->behaviours_) bs.push_back(b.get());
  for (Behaviour* b : bs) RefreshBehaviour(b);
  for (GameObject* c : obj->children()) RefreshActivation(c);
}

// Under an inactive parent the flag changes but no OnEnable follows, since activeInHierarchy()
// stays false until the parent is activated.
void EngineCore::SetActive(GameObject* obj, bool on) {
  if (obj->active_ == on) return;
  obj->active_ = on;
  RefreshActivation(obj);
}

void EngineCore::SetParent(GameObject* obj, GameObject* newParent) {
  if (obj->parent_ == newParent) return;
  if (obj->destroyed_) return;
  if (newParent && newParent->destroyed_) {
    Log::Warning("engine: cannot move '{}' under the destroyed object '{}'", obj->name_, newParent->name_);
    return;
  }
  // Walks from the new parent up to its root. With A above B above C, moving A under C visits C,
  // B, then A and is refused; moving an object under itself is refused at the first step.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == obj) {
      Log::Warning("engine: cannot move '{}' under its own descendant", obj->name_);
      return;
    }
  }
  auto& s = S();
  auto& from = obj->parent_ ? obj->parent_->children_ : s.roots;
  auto it = std::find_if(from.begin(), from.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it == from.end()) return;
  // Ownership is taken out before the erase; erasing the slot while it still owned the object
  // would delete it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  obj->parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(owned));
    obj->dontDestroy_ = false;  // only roots carry the mark
  } else {
    s.roots.push_back(std::move(owned));
  }
  // The new ancestors may be active where the old ones were not, or the reverse, so the whole
  // subtree is brought up to date.
  RefreshActivation(obj);
}

// Marks the whole subtree and stops its routines, but calls no hooks and frees nothing;
// SweepDestroyed does both later, so raw pointers stay usable until then. Every object is marked
// before the first routine is stopped.
void EngineCore::DestroyObject(GameObject* obj) {
  if (obj->destroyed_) return;
  std::vector<Behaviour*> bs;
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    o->alive_.reset();
    for (const auto& b : o->behaviours_) bs.push_back(b.get());
    for (const auto& c : o->children_) stack.push_back(c.get());
  }
  S().anyDestroyed = true;
  for (Behaviour* b : bs) {
    if (b->destroyed_) continue;
    b->destroyed_ = true;
    b->alive_.reset();
    StopRoutinesOf(b);
  }
}

void EngineCore::DestroyBehaviour(Behaviour* b) {
  if (b->destroyed_) return;
  b->destroyed_ = true;
  b->alive_.reset();
  S().anyDestroyed = true;
  StopRoutinesOf(b);
}

void EngineCore::SweepDestroyed() {
  auto& s = S();
  // Hooks may destroy more; a few rounds catch the usual chains, the rest
  // waits for the next frame.
  for (int round = 0; round < 8 && s.anyDestroyed; ++round) {
    // Cleared before the hooks run, so that a Destroy made inside one sets it again and causes
    // another round.
    s.anyDestroyed = false;
    // Topmost destroyed objects, and destroyed behaviours of live objects.
    std::vector<GameObject*> doomed;
    std::vector<Behaviour*> doomedBehaviours;
    std::vector<GameObject*> stack;
    for (const auto& r : s.roots) stack.push_back(r.get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (o->destroyed_) {
        // The walk does not descend into a destroyed object: its children are freed with it, and
        // listing them too would free them twice.
        doomed.push_back(o);
        continue;
      }
      for (const auto& b : o->behaviours_)
        if (b->destroyed_) doomedBehaviours.push_back(b.get());
      for (const auto& c : o->children_) stack.push_back(c.get());
    }
    if (doomed.empty() && doomedBehaviours.empty()) break;

    // Every behaviour going now, tree order, then OnDisable for all, then
    // OnDestroy for all.
    std::vector<Behaviour*> going = doomedBehaviours;
    for (GameObject* o : doomed) {
      std::vector<GameObject*> subtree{o};
      // Indexed because the vector grows while it is walked: each object appends its children,
      // which gives parents before children.
      for (size_t i = 0; i < subtree.size(); ++i)
        for (const auto& c : subtree[i]->children_) subtree.push_back(c.get());
      for (GameObject* so : subtree)
        for (const auto& b : so->behaviours_) going.push_back(b.get());
    }
    for (Behaviour* b : going) {
      // A behaviour that never got OnEnable gets no OnDisable, and below, one that was never
      // awoken gets no OnDestroy.
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call("OnDisable", [b] { b->OnDisable(); });
      }
    }
    for (Behaviour* b : going) {
      if (b->awoken_) Call("OnDestroy", [b] { b->OnDestroy(); });
      StopRoutinesOf(b);  // a hook may have started one
    }

    // Free.
    for (Behaviour* b : doomedBehaviours) {
      // These behaviours sit on objects that were live when collected, so their owner's list must
      // give them up one by one.
      auto& list = b->gameObject_->behaviours_;
      auto it = std::find_if(list.begin(), list.end(), [b](const auto& p) { return p.get() == b; });
      if (it != list.end()) list.erase(it);
    }
    for (GameObject* o : doomed) {
      auto& from = o->parent_ ? o->parent_->children_ : s.roots;
      auto it = std::find_if(from.begin(), from.end(), [o](const auto& p) { return p.get() == o; });
      if (it == from.end()) continue;
      std::unique_ptr<GameObject> owned = std::move(*it);
      // The slot is erased before the object is freed, so the list no longer holds it while
      // destructors run.
      from.erase(it);
      owned.reset();
    }
  }
}

// Sweeps at once instead of waiting for the end of the frame, which also frees anything destroyed
// earlier. The roots are copied before marking begins.
void EngineCore::DestroySceneRoots(bool keepSurvivors) {
  auto& s = S();
  std::vector<GameObject*> roots;
  for (const auto& r : s.roots) roots.push_back(r.get());
  for (GameObject* r : roots)
    if (!(keepSurvivors && r->dontDestroy_)) DestroyObject(r);
  SweepDestroyed();
}

void EngineCore::LogHookFailure(const char* what, const char* why) {
  Log::Error("engine: {} failed: {}", what, why);
}

}  // namespace engine
