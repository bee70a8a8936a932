#pragma once
// The two-button dialog frame ("ui://base/baseDialog2"): title, left
// button, right button and close button.
#include "game/base/base_dialog_btn1.h"
#include "game/base/on_dialog_click.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"

namespace UI::Base {

class BaseDialogUi2 : public gui::Component {
 public:
  gui::Component* dialogTitle = nullptr;  // "dialog_top"
  gui::Button* leftButton = nullptr;      // "left_button", controller "text"
  BaseDialogBtn1* rightButton = nullptr;  // "right_button"
  // Close ("dialog_close") reports 0, left 1, right 2 (only while set).
  ::UI::Base::OnDialogClick OnDialogClick;

  void SetTitle(int title);
  void SetButtonLeftText(int text);
  void SetButtonRightText(int text);

 protected:
  void OnConstructed() override;
  void OnSizeChanged() override;
};

}  // namespace UI::Base
