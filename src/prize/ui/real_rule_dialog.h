#pragma once
// The prize activity's rules, with the support address and a way to the
// SDK's contact page.
#include "framework/fui/f_window.h"

namespace Real::ui {

class RealRuleDialog : public Tavel::FWindow {
 protected:
  void OnInit() override;
};

}  // namespace Real::ui
