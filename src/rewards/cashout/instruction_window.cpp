#include "rewards/cashout/instruction_window.h"

#include "game/base/base_dialog_ui.h"
#include "game/base/dialog_text_constant.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

using UI::Base::DialogTextConstant;

void InstructionWindow::Open() { gui::MakeWindow<InstructionWindow>()->WrapperShow(); }

void InstructionWindow::OnInit() {
  // The main scene keeps the package loaded for the whole run.
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, "instructionWindow");
  if (!pane) {
    engine::Log::Error("InstructionWindow: no {}/instructionWindow", kPackage);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  auto* frame = contentPane()->GetChildAs<UI::Base::BaseDialogUi>("base_dialog");
  if (!frame) {
    engine::Log::Error("InstructionWindow: no base_dialog");
    return;
  }
  frame->SetTitle(DialogTextConstant::TOP_INSTRUCTIONS);
  frame->SetButtonText(DialogTextConstant::BTN_CONTACT_US);
  // The frame goes with the window, so `this` outlives the call.
  frame->OnDialogClick = [this](int type) {
    if (type == 1) {
      // The help stays open behind the e-mail page.
      Sdk::DebugUtils::Log("Open Contact Us page");
      Sdk::SdkMgr::Instance().Jump2Email();
      return;
    }
    Hide();
  };
}

}  // namespace UI::Cashout
