/*
 * Builds property tweens by wrapping a target's accessors in lambdas for To() and passing the
 * result through Bind, which sets the kill key and, when there is one, the lifetime link. The
 * lambdas hold a raw pointer to the target, so the object must outlive the last step of its tweens
 * or be covered by that link.
 */
#include "platform/tween/target.h"

#include "platform/tween/factory.h"

namespace tween {

namespace {

// True only for a weak_ptr without a control block; an expired one still has its block and orders
// apart from none. Bind needs the difference, because expired() is true for both and linking an
// empty pointer would kill the tween at its first step.
bool IsEmpty(const std::weak_ptr<void>& w) {
  const std::weak_ptr<void> none;
  return !w.owner_before(none) && !none.owner_before(w);
}

std::shared_ptr<Tweener> Bind(TweenTarget& target, std::shared_ptr<Tweener> t) {
  t->SetTarget(target.TweenKey());
  std::weak_ptr<void> lifetime = target.TweenLifetime();
  if (!IsEmpty(lifetime)) t->SetLink(std::move(lifetime));
  return t;
}

}  // namespace

std::shared_ptr<Tweener> Move(TweenTarget& target, Vec2 end, float duration) {
  TweenTarget* p = &target;
  return Bind(target, To([p] { return p->TweenPosition(); }, [p](Vec2 v) { p->SetTweenPosition(v); }, end, duration));
}

std::shared_ptr<Tweener> MoveX(TweenTarget& target, float endX, float duration) {
  TweenTarget* p = &target;
  // Only x is written, so a y tween running beside it keeps its own.
  return Bind(target, To([p] { return p->TweenPosition().x; },
                         [p](float x) {
                           Vec2 v = p->TweenPosition();
                           v.x = x;
                           p->SetTweenPosition(v);
                         },
                         endX, duration));
}

std::shared_ptr<Tweener> MoveY(TweenTarget& target, float endY, float duration) {
  TweenTarget* p = &target;
  return Bind(target, To([p] { return p->TweenPosition().y; },
                         [p](float y) {
                           // Read again at each write, so changes made to x meanwhile survive.
                           Vec2 v = p->TweenPosition();
                           v.y = y;
                           p->SetTweenPosition(v);
                         },
                         endY, duration));
}

std::shared_ptr<Tweener> Fade(TweenTarget& target, float endAlpha, float duration) {
  TweenTarget* p = &target;
  return Bind(target, To([p] { return p->TweenAlpha(); }, [p](float a) { p->SetTweenAlpha(a); }, endAlpha, duration));
}

std::shared_ptr<Tweener> Scale(TweenTarget& target, float endScale, float duration) {
  return Scale(target, Vec2{endScale, endScale}, duration);
}

std::shared_ptr<Tweener> Scale(TweenTarget& target, Vec2 endScale, float duration) {
  TweenTarget* p = &target;
  return Bind(target, To([p] { return p->TweenScale(); }, [p](Vec2 v) { p->SetTweenScale(v); }, endScale, duration));
}

}  // namespace tween
