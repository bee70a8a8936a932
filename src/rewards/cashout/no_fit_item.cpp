/*
 * Looks up the row's controllers and bar when the component is constructed; absent ones stay null.
 */
#include "rewards/cashout/no_fit_item.h"

#include "platform/ui/controller.h"
#include "platform/ui/progress_bar.h"

namespace UI::Cashout {

void NoFitItem::OnConstructed() {
  _iconCtrl = GetController("icon");
  _textCtrl = GetController("text");
  _bar = GetChildAs<gui::ProgressBar>("bar");
}

}  // namespace UI::Cashout
