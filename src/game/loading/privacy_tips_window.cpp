/*
 * Builds the notice from its package object, labels the two dialog buttons and passes their answer
 * to the owner's callback; the two links go straight to the SDK.
 */
#include "game/loading/privacy_tips_window.h"

#include "game/base/dialog_text_constant.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "sdk/sdk_mgr.h"

namespace UI::Loading {

using UI::Base::DialogTextConstant;

void PrivacyTipsWindow::OnInit() {
  auto pane = gui::Package::CreateObjectAs<gui::Component>("loading", "privacyTipsWindow");
  // Stops here because the lines below dereference the content pane, which would not have been
  // set.
  if (!pane) {
    engine::Log::Error("PrivacyTipsWindow: no loading/privacyTipsWindow");
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  if (auto* frame = content->GetChildAs<UI::Base::BaseDialogUi2>("base_dialog")) {
    frame->SetTitle(DialogTextConstant::TOP_ENTER_GAME);
    frame->SetButtonLeftText(DialogTextConstant::BTN_NO);
    frame->SetButtonRightText(DialogTextConstant::BTN_YES);
    frame->OnDialogClick = [this](int type) { OnDialog(type); };
  }
  if (gui::Object* privacy = content->GetChild("privacy"))
    privacy->onClick().Add([] { Sdk::SdkMgr::Instance().Jump2PrivacyCenter(); }, this);
  if (gui::Object* terms = content->GetChild("terms"))
    terms->onClick().Add([] { Sdk::SdkMgr::Instance().Jump2TermsUseCenter(); }, this);
}

void PrivacyTipsWindow::OnDialog(int type) {
  // The owner hears the answer before the window hides. A type other than 1 or 2 hides it without
  // a report.
  if ((type == REFUSE || type == AGREE) && OnBtnClick) OnBtnClick(type);
  Hide();
}

}  // namespace UI::Loading
