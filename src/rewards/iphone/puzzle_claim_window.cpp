/*
 * Shows one side of the phone with the newly won piece arriving, and ends the claim from a timer
 * started at construction. The owner must store the piece in the record before calling setNum,
 * then read targetPos for its flight and pass the closing step to SetOnDismiss.
 */
#include "rewards/iphone/puzzle_claim_window.h"

#include "data/records/data_mgr.h"
#include "framework/timer_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/text_field.h"
#include "rewards/iphone/puzzle_mask.h"

namespace UI::Iphone {

PuzzleClaimWindow::PuzzleClaimWindow() : _onDismiss(std::make_shared<std::function<void()>>()) {}

void PuzzleClaimWindow::OnConstructed() {
  _controller = GetController("type");
  _bottomTextField = GetChildAs<gui::TextField>("bottom_text");
  // The lambda shares the function's holder, not the view, so a later SetOnDismiss is still seen
  // and the view may die first. If nothing was set, firing does nothing.
  Tavel::TimerManager::Once(kDismissSeconds, [dismiss = _onDismiss] {
    if (*dismiss) (*dismiss)();
  }).Start();
}

void PuzzleClaimWindow::setNum(int targetNum) {
  _targetNum = targetNum;
  _hasTarget = false;
  const bool front = targetNum >= 1 && targetNum <= PuzzleMask::kSideCount;
  if (!front && (targetNum < 1 || targetNum > PuzzleMask::kPieceCount)) {
    engine::Log::Warning("PuzzleClaimWindow: piece {} is not on the phone", targetNum);
  }
  // Index within the side. A number of 0 is handled as the back side with a negative index, which
  // matches no piece, so hasTarget stays false.
  const int target = front ? targetNum - 1 : targetNum - 1 - PuzzleMask::kSideCount;
  if (_controller) _controller->SetSelectedIndex(front ? 0 : 1);
  const Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  static const PuzzleSide kNone;
  const PuzzleSide& side = data ? (front ? data->frontPuzzle : data->backPuzzle) : kNone;
  // Appends to the current text, so call setNum once per view.
  if (_bottomTextField) _bottomTextField->SetText(_bottomTextField->text() + " " + PuzzleMask::SideCountText(side));

  auto* sideCom = GetChildAs<gui::Component>(front ? "front" : "back");
  gui::Component* mask = sideCom ? sideCom->GetChildAs<gui::Component>("mask") : nullptr;
  for (int i = 0; i < PuzzleMask::kSideCount; ++i) {
    gui::Component* piece = PuzzleMask::Piece(mask, i);
    const bool owned = PuzzleMask::IsOwned(side, i);
    if (i != target && owned) {
      PuzzleMask::Play(piece, PuzzleMask::kOwned);
    } else if (!owned) {
      // Covers the target too: if it isn't in the record yet it is drawn missing and gets no
      // position.
      PuzzleMask::Play(piece, PuzzleMask::kMissing);
    } else {
      PuzzleMask::Play(piece, PuzzleMask::kChange);
      const gui::Vec2 p = PuzzleMask::RootCenter(piece);
      targetPos = {p.x, p.y, 0};
      _hasTarget = true;
    }
  }
}

}  // namespace UI::Iphone
