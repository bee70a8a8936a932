#pragma once
// The one-button dialog frame ("ui://base/baseDialog1"): title, main button
// and close button. Windows lay it under their content and set its pages.
#include "game/base/base_dialog_btn1.h"
#include "game/base/on_dialog_click.h"
#include "platform/ui/component.h"

namespace UI::Base {

class BaseDialogUi : public gui::Component {
 public:
  gui::Component* dialogTitle = nullptr;     // "dialog_top", controller "text"
  BaseDialogBtn1* dialogButton = nullptr;    // "dialog_button"
  // Close reports 0, the main button 1 (only while set).
  ::UI::Base::OnDialogClick OnDialogClick;

  void HideCloseBtn();
  void SetTitle(int textIndex);
  void SetButtonText(int textIndex);
  // The main and the close button together: a disabled dialog cannot be
  // dismissed.
  void ToggleBtn(bool isEnable);

  gui::Button* closeButton() const { return _closeButton; }

 protected:
  void OnConstructed() override;
  void OnSizeChanged() override;

 private:
  void Layout();
  gui::Button* _closeButton = nullptr;  // "dialog_close"
};

// Shared by both frames: the caption page of a "text" controller.
void SelectTextPage(gui::Component* holder, int index);
// Keeps a frame's parts in place whatever size its window gives it: the
// panel fills it, the title sits on its top edge, the close button at the
// top right corner.
void LayoutFrame(gui::Component* frame);

}  // namespace UI::Base
