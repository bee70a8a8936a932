#pragma once
// The two ways a manager exists once per process: a plain object behind
// Singleton<T>::Instance(), or a behaviour on the persistent root object
// "TavelFramework" behind BehaviourSingletonAutoInstance<T>::Instance().
#include <memory>

#include "platform/engine/object.h"

namespace Tavel {

// A lazily made, process-wide object. Use it either as a base
// (class DataMgr : public Singleton<DataMgr>) or directly on any class with
// a public default constructor: Singleton<DataMgr>::Instance(). Main thread
// only; no lock.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  // Tests only: forgets the instance so the next Instance() makes a new one.
  // References taken earlier dangle afterwards.
  static void ResetInstanceForTests() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

// The root object `kept` holds, made (named `name`, surviving scene changes)
// when there is none or it was destroyed.
engine::GameObject* SurvivingRoot(engine::Ref<engine::GameObject>& kept, const char* name);

// The persistent root scene object "TavelFramework", which survives scene
// changes and carries the framework's behaviour singletons.
class TavelFramework {
 public:
  static constexpr const char* kName = "TavelFramework";
  // Makes the object on first use, or again after it was destroyed.
  static engine::GameObject* Root();
};

// A behaviour that exists once, on the root object of TavelFramework. While
// the kept instance is missing or was destroyed by the engine, Instance()
// adds a new T to the root object.
template <typename T>
class BehaviourSingletonAutoInstance : public engine::Behaviour {
 public:
  static T* Instance() {
    auto& kept = Kept();
    if (T* t = kept.get()) return t;
    T* made = TavelFramework::Root()->AddComponent<T>();
    kept = made->template handleAs<T>();
    return made;
  }
  // Whether an instance is alive now, without making one.
  static bool HasInstance() { return Kept().get() != nullptr; }

 private:
  static engine::Ref<T>& Kept() {
    static engine::Ref<T> instance;
    return instance;
  }
};

// A behaviour whose instance is the last one created (set in its Awake).
// Null before any was created or after it was destroyed.
template <typename T>
class BehaviourSingleton : public engine::Behaviour {
 public:
  static T* Instance() { return Kept().get(); }
  void Awake() override { Kept() = this->template handleAs<T>(); }

 private:
  static engine::Ref<T>& Kept() {
    static engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace Tavel
