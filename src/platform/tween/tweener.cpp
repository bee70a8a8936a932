/*
 * Interpolates a pair of floats: Begin settles the start value, RenderBody turns body time into a
 * loop number and progress, and Write blends start and end and calls the setter.
 */
#include "platform/tween/tweener.h"

#include <cmath>

namespace tween {

Tweener::Tweener(Key, Getter get, Setter set, Vec2 end, float duration)
    : get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0) {}

Tweener& Tweener::SetFrom(Vec2 from) {
  if (HasStarted()) return *this;
  start_ = from;
  fixedStart_ = true;
  return *this;
}

void Tweener::Begin() {
  if (!fixedStart_ && get_) start_ = get_();
  // Endless loops of nothing would only spin.
  if (loops_ < 0 && duration_ <= 0) loops_ = 1;
}

void Tweener::RenderBody(double local, bool /*silent*/) {
  double p = 1.0;
  // A zero-length tween shows its last loop, so two yoyo loops finish at progress 0.
  long long loop = loops_ > 0 ? loops_ - 1 : 0;
  if (duration_ > 0) {
    loop = static_cast<long long>(std::floor(local / duration_));
    double within = local - static_cast<double>(loop) * duration_;
    // At the very end floor counts one loop too many: duration 2, 3 loops and local 6 give loop 3,
    // which becomes loop 2 at full progress.
    if (loops_ > 0 && loop >= loops_) {
      loop = loops_ - 1;
      within = duration_;
    }
    p = within / duration_;
  }
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) p = 1.0 - p;
  Write(Evaluate(ease_, p));
}

void Tweener::RewindBody() { Write(Evaluate(ease_, 0.0)); }

void Tweener::Write(double eased) {
  if (!set_) return;
  const auto lerp = [eased](float a, float b) {
    // Gives the end value exactly, free of rounding.
    if (eased == 1.0) return b;
    return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * eased);
  };
  set_(Vec2{lerp(start_.x, end_.x), lerp(start_.y, end_.y)});
}

void Tweener::ReleaseBody() {
  get_ = nullptr;
  set_ = nullptr;
}

}  // namespace tween
