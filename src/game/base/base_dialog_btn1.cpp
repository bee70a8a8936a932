/*
 * Backs the dialogs' main button, whose caption controller is looked up once at construction and
 * whose enabled state goes through a helper that other dialog parts share.
 */
#include "game/base/base_dialog_btn1.h"

#include "platform/engine/log.h"
#include "platform/ui/transition.h"

namespace UI::Base {

void SetEnabledLook(gui::Object* obj, bool isEnable) {
  if (!obj) return;
  obj->SetEnabled(isEnable);
  obj->SetGrayed(!isEnable);
}

void BaseDialogBtn1::OnConstructed() { _controller = GetController("text"); }

void BaseDialogBtn1::SetButtonStatus(int status) {
  if (_controller) _controller->SetSelectedIndex(status);
}

void BaseDialogBtn1::SetEnable(bool isEnable) {
  SetEnabledLook(this, isEnable);
  // Only disabling reaches the idle animation; a missing n4 is logged, a missing transition is
  // passed over.
  if (isEnable) return;
  auto* n4 = dynamic_cast<gui::Component*>(FindChild("n4"));
  if (!n4) {
    engine::Log::Warning("BaseDialogBtn1 '{}': no child n4", name());
    return;
  }
  if (gui::Transition* stand = n4->GetTransition("stand")) stand->Stop();
}

}  // namespace UI::Base
