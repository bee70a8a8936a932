#pragma once
// The main button of the dialog frames ("ui://base/baseDialogBtn1"): its
// caption is a page of its "text" controller, and its child "n4" carries
// the idle animation "stand".
#include "platform/ui/button.h"
#include "platform/ui/controller.h"

namespace UI::Base {

class BaseDialogBtn1 : public gui::Button {
 public:
  // Selects the caption page (a BTN_ constant of DialogTextConstant).
  void SetButtonStatus(int status);
  // Disabling also stops the idle animation; enabling does not restart it.
  void SetEnable(bool isEnable);

  gui::Controller* controller() const { return _controller; }

 protected:
  void OnConstructed() override;

 private:
  gui::Controller* _controller = nullptr;
};

// Enabled state as the player sees it: a disabled object is greyed too.
void SetEnabledLook(gui::Object* obj, bool isEnable);

}  // namespace UI::Base
