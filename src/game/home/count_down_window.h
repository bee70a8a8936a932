#pragma once
// The window shown when today's free card grants are used up
// (main/countDownWindow): hours, minutes and seconds to the next local
// midnight, refreshed every second while shown.
#include <any>

#include "game/base/base_window.h"
#include "platform/ui/text_field.h"

namespace UI::Game::Window {

class CountDownWindow : public UI::Base::BaseWindow {
 public:
  CountDownWindow() = default;

  // Sets the day's end when it is not set (or lies beyond the next
  // midnight, as after the clock went back) and shows what is left.
  void Refresh(const std::any& obj = {});

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  gui::TextField* _hour = nullptr;
  gui::TextField* _minute = nullptr;
  gui::TextField* _second = nullptr;
  bool _listening = false;
};

}  // namespace UI::Game::Window
