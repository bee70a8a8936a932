/*
 * Shows the bingo patterns in a dialog frame whose every button hides the window. OnInit does not
 * add the "setting" package itself; SettingsWindow, which opens this window, does so in its own
 * OnInit.
 */
#include "game/settings/play_rules_window.h"

#include "game/base/base_dialog_ui.h"
#include "game/base/dialog_text_constant.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"

namespace UI::Main {

using UI::Base::DialogTextConstant;

void PlayRulesWindow::Open() { gui::MakeWindow<PlayRulesWindow>()->WrapperShow(); }

void PlayRulesWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, kItem);
  if (!pane) {
    engine::Log::Error("PlayRulesWindow: no {}/{}", kPackage, kItem);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  auto* frame = contentPane()->GetChildAs<UI::Base::BaseDialogUi>("base_dialog");
  // Without the frame the window still shows, but has no title, button text or click handler from
  // here.
  if (!frame) return;
  frame->SetTitle(DialogTextConstant::TOP_BINGOPATTERNS);
  frame->SetButtonText(DialogTextConstant::BTN_OK);
  // Close and OK alike; the frame goes with the window.
  frame->OnDialogClick = [this](int) { Hide(); };
}

}  // namespace UI::Main
