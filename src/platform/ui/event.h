#pragma once
// Event listeners of UI objects (click, touch, change, submit...). Listeners
// are called in the order they were added; one added with an owner object is
// skipped and dropped once that owner is disposed.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/types.h"

namespace gui {

class Object;

struct EventContext {
  Object* sender = nullptr;     // the object whose listeners run
  Object* initiator = nullptr;  // the object first hit (clicks bubble up)
  Vec2 position;                // pointer position in root coordinates
  Object* item = nullptr;       // list item clicks: the item
  std::any data;
  void StopPropagation() { stopped = true; }
  bool stopped = false;
};

class EventListeners {
 public:
  using Fn = std::function<void(EventContext&)>;
  // Returns an id for Remove.
  uint64_t Add(std::function<void()> fn, const Object* owner = nullptr);
  uint64_t Add(Fn fn, const Object* owner = nullptr);
  // Clears, then adds.
  uint64_t Set(std::function<void()> fn);
  uint64_t Set(Fn fn);
  void Remove(uint64_t id);
  void Clear();
  bool empty() const;
  // Safe when a listener adds or removes listeners, or disposes the sender.
  void Call(EventContext& ctx);
  void Call();  // with an empty context

 private:
  struct Entry {
    uint64_t id;
    Fn fn;
    bool hasOwner = false;
    engine::Ref<const Object> owner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace gui
