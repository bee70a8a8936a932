/*
 * Carries pointer input from an object to its handlers, and keeps button listeners and material
 * colours. An EventSystem call gathers the object's pointer handlers and runs each through
 * EngineCore::Call; a Button answers a click by running its listeners the same way. Both loops
 * work on copies, since the code they run may change the lists or destroy the objects.
 */
#include "platform/engine/canvas.h"

#include <algorithm>

#include "platform/engine/engine_core.h"

namespace engine {

// An unset property reads as opaque white, the default Color.
Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

void Material::SetColor(const std::string& property, Color c) { colors_[property] = c; }

uint64_t Button::AddListener(std::function<void()> listener) {
  // Ids start at 1, so 0 means nothing was added.
  if (!listener) return 0;
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void Button::RemoveListener(uint64_t id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::OnPointerClick() {
  if (!interactable) return;
  // A listener may add or remove listeners, or destroy the button.
  auto copy = listeners_;
  Ref<Behaviour> self = handle();
  for (auto& l : copy) {
    // A listener removed during this click still runs in it; only the button's destruction ends
    // the loop.
    if (!self) return;
    EngineCore::Call("Button listener", l.second);
  }
}

namespace EventSystem {
namespace {
template <typename F>
void Deliver(GameObject* obj, F&& fn) {
  if (!obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return;
  std::vector<Ref<Behaviour>> handlers;
  for (Behaviour* b : obj->behaviours())
    if (dynamic_cast<PointerHandler*>(b)) handlers.push_back(b->handle());
  for (auto& h : handlers) {
    Behaviour* b = h.get();
    // Tested at each turn, so a handler that an earlier one disabled or destroyed is skipped.
    if (!b || !b->enabled()) continue;
    EngineCore::Call("pointer handler", [&] { fn(static_cast<PointerHandler*>(b)); });
  }
}
}  // namespace

void PointerDown(GameObject* obj) { Deliver(obj, [](PointerHandler* h) { h->OnPointerDown(); }); }
void PointerUp(GameObject* obj) { Deliver(obj, [](PointerHandler* h) { h->OnPointerUp(); }); }
void PointerClick(GameObject* obj) { Deliver(obj, [](PointerHandler* h) { h->OnPointerClick(); }); }
void Tap(GameObject* obj) {
  // The handle turns null if a handler destroys the object, and Deliver ignores null.
  Ref<GameObject> ref = obj ? obj->handle() : Ref<GameObject>();
  PointerDown(ref.get());
  PointerUp(ref.get());
  PointerClick(ref.get());
}
}  // namespace EventSystem

}  // namespace engine
