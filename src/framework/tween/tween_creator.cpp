/*
 * Starts a move, fade or scale tween through the UI library and puts the requested ease on it.
 */
#include "framework/tween/tween_creator.h"

#include "platform/ui/tweens.h"

namespace Util::TweenCreator {

std::shared_ptr<tween::Tweener> CreatePositionTween(gui::Object* obj, gui::Vec2 endValue, float duration,
                                                    tween::Ease ease) {
  auto t = gui::tweens::Move(obj, endValue, duration);
  // The library call can give null, which is passed on, so callers must test the result before
  // chaining onto it.
  if (t) t->SetEase(ease);
  return t;
}

std::shared_ptr<tween::Tweener> CreateAlphaTween(gui::Object* obj, float endValue, float duration, tween::Ease ease) {
  auto t = gui::tweens::Fade(obj, endValue, duration);
  if (t) t->SetEase(ease);
  return t;
}

std::shared_ptr<tween::Tweener> CreateScaleTween(gui::Object* obj, gui::Vec2 endValue, float duration,
                                                 tween::Ease ease) {
  auto t = gui::tweens::Scale(obj, endValue, duration);
  if (t) t->SetEase(ease);
  return t;
}

}  // namespace Util::TweenCreator
