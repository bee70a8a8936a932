/*
 * Runs the one-button dialog frame and holds the layout and caption helpers that the two-button
 * frame uses too. Construction looks up the named children, wires their clicks to the result
 * callback and lays out once; each size change lays out again. Missing children are skipped, so
 * one layout routine serves both frames.
 */
#include "game/base/base_dialog_ui.h"

#include "platform/engine/log.h"

namespace UI::Base {

namespace {
// Offsets of the frame's parts, as laid out in the "base" package.
constexpr float kTitleTop = -36;      // the banner rides on the top edge
constexpr float kCloseInset = 68;     // close button's left edge from the right
constexpr float kCloseTop = -24;
constexpr float kButtonBottom = 40;   // main buttons' gap to the bottom edge
}  // namespace

void SelectTextPage(gui::Component* holder, int index) {
  if (!holder) return;
  if (gui::Controller* c = holder->GetController("text")) c->SetSelectedIndex(index);
}

void LayoutFrame(gui::Component* frame) {
  const float w = frame->width(), h = frame->height();
  if (gui::Object* bg = frame->FindChild("bg")) bg->SetSize(w, h);
  if (gui::Object* top = frame->FindChild("dialog_top")) top->SetXY((w - top->width()) / 2, kTitleTop);
  if (gui::Object* close = frame->FindChild("dialog_close")) close->SetXY(w - kCloseInset, kCloseTop);
  const float pairGap = 28;
  gui::Object* left = frame->FindChild("left_button");
  gui::Object* right = frame->FindChild("right_button");
  // The pair is centred as one block, and only when both are there: at w 600 with two 200-wide
  // buttons, total is 428, left starts at 86 and right at 314.
  if (left && right) {
    const float total = left->width() + pairGap + right->width();
    left->SetXY((w - total) / 2, h - kButtonBottom - left->height());
    right->SetXY((w - total) / 2 + left->width() + pairGap, h - kButtonBottom - right->height());
  }
  if (gui::Object* main = frame->FindChild("dialog_button"))
    main->SetXY((w - main->width()) / 2, h - kButtonBottom - main->height());
}

void BaseDialogUi::OnConstructed() {
  dialogTitle = GetChildAs<gui::Component>("dialog_top");
  dialogButton = GetChildAs<BaseDialogBtn1>("dialog_button");
  _closeButton = GetChildAs<gui::Button>("dialog_close");
  if (_closeButton)
    _closeButton->onClick().Add([this] {
      // The callback is tested at click time, so the opener may set or replace it after
      // construction.
      if (OnDialogClick) OnDialogClick(0);
    }, this);
  if (dialogButton)
    dialogButton->onClick().Add([this] {
      if (OnDialogClick) OnDialogClick(1);
    }, this);
  Layout();
}

void BaseDialogUi::OnSizeChanged() { Layout(); }

void BaseDialogUi::Layout() {
  // Nothing is placed until OnConstructed has found the title, which stands here as the sign that
  // the frame is ready.
  if (dialogTitle) LayoutFrame(this);
}

void BaseDialogUi::HideCloseBtn() {
  if (_closeButton) _closeButton->SetVisible(false);
}

void BaseDialogUi::SetTitle(int textIndex) { SelectTextPage(dialogTitle, textIndex); }

void BaseDialogUi::SetButtonText(int textIndex) {
  if (dialogButton) dialogButton->SetButtonStatus(textIndex);
}

void BaseDialogUi::ToggleBtn(bool isEnable) {
  SetEnabledLook(dialogButton, isEnable);
  SetEnabledLook(_closeButton, isEnable);
}

}  // namespace UI::Base
