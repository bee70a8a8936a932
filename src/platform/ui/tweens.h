#pragma once
// Tweens of UI objects on the tween engine: each reads its start when it
// starts, is keyed on the object (tween::Manager::KillTarget(obj) stops
// them) and stops by itself once the object is disposed. A null object
// gives null. Chain eases, delays and callbacks onto the result.
#include <memory>

#include "platform/tween/tween.h"
#include "platform/ui/object.h"

namespace gui::tweens {

std::shared_ptr<tween::Tweener> Move(Object* obj, Vec2 end, float duration);
std::shared_ptr<tween::Tweener> MoveX(Object* obj, float endX, float duration);
std::shared_ptr<tween::Tweener> MoveY(Object* obj, float endY, float duration);
std::shared_ptr<tween::Tweener> Fade(Object* obj, float endAlpha, float duration);
std::shared_ptr<tween::Tweener> Scale(Object* obj, float endScale, float duration);
std::shared_ptr<tween::Tweener> Scale(Object* obj, Vec2 endScale, float duration);
std::shared_ptr<tween::Tweener> Size(Object* obj, gui::Size end, float duration);
std::shared_ptr<tween::Tweener> Rotate(Object* obj, float endDegrees, float duration);
// Kills every tween of obj (completing them when asked).
int Kill(Object* obj, bool complete = false);

}  // namespace gui::tweens
