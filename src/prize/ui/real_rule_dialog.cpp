/*
 * Prepares the rules window once, in OnInit: it reports the opening, puts the support address into
 * the text and wires the two buttons.
 */
#include "prize/ui/real_rule_dialog.h"

#include "framework/fui/fgui_ext.h"
#include "platform/ui/text_field.h"
#include "prize/real_statis_helper.h"
#include "sdk/sdk_mgr.h"

namespace Real::ui {

using Tavel::FGUIExt;

void RealRuleDialog::OnInit() {
  Tavel::FWindow::OnInit();
  RealStatisHelper::OnRuleDialogShow(UserData<int>(1));
  gui::Component* content = contentPane();
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  // The variable appears in the text only after FlushVars.
  if (auto* text = FGUIExt::GetComponet<gui::TextField>(content, "list/desc/text1")) {
    text->SetVar("email", sdk.GetEmail());
    text->FlushVars();
  }
  const float notch = static_cast<float>(sdk.GetNotchScreen());
  // The notch height is added to the current position, so this must run once per layout: at y 20
  // and a notch of 40 the header goes to 60, and a repeat would make it 100.
  for (const char* name : {"topBg", "list"})
    if (gui::Object* obj = FGUIExt::GetComponet<gui::Object>(content, name)) obj->SetY(obj->y() + notch);
  FGUIExt::AddButtonListener(content, "m_btnClose", [this] { Close(); });
  FGUIExt::AddButtonListener(content, "m_btnContact", [] { Sdk::SdkMgr::Instance().Jump2EmailForReal(); });
}

}  // namespace Real::ui
