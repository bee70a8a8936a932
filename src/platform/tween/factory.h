#pragma once
// Making tweens. Each starts on the next tween update with the default ease
// (sequences: Linear); chain settings onto the result, or put it into a
// sequence before that update.
#include <functional>
#include <memory>

#include "platform/tween/sequence.h"
#include "platform/tween/tweener.h"
#include "platform/tween/vec2.h"

namespace tween {

// A float read through get and written through set, from its value at the
// start to end.
std::shared_ptr<Tweener> To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
// The same for a pair (a position, a per-axis scale).
std::shared_ptr<Tweener> To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
// A plain value from `from` to `to`, handed to onValue at every step.
std::shared_ptr<Tweener> Value(float from, float to, float duration, std::function<void(float)> onValue);
std::shared_ptr<Sequence> NewSequence();

}  // namespace tween
