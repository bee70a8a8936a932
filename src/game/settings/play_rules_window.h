#pragma once
// The bingo patterns: a row, a column, a diagonal and the four corners.
// Opened from the settings.
#include "game/base/base_window.h"

namespace UI::Main {

class PlayRulesWindow : public UI::Base::BaseWindow {
 public:
  static constexpr const char* kPackage = "setting";
  static constexpr const char* kItem = "playRuleWindow";

  // A new rules window, shown.
  static void Open();

 protected:
  void OnInit() override;
};

}  // namespace UI::Main
