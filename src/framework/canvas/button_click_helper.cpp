/*
 * Wires buttons and plain canvas objects to click handlers. The named Add methods differ only in
 * the sound they pass to Bind, which adds a listener to the button. AddClickEvent goes through the
 * object's EventTriggerListener instead, plays no sound and animates the scale with ScaleTo on
 * press and release.
 */
#include "framework/canvas/button_click_helper.h"

#include <string>

#include "framework/canvas/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "platform/tween/tween.h"

namespace Tavel {

void ButtonClickHelper::Bind(engine::Button* button, const char* sound, std::function<void()> onClick) {
  if (!button) return;
  // The name is copied into a string, so the listener does not depend on the caller's pointer
  // staying valid; sound must not be null.
  button->AddListener([name = std::string(sound), onClick = std::move(onClick)] {
    SoundManager::Instance()->Play(name, 1);
    if (onClick) onClick();
  });
}

void ButtonClickHelper::AddButtonListener(engine::Button* button, std::function<void()> onClick) {
  Bind(button, "UIClose.mp3", std::move(onClick));
}
void ButtonClickHelper::AddComButtonListener(engine::Button* button, std::function<void()> onClick) {
  Bind(button, "Common.mp3", std::move(onClick));
}
void ButtonClickHelper::AddRewardButtonListener(engine::Button* button, std::function<void()> onClick) {
  Bind(button, "ClickReward.mp3", std::move(onClick));
}
void ButtonClickHelper::AddNotThanksButtonListener(engine::Button* button, std::function<void()> onClick) {
  Bind(button, "Nothanks.mp3", std::move(onClick));
}
void ButtonClickHelper::AddPlayButtonListener(engine::Button* button, std::function<void()> onClick) {
  Bind(button, "play.mp3", std::move(onClick));
}

namespace {
engine::RectTransform* TransformOf(engine::GameObject* obj) {
  if (auto* t = obj->GetComponent<engine::RectTransform>()) return t;
  return obj->AddComponent<engine::RectTransform>();
}

void ScaleTo(engine::GameObject* obj, engine::Vector3 scale, float seconds) {
  engine::RectTransform* t = TransformOf(obj);
  engine::Ref<engine::RectTransform> ref = t->handleAs<engine::RectTransform>();
  // A new press or release replaces the running one.
  tween::Manager::KillTarget(t);
  // All three axes, from where the scale is now: one tween of the way done.
  const engine::Vector3 from = t->localScale;
  // The tween runs k from 0 to 1. From scale 1 to 0.9, k = 0.5 gives 0.95; a release at that
  // moment starts from 0.95, so the scale does not jump. The handle guards against the object
  // being destroyed midway.
  tween::To([] { return 0.0f; },
            [ref, from, scale](float k) {
              if (ref)
                ref->localScale = {from.x + (scale.x - from.x) * k, from.y + (scale.y - from.y) * k,
                                   from.z + (scale.z - from.z) * k};
            },
            1.0f, seconds)
      ->SetTarget(t)
      .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}
}  // namespace

void ButtonClickHelper::AddClickEvent(engine::GameObject* obj, std::function<void(engine::GameObject*)> callBack) {
  if (!obj) return;
  // This is the scale a release returns to, so bind while the object is at rest, not in the middle
  // of a press.
  const engine::Vector3 scale = TransformOf(obj)->localScale;
  EventTriggerListener* listener = EventTriggerListener::Get(obj);
  // The object has one listener, so these assignments replace callbacks set on it earlier.
  listener->onClick = std::move(callBack);
  listener->onDown = [scale](engine::GameObject* o) {
    ScaleTo(o, {scale.x * kPressScale, scale.y * kPressScale, scale.z * kPressScale}, kPressSeconds);
  };
  listener->onUp = [scale](engine::GameObject* o) { ScaleTo(o, scale, kReleaseSeconds); };
}

}  // namespace Tavel
