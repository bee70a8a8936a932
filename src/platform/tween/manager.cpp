/*
 * A static front for the one Registry. The bulk operations become predicates that the registry
 * tests against its live tweens, nested ones included.
 */
#include "platform/tween/manager.h"

#include "platform/tween/registry.h"

namespace tween {

void Manager::Update(double scaledDt, double unscaledDt) { detail::Registry::Get().Update(scaledDt, unscaledDt); }

int Manager::KillAll(bool complete) {
  return detail::Registry::Get().KillWhere([](const Tween&) { return true; }, complete);
}

int Manager::KillTarget(const void* target, bool complete) {
  // Without this check, null would match the tweens whose Target() is null.
  if (target == nullptr) return 0;
  return detail::Registry::Get().KillWhere([target](const Tween& t) { return t.Target() == target; }, complete);
}

int Manager::KillOwner(uint64_t owner, bool complete) {
  // Zero stands for no owner; NewOwnerId counts up before it returns, so its first id is 1.
  if (owner == 0) return 0;
  return detail::Registry::Get().KillWhere([owner](const Tween& t) { return t.Owner() == owner; }, complete);
}

bool Manager::IsTweening(const void* target) {
  if (target == nullptr) return false;
  return detail::Registry::Get().AnyWhere([target](const Tween& t) { return t.Target() == target; });
}

int Manager::ActiveCount() { return detail::Registry::Get().TopLevelCount(); }

void Manager::Clear() { detail::Registry::Get().Clear(); }

uint64_t NewOwnerId() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace tween
