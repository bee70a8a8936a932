/*
 * Passes pointer events on to optional callbacks. Get reuses the listener an object already has,
 * so separate callers share its three callback slots; a null object gives null.
 */
#include "framework/canvas/event_trigger_listener.h"

namespace Tavel {

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* obj) {
  if (!obj) return nullptr;
  if (auto* l = obj->GetComponent<EventTriggerListener>()) return l;
  return obj->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerDown() {
  if (onDown) onDown(gameObject());
}

void EventTriggerListener::OnPointerUp() {
  if (onUp) onUp(gameObject());
}

void EventTriggerListener::OnPointerClick() {
  if (onClick) onClick(gameObject());
}

}  // namespace Tavel
