/*
 * Points the player at the coupon counter of a card and then explains coupons. OnInit loads the
 * content and wires the buttons that lead to step "2" and out of the window. SetData fits the
 * mask, tip and arrow to the objects it is given, converting their corners into the coordinates of
 * each piece's parent, and then selects step "1".
 */
#include "rewards/cashout/no_fit_withdraw_guide_windows.h"

#include "platform/engine/log.h"
#include "rewards/cashout/cashout_pane.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"

namespace UI::Cashout {

void NoFitWithdrawGuideWindows::OnInit() {
  if (!_pane.Load(this, "noFitWithdrawGuideWindow", true)) return;
  SetModal(false);
  // The mask is placed from the card's position on screen right after the
  // showing: a pop-in scale would put it off the card.
  SetAnimated(false);
  gui::Component* content = contentPane();
  content->SetPivot(0.5f, 0.5f);
  if (auto* btn1 = content->GetChildAs<gui::Button>("tip/btn1")) {
    btn1->onClick().Add([this] {
      if (gui::Controller* step = contentPane()->GetController("step")) step->SetSelectedPage("2");
    });
  }
  if (auto* btn2 = content->GetChildAs<gui::Button>("how/btn2")) btn2->onClick().Add([this] { Hide(); });
}

void NoFitWithdrawGuideWindows::SetData(gui::Object* item, gui::Object* arrowTarget) {
  gui::Component* content = contentPane();
  if (!content || !item) return;
  if (gui::Object* mask = content->GetChildByPath("maskCom.mask")) {
    // With the pivot at the top left and used as anchor, SetXY puts the mask's corner exactly on
    // the card's corner.
    mask->SetPivot(0, 0, true);
    mask->SetSize(item->width(), item->height());
    mask->SetXY(item->TransformPoint({0, 0}, mask->parent()));
    // The explanation goes below the card when it fits, else above it.
    if (gui::Object* tip = content->GetChild("tip")) {
      const gui::Vec2 top = mask->TransformPoint({0, 0}, content);
      const float below = top.y + mask->height() + 24;
      // With a content height of 1000, a tip of 200 and a card 300 high at 100, below is 424 and
      // the tip ends at 624, within 976, so it stays below. With the card at 600 it would end at
      // 1124, so it goes to 600 - 24 - 200 = 376.
      const float y = below + tip->height() <= content->height() - 24 ? below : top.y - 24 - tip->height();
      tip->SetXY(tip->x(), y);
    }
  }
  if (arrowTarget) {
    if (gui::Object* arrow = content->GetChild("arrow")) {
      arrow->SetPivot(0, 0, true);
      gui::Vec2 p = arrowTarget->TransformPoint({0, 0}, arrow->parent());
      // Centres an arrow wider than its target: 100 against 60 moves it 20 to the left. A narrower
      // arrow keeps the target's left edge.
      if (arrow->width() > arrowTarget->width()) p.x -= (arrow->width() - arrowTarget->width()) / 2;
      // The arrow's bottom ends 5 below the target's bottom.
      p.y = p.y + arrowTarget->height() - arrow->height() + 5;
      arrow->SetXY(p);
    }
  }
  if (gui::Controller* step = content->GetController("step")) step->SetSelectedPage("1");
}

void NoFitWithdrawGuideWindows::OnDispose() {
  _pane.Release();
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
