#pragma once
// The extra balls' arrival: the won balls burst out of a "singleReward"
// panel, scatter round it, fly into the balls-left counter and fade; then
// "+n" shows by the counter for 0.85 s and the callback runs (once).
//
// Everything it makes lives on the layer it is given (the round page's top
// layer), so it goes with the page; a page that goes mid-flight runs no
// callback.
#include <functional>

#include "platform/ui/component.h"

namespace UI::Game::RoundEnd {

class FlyBalls {
 public:
  static constexpr int kMaxBalls = 5;  // images "ball1" .. "ball5"
  static constexpr int kSingleRewardBallPage = 4;
  static constexpr float kMinDelay = 0.2f, kMaxDelay = 0.4f;
  static constexpr int kMinRadius = 100, kMaxRadius = 250;  // whole radius in [100, 250)
  static constexpr float kScatterSeconds = 0.6f;
  static constexpr float kScatterFadeSeconds = 0.5f;
  static constexpr float kScatterScale = 1.3f;
  static constexpr float kFlySeconds = 0.2f;
  static constexpr float kFlyAlpha = 0.8f;
  static constexpr float kFlyScale = 0.95f;
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr float kFadeScale = 0.5f;
  static constexpr float kEffectSeconds = 0.85f;

  // layer: where the effect shows (the top layer of a full-screen page);
  // ballLeft: the counter the balls fly into, on which "+n" shows. n is
  // clamped to 1..5.
  static void Show(gui::Component* layer, gui::Object* ballLeft, int n, std::function<void()> callback);
};

}  // namespace UI::Game::RoundEnd
