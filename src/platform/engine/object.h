#pragma once
// Scene objects and behaviours, owned by their parent or the scene.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/routine.h"

namespace engine {

class GameObject;
class Behaviour;

// A handle that knows when the object behind it is gone: it turns null as
// soon as the object is destroyed (not only when its memory goes), so code
// holding one never acts on an object that is on its way out.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p, std::weak_ptr<void> alive) : ptr_(p), alive_(std::move(alive)) {}
  T* get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> alive_;
};

class Behaviour {
 public:
  Behaviour();
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // A behaviour counts as destroyed from the moment Destroy is called on it
  // or its object; memory goes at the end of the frame.
  bool IsDestroyed() const { return destroyed_; }
  Ref<Behaviour> handle() { return Ref<Behaviour>(this, alive_); }
  template <typename T>
  Ref<T> handleAs() { return Ref<T>(static_cast<T*>(this), alive_); }

  // Update order: lower runs first; ties run in creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Hooks. Awake when first active in the hierarchy (at AddComponent on an
  // active object), OnEnable/OnDisable as the behaviour becomes live or not,
  // Start in the frame before its first Update. A hook that throws is
  // logged and the frame goes on.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Routines run on this behaviour and never outlive it. The routine runs at
  // once up to its first wait. Like the phone's engine, a routine ends when
  // its object is deactivated (not when only the behaviour is disabled); on
  // an inactive or destroyed behaviour nothing starts (an empty handle).
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class EngineCore;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  int order_ = 0;              // ExecutionOrder() taken when attached
  uint64_t serial_ = 0;
  std::shared_ptr<int> alive_;
};

class GameObject {
 public:
  // A new object at the root of the active scene, or under parent.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Marks the object (and its children and behaviours) destroyed now: its
  // handles turn null, its routines end and it gets no more updates. At the
  // end of the frame its behaviours get OnDisable, then OnDestroy, and the
  // memory goes. Calling it twice is harmless.
  static void Destroy(GameObject* obj);
  static void Destroy(Behaviour* behaviour);
  // Root objects of the active scene and the surviving ones.
  static std::vector<GameObject*> Roots();
  // The first live root of that name, else the first live object of that
  // name anywhere (depth first); nullptr when none.
  static GameObject* Find(const std::string& name);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  // Unique for the run (never reused), so tables keyed on it cannot mix up
  // an object freed and another made at the same address.
  int64_t GetInstanceID() const { return instanceId_; }
  void SetName(const std::string& n) { name_ = n; }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* newParent);  // nullptr: move to the scene root
  std::vector<GameObject*> children() const;
  bool IsDestroyed() const { return destroyed_; }
  Ref<GameObject> handle() { return Ref<GameObject>(this, alive_); }

  // Keeps a root object (and what it holds) through scene changes. A child
  // is first moved to the root (a warning is logged).
  void DontDestroyOnLoad();
  bool survivesSceneChange() const { return dontDestroy_; }

  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    auto b = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = b.get();
    Attach(std::move(b));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& b : behaviours_)
      if (!b->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  std::vector<Behaviour*> behaviours() const;

 private:
  friend class EngineCore;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Behaviour> b);

  std::string name_;
  int64_t instanceId_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool dontDestroy_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::shared_ptr<int> alive_;
};

}  // namespace engine
