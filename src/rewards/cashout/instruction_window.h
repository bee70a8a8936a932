#pragma once
// The withdraw help: how cash-out works, with a button to the contact
// e-mail page. Opened by the cash-out screen's and the phone puzzle's help.
#include "game/base/base_window.h"

namespace UI::Cashout {

class InstructionWindow : public UI::Base::BaseWindow {
 public:
  static constexpr const char* kPackage = "setting";

  // A new help window, shown.
  static void Open();

 protected:
  void OnInit() override;
};

}  // namespace UI::Cashout
