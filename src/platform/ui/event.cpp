/*
 * Keeps listeners as shared entries in the order they were added. Removal flags an entry as well
 * as dropping it from the list, because a running Call walks a copy of the list and learns of the
 * removal only through the flag.
 */
#include "platform/ui/event.h"

#include <algorithm>

#include "platform/ui/object.h"

namespace gui {
namespace {
// Counts from 1 across all lists, so 0 is free to mean that nothing was added.
uint64_t NextId() {
  static uint64_t id = 0;
  return ++id;
}
}  // namespace

uint64_t EventListeners::Add(std::function<void()> fn, const Object* owner) {
  if (!fn) return 0;
  return Add(Fn([f = std::move(fn)](EventContext&) { f(); }), owner);
}

uint64_t EventListeners::Add(Fn fn, const Object* owner) {
  if (!fn) return 0;
  auto e = std::make_shared<Entry>();
  e->id = NextId();
  e->fn = std::move(fn);
  if (owner) {
    // Tells a listener without an owner from one whose owner is gone, since the reference is empty
    // in both cases.
    e->hasOwner = true;
    e->owner = owner->handle();
  }
  entries_.push_back(e);
  return e->id;
}

uint64_t EventListeners::Set(std::function<void()> fn) {
  // Runs before fn is checked, so setting an empty function just clears the list and returns 0.
  Clear();
  return Add(std::move(fn));
}

uint64_t EventListeners::Set(Fn fn) {
  Clear();
  return Add(std::move(fn));
}

void EventListeners::Remove(uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id) e->removed = true;
  std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void EventListeners::Clear() {
  for (auto& e : entries_) e->removed = true;
  entries_.clear();
}

bool EventListeners::empty() const {
  for (const auto& e : entries_)
    if (!e->removed && (!e->hasOwner || e->owner)) return false;
  return true;
}

void EventListeners::Call(EventContext& ctx) {
  std::erase_if(entries_, [](const auto& e) { return e->removed || (e->hasOwner && !e->owner); });
  // A copy: listeners may add or remove listeners, or free this list's owner.
  auto snapshot = entries_;
  // A listener added during the call is not in the copy and first runs at the next Call.
  for (auto& e : snapshot) {
    if (e->removed || (e->hasOwner && !e->owner)) continue;
    Fn fn = e->fn;  // the entry may be cleared while it runs
    fn(ctx);
  }
}

void EventListeners::Call() {
  EventContext ctx;
  Call(ctx);
}

}  // namespace gui
