/*
 * Turns linear progress into eased progress, and curve names into enum values. EaseValue clamps
 * its input and settles both ends before it picks a formula, so the formulas only see values
 * strictly between 0 and 1.
 */
#include "platform/ui/ease.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace gui {
namespace {
constexpr float kPi = 3.14159265358979f;
// Four pieces of the same parabola, one per bounce. Each later piece shifts t to the middle of its
// arc and adds the height of the arc's lowest point. For t = 0.5 the second piece applies: t
// becomes about -0.045, and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Returning the ends exactly matters for curves that only come close to them: the OutElastic
  // formula gives about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Sets how far the Back curves overshoot. Their results leave [0, 1]: InBack at t = 0.5 gives
  // about -0.088, so users of the value must accept that.
  const float s = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The InOut curves join two halves at t = 0.5, where both formulas give 0.5. At t = 0.75 this
    // one gives 1 - 0.25 / 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: return 1 + (s + 1) * std::pow(t - 1, 3.0f) + s * std::pow(t - 1, 2.0f);
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    // OutBounce mirrored in time and value: at t = 0.5 it gives 1 - 0.7656 = 0.2344.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: {
      const float c4 = (2 * kPi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // Matching is exact and case-sensitive. A new curve needs a row here as well as a case in
  // EaseValue.
  static const std::pair<const char*, Ease> kNames[] = {
      {"linear", Ease::Linear},       {"inSine", Ease::InSine},       {"outSine", Ease::OutSine},
      {"inOutSine", Ease::InOutSine}, {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad}, {"inCubic", Ease::InCubic},     {"outCubic", Ease::OutCubic},
      {"inOutCubic", Ease::InOutCubic}, {"inQuart", Ease::InQuart},   {"outQuart", Ease::OutQuart},
      {"inOutQuart", Ease::InOutQuart}, {"inBack", Ease::InBack},     {"outBack", Ease::OutBack},
      {"inOutBack", Ease::InOutBack}, {"inBounce", Ease::InBounce},   {"outBounce", Ease::OutBounce},
      {"outElastic", Ease::OutElastic}};
  for (const auto& [n, e] : kNames)
    if (name == n) return e;
  return std::nullopt;
}

}  // namespace gui
