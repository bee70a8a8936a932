/*
 * Runs the two-button dialog frame: finds its parts, reports their clicks through one callback,
 * and takes layout and caption paging from the helpers shared with the one-button frame.
 */
#include "game/base/base_dialog_ui2.h"

#include "game/base/base_dialog_ui.h"

namespace UI::Base {

void BaseDialogUi2::OnConstructed() {
  dialogTitle = GetChildAs<gui::Component>("dialog_top");
  leftButton = GetChildAs<gui::Button>("left_button");
  rightButton = GetChildAs<BaseDialogBtn1>("right_button");
  // Makes one handler per button; type is copied into the inner lambda because report's argument
  // is gone by the time a click arrives.
  auto report = [this](int type) {
    return [this, type] {
      if (OnDialogClick) OnDialogClick(type);
    };
  };
  if (auto* close = GetChildAs<gui::Button>("dialog_close")) close->onClick().Add(report(0), this);
  if (leftButton) leftButton->onClick().Add(report(1), this);
  if (rightButton) rightButton->onClick().Add(report(2), this);
  LayoutFrame(this);
}

void BaseDialogUi2::OnSizeChanged() {
  if (dialogTitle) LayoutFrame(this);
}

void BaseDialogUi2::SetTitle(int title) { SelectTextPage(dialogTitle, title); }

void BaseDialogUi2::SetButtonLeftText(int text) { SelectTextPage(leftButton, text); }

void BaseDialogUi2::SetButtonRightText(int text) {
  if (rightButton) rightButton->SetButtonStatus(text);
}

}  // namespace UI::Base
