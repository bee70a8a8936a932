#pragma once
// Property tweens on any object that exposes position, alpha and scale
// through TweenTarget. The tween engine knows nothing else of the object:
// a UI toolkit adapts its objects to this (or calls To() with its own
// getters and setters).
#include <memory>

#include "platform/tween/tweener.h"
#include "platform/tween/vec2.h"

namespace tween {

class TweenTarget {
 public:
  virtual ~TweenTarget() = default;

  virtual Vec2 TweenPosition() const = 0;
  virtual void SetTweenPosition(Vec2 position) = 0;
  virtual float TweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
  virtual Vec2 TweenScale() const = 0;
  virtual void SetTweenScale(Vec2 scale) = 0;

  // The key that Manager::KillTarget matches for tweens on this object
  // (the object itself by default; an adapter returns what it adapts).
  virtual const void* TweenKey() const { return this; }
  // A pointer that expires when the object goes; its tweens then stop
  // without touching it. Empty (the default): the owner kills the tweens
  // itself (KillTarget) before the object goes.
  virtual std::weak_ptr<void> TweenLifetime() const { return {}; }
};

// Each reads its start when it starts, targets target.TweenKey() and is
// linked to target.TweenLifetime().
std::shared_ptr<Tweener> Move(TweenTarget& target, Vec2 end, float duration);
std::shared_ptr<Tweener> MoveX(TweenTarget& target, float endX, float duration);
std::shared_ptr<Tweener> MoveY(TweenTarget& target, float endY, float duration);
std::shared_ptr<Tweener> Fade(TweenTarget& target, float endAlpha, float duration);
std::shared_ptr<Tweener> Scale(TweenTarget& target, float endScale, float duration);
std::shared_ptr<Tweener> Scale(TweenTarget& target, Vec2 endScale, float duration);

}  // namespace tween
