#include "game/loading/check_box.h"

namespace UI::Loading {

void CheckBox::OnConstructed() {
  _checkStatus = GetController("checkStatus");
  // The whole box is the tap target, not only its drawn parts.
  SetOpaque(true);
  Show();
}

void CheckBox::SetCheck() {
  currentStatus = CHECK;
  Show();
}

void CheckBox::SetUnCheck() {
  currentStatus = UNCHECK;
  Show();
}

void CheckBox::Show() {
  if (_checkStatus) _checkStatus->SetSelectedIndex(currentStatus);
}

}  // namespace UI::Loading
