/*
 * Fills the pre-activity window once, in OnInit: the start threshold and the player's dollars
 * become a bar, a "have/need" text and a variable in the title. Without a controller these keep
 * their package contents, while the close button and the show report still work.
 */
#include "prize/ui/real_foreshow_dialog.h"

#include <string>

#include "framework/fui/fgui_ext.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"
#include "prize/real_func_controller.h"
#include "prize/real_mgr.h"
#include "prize/real_statis_helper.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"

namespace Real::ui {

using Tavel::FGUIExt;

void RealForeshowDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _manager = RealMgr::Instance().FuncController;
  gui::Component* content = contentPane();
  if (_manager) {
    const int threshold = RealFuncController::GetConditionValue(_manager->GetStartCondition());
    const float usd = _manager->GetGameUsd();
    if (auto* bar = FGUIExt::GetComponet<gui::ProgressBar>(content, "bar")) {
      // A threshold of 0 counts as reached and avoids dividing by zero. Otherwise 12.5 dollars of
      // 50 give 25, and 60 of 50 give 120, as nothing is capped here.
      bar->SetValue(threshold == 0 ? 100.0f : usd / static_cast<float>(threshold) * 100.0f);
      SetTextAt(bar, "title", RealUtil::FormatCount(usd) + "/" + std::to_string(threshold));
    }
    if (auto* title = FGUIExt::GetComponet<gui::TextField>(content, "title")) {
      title->SetVar("count", std::to_string(threshold));
      title->FlushVars();
    }
  }
  FGUIExt::AddButtonListener(content, "m_btnClose", [this] { Close(); });
  RealStatisHelper::OnForeshowDialogShow();
}

}  // namespace Real::ui
