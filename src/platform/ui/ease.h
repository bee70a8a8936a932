#pragma once
// Easing curves of transitions and scrolls: f(0) = 0, f(1) = 1.
#include <optional>
#include <string_view>

namespace gui {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce,
  OutElastic
};

float EaseValue(Ease ease, float t);  // t clamped to [0, 1]
// Names as packages write them: "linear", "outQuad", "inOutSine", ...
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace gui
