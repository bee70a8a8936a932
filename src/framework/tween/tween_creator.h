#pragma once
// Tweens on UI objects with an ease: position, alpha and scale. Each reads
// its start when it starts, is keyed on the object (killing the object's
// tweens kills it) and is already running; chain delays, sequences and
// callbacks onto the result. A null object gives null.
#include <memory>

#include "platform/tween/tween.h"
#include "platform/ui/object.h"

namespace Util::TweenCreator {

std::shared_ptr<tween::Tweener> CreatePositionTween(gui::Object* obj, gui::Vec2 endValue, float duration,
                                                    tween::Ease ease);
std::shared_ptr<tween::Tweener> CreateAlphaTween(gui::Object* obj, float endValue, float duration, tween::Ease ease);
std::shared_ptr<tween::Tweener> CreateScaleTween(gui::Object* obj, gui::Vec2 endValue, float duration,
                                                 tween::Ease ease);

}  // namespace Util::TweenCreator
