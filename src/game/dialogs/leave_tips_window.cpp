#include "game/dialogs/leave_tips_window.h"

#include "game/base/base_dialog_ui2.h"
#include "game/base/dialog_text_constant.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"

namespace UI::Game::Window {

using UI::Base::DialogTextConstant;

void LeaveTipsWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>("game", "LeaveTipsWindow");
  if (!pane) {
    engine::Log::Error("LeaveTipsWindow: no game/LeaveTipsWindow");
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  auto* frame = contentPane()->GetChildAs<UI::Base::BaseDialogUi2>("base_dialog2");
  if (!frame) return;
  frame->SetTitle(DialogTextConstant::TOP_SURE);
  frame->SetButtonLeftText(DialogTextConstant::BTN_LEAVE);
  frame->SetButtonRightText(DialogTextConstant::BTN_STAY);
  // The frame goes with the window, so `this` outlives the call. A second
  // tap while the window fades out answers nothing.
  frame->OnDialogClick = [this](int type) {
    if (_answered) return;
    _answered = true;
    if (OnDialogClick) OnDialogClick(type);
  };
}

}  // namespace UI::Game::Window
