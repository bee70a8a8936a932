/*
 * Turns linear progress into eased progress, and curves into names and back. Evaluate settles both
 * ends before it picks a formula, so the formulas see only values strictly between 0 and 1.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tween {

namespace {

double OutBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

struct Named {
  Ease ease;
  const char* name;
};
// A new curve needs a row here and a larger count; without the row EaseName falls back to
// "Linear".
constexpr std::array<Named, 7> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::OutBack, "OutBack"},
}};

}  // namespace

double Evaluate(Ease ease, double t) {
  if (!(t > 0.0)) return 0.0;  // NaN too
  if (t >= 1.0) return 1.0;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Ease::OutQuad: {
      const double u = 1.0 - t;
      return 1.0 - u * u;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const double u = 1.0 - t;
      return 1.0 - u * u * u * u;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutBack: {
      constexpr double c1 = 1.70158;
      constexpr double c3 = c1 + 1.0;
      const double u = t - 1.0;
      // Halfway, u is -0.5 and the result is about 1.088, already past the end value.
      return 1.0 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

const char* EaseName(Ease ease) {
  for (const auto& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& n : kNames)
    if (name == n.name) return n.ease;
  return std::nullopt;
}

}  // namespace tween
