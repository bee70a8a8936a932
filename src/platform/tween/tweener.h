#pragma once
// A tween of one value (or a pair) from its start to an end value, read and
// written through a getter and a setter. The start is read when the tween
// starts (after its delay), not when it is made.
#include <functional>

#include "platform/tween/tween_base.h"
#include "platform/tween/vec2.h"

namespace tween {

class Tweener final : public Chain<Tweener> {
 public:
  using Getter = std::function<Vec2()>;
  using Setter = std::function<void(Vec2)>;

  // Made by the factory functions only.
  struct Key {
   private:
    Key() = default;
    friend class Factory;
  };
  Tweener(Key, Getter get, Setter set, Vec2 end, float duration);

  // Starts from this value instead of reading the getter.
  Tweener& SetFrom(Vec2 from);
  Tweener& SetFrom(float from) { return SetFrom(Vec2{from, from}); }

  Vec2 StartValue() const { return start_; }
  Vec2 EndValue() const { return end_; }

 private:
  double BodyDuration() const override { return duration_; }
  void Begin() override;
  void RenderBody(double local, bool silent) override;
  void RewindBody() override;
  void ReleaseBody() override;
  void Write(double eased);

  Getter get_;
  Setter set_;
  Vec2 start_;
  Vec2 end_;
  double duration_;
  bool fixedStart_ = false;
};

}  // namespace tween
