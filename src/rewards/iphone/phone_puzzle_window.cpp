/*
 * Builds the collection window from the puzzle record once, in OnInit, and then only reacts to its
 * buttons. Piece looks and counts are a snapshot from opening; a redeem click reads the record
 * again for its statistic and changes nothing in it. The toast is taken down by a timer that
 * advances from OnUpdate, so its life is tied to the window being updated.
 */
#include "rewards/iphone/phone_puzzle_window.h"

#include <string>

#include "data/records/data_mgr.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/cashout_alert.h"
#include "rewards/iphone/puzzle_mask.h"
#include "sdk/sdk_mgr.h"

namespace UI::Iphone {

PhonePuzzleWindow::PhonePuzzleWindow() = default;

void PhonePuzzleWindow::OnInit() {
  auto pane = gui::Package::CreateObjectAs<gui::Component>("iphone", "iphonePuzzleWindow");
  if (!pane) {
    engine::Log::Error("PhonePuzzleWindow: no iphone/iphonePuzzleWindow");
    // The child pointers stay null and no button handler is added.
    return;
  }
  SetContentPane(std::move(pane));
  MakeFullScreen();
  contentPane()->MakeFullScreen();
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _closeBtn = content->GetChildAs<gui::Button>("close_button");
  _helpBtn = content->GetChildAs<gui::Button>("help_button");
  _container = content->GetChildAs<gui::Component>("container");
  _front = content->GetChildAs<gui::Component>("container/front/mask");
  _back = content->GetChildAs<gui::Component>("container/back/mask");
  _frontText = content->GetChildAs<gui::TextField>("container/front_text");
  _backText = content->GetChildAs<gui::TextField>("container/back_text");
  _redeemBtn = content->GetChildAs<gui::Button>("redeem");

  const int notch = Sdk::SdkMgr::Instance().GetNotchScreen();
  // Moves the help button by the notch height, relative to its place in the layout.
  if (_helpBtn && notch > 0) _helpBtn->SetY(_helpBtn->y() + static_cast<float>(notch));

  const Data::IphonePuzzleData* data = PuzzleMask::Record("PhonePuzzleWindow");
  // A named constant of the same type lets the conditionals below yield references, so neither
  // side's list is copied, and a missing record shows as two empty sides.
  static const PuzzleSide kNone;
  const PuzzleSide& front = data ? data->frontPuzzle : kNone;
  const PuzzleSide& back = data ? data->backPuzzle : kNone;
  SetData(front, _front);
  SetData(back, _back);
  // The count is appended to the caption from the package, so this must run once per window; a
  // second run would append a second count.
  if (_frontText) _frontText->SetText(_frontText->text() + " " + PuzzleMask::SideCountText(front));
  if (_backText) _backText->SetText(_backText->text() + " " + PuzzleMask::SideCountText(back));
  const int owned = PuzzleMask::OwnedCount(front) + PuzzleMask::OwnedCount(back);
  if (auto* value = _redeemBtn ? _redeemBtn->GetChildAs<gui::TextField>("value") : nullptr) {
    // Both sides together: 10 front and 7 back pieces start the label with "(17/".
    value->SetText("(" + std::to_string(owned) + "/" + std::to_string(PuzzleMask::kPieceCount) + ")");
  }

  if (_helpBtn) {
    _helpBtn->onClick().Add([] {
      // Looked up at the click and not at opening, so a window installed in the meantime is found.
      if (OpenInstruction) {
        OpenInstruction();
      } else {
        engine::Log::Info("PhonePuzzleWindow: no instruction window installed");
      }
    });
  }
  if (_closeBtn) _closeBtn->onClick().Add([this] { Hide(); });
  if (_redeemBtn) _redeemBtn->onClick().Add([this] { OnRedeem(); });
}

void PhonePuzzleWindow::SetData(const PuzzleSide& list, gui::Component* mask) { PuzzleMask::SetData(list, mask); }

void PhonePuzzleWindow::OnRedeem() {
  ShowAlert(kRedeemToastPage);
  const Data::IphonePuzzleData* data = PuzzleMask::Record("PhonePuzzleWindow");
  Sdk::SdkMgr::Instance().Statics512(kRedeemEvent, std::to_string(data ? data->Count() : 0));
}

void PhonePuzzleWindow::ShowAlert(int status) {
  gui::Object* toast = UI::Cashout::CashoutAlert::Show(contentPane(), status);
  if (!toast) return;
  // Holds a handle because the toast may be gone before the time is up; the callback then does
  // nothing.
  _timer.SetTimer(kToastSeconds, [ref = toast->handle()] {
    if (gui::Object* t = ref.get()) t->Dispose();
  });
}

void PhonePuzzleWindow::OnUpdate() {
  // Drives the toast's countdown; without it the toast would not be removed after kToastSeconds.
  _timer.Update(engine::Time::deltaTime());
}

}  // namespace UI::Iphone
