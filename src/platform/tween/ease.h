#pragma once
// Easing curves: progress in [0, 1] to eased progress, 0 -> 0 and 1 -> 1.
#include <optional>
#include <string_view>

namespace tween {

enum class Ease {
  Linear,
  InSine,
  OutQuad,
  InQuart,
  OutQuart,
  OutBounce,
  OutBack,  // overshoots a little and settles: windows popping in
};

// Used by value and property tweens when no ease is set. Sequences default
// to Linear so that their own tweens keep their shape.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; the ends are exact.
double Evaluate(Ease ease, double t);

const char* EaseName(Ease ease);
// "Linear", "OutQuad"... (as EaseName gives them); empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace tween
