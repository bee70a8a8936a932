/*
 * Builds tweens and sequences and adds each to the registry in the same step, so the next update
 * finds it. The float forms are wrapped into the Vec2 form, which leaves one kind of Tweener to
 * run.
 */
#include "platform/tween/factory.h"

#include "platform/tween/registry.h"

namespace tween {

class Factory {
 public:
  static std::shared_ptr<Tweener> MakeTweener(Tweener::Getter get, Tweener::Setter set, Vec2 end, float duration) {
    auto t = std::make_shared<Tweener>(Tweener::Key{}, std::move(get), std::move(set), end, duration);
    detail::Registry::Get().Add(t);
    return t;
  }
  static std::shared_ptr<Sequence> MakeSequence() {
    auto s = std::make_shared<Sequence>(Sequence::Key{});
    detail::Registry::Get().Add(s);
    return s;
  }
};

std::shared_ptr<Tweener> To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  Tweener::Getter g;
  // An empty function is left empty: a wrapper around it would look callable and throw when
  // called. The float fills both components, and the setter reads back only x.
  if (get) g = [get = std::move(get)] { const float v = get(); return Vec2{v, v}; };
  Tweener::Setter s;
  if (set) s = [set = std::move(set)](Vec2 v) { set(v.x); };
  return Factory::MakeTweener(std::move(g), std::move(s), Vec2{end, end}, duration);
}

std::shared_ptr<Tweener> To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  return Factory::MakeTweener(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Tweener> Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // There is no getter to read a start value from, so SetFrom supplies it.
  auto t = To(std::function<float()>{}, std::move(onValue), to, duration);
  t->SetFrom(from);
  return t;
}

std::shared_ptr<Sequence> NewSequence() { return Factory::MakeSequence(); }

}  // namespace tween
