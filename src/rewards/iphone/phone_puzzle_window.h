#pragma once
// The phone-puzzle collection ("iphone/iphonePuzzleWindow"): both sides of
// the phone with the pieces owned when it opened, their counts, and a
// redeem button that only answers with a toast and a statistic (a phone is
// never redeemed in the game). Made anew at each opening.
#include <functional>

#include "framework/stimer.h"
#include "game/base/base_window.h"

namespace gui {
class Button;
class Component;
class TextField;
}  // namespace gui

namespace UI::Iphone {

class PhonePuzzleWindow : public UI::Base::BaseWindow {
 public:
  static constexpr int kRedeemToastPage = 4;
  static constexpr float kToastSeconds = 1.5f;
  static constexpr const char* kRedeemEvent = "c_iphone_redeem";

  // The help button's window (the withdraw help); installed by the
  // cash-out screens. Until then the button logs.
  static inline std::function<void()> OpenInstruction;

  PhonePuzzleWindow();

  // Each piece of a mask shows owned or missing as list says.
  void SetData(const std::optional<std::vector<int32_t>>& list, gui::Component* mask);

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void OnRedeem();
  // The cash-out toast "base"/"alertCom" on this window, for 1.5 s.
  void ShowAlert(int status);

  gui::Button* _closeBtn = nullptr;       // "close_button"
  gui::Button* _helpBtn = nullptr;        // "help_button"
  gui::Component* _container = nullptr;   // "container"
  gui::Component* _front = nullptr;       // "container/front/mask"
  gui::Component* _back = nullptr;        // "container/back/mask"
  gui::TextField* _frontText = nullptr;   // "container/front_text"
  gui::TextField* _backText = nullptr;    // "container/back_text"
  gui::Button* _redeemBtn = nullptr;      // "redeem"
  Tavel::STimer _timer;
};

}  // namespace UI::Iphone
