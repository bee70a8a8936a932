#pragma once
// Click bindings for canvas buttons: each plays its effect, then calls the
// handler; AddClickEvent adds the press effect (down to 0.9 of the scale in
// 0.2 s, back in 0.05 s).
#include <functional>

#include "platform/engine/canvas.h"

namespace Tavel {

class ButtonClickHelper {
 public:
  static constexpr float kPressScale = 0.9f;
  static constexpr float kPressSeconds = 0.2f;
  static constexpr float kReleaseSeconds = 0.05f;

  static void AddButtonListener(engine::Button* button, std::function<void()> onClick);      // "UIClose.mp3"
  static void AddComButtonListener(engine::Button* button, std::function<void()> onClick);   // "Common.mp3"
  static void AddRewardButtonListener(engine::Button* button, std::function<void()> onClick);  // "ClickReward.mp3"
  static void AddNotThanksButtonListener(engine::Button* button, std::function<void()> onClick);  // "Nothanks.mp3"
  static void AddPlayButtonListener(engine::Button* button, std::function<void()> onClick);  // "play.mp3"
  static void AddClickEvent(engine::GameObject* obj, std::function<void(engine::GameObject*)> callBack);

 private:
  static void Bind(engine::Button* button, const char* sound, std::function<void()> onClick);
};

}  // namespace Tavel
