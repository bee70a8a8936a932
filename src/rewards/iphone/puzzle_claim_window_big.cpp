/*
 * Draws both sides of the phone from the record and tells the fly-in where its pieces sit. SetMask
 * is run once before the burst and again after the grant, when the new pieces show as owned. In
 * between, FindTargetPos starts each arrival and appends to two parallel lists.
 */
#include "rewards/iphone/puzzle_claim_window_big.h"

#include "data/records/data_mgr.h"
#include "platform/engine/log.h"
#include "platform/ui/text_field.h"

namespace UI::Iphone {

namespace {
// These match the flight timing in puzzle_fly.cpp, where phone k lands 0.6 + 0.2 x k s after the
// fly-in starts (1.0 s for the third); change them together.
constexpr float kArrivalDelay = 0.6f;
constexpr float kArrivalStep = 0.2f;

void SetCount(gui::TextField* text, const PuzzleSide& data) {
  if (!text) return;
  // Fills a template variable instead of appending, so the count can be refreshed repeatedly.
  text->SetVar("value", PuzzleMask::SideCountText(data));
  text->FlushVars();
}
}  // namespace

void PuzzleClaimWindowBig::OnConstructed() {
  _frontMask = GetChildAs<gui::Component>("front/mask");
  _frontTitle = GetChildAs<gui::TextField>("front_title");
  _frontBottomText = GetChildAs<gui::TextField>("front_bottom_text");
  _backMask = GetChildAs<gui::Component>("back/mask");
  _backTitle = GetChildAs<gui::TextField>("back_title");
  _backBottomText = GetChildAs<gui::TextField>("back_bottom_text");
}

void PuzzleClaimWindowBig::SetMask() {
  // Positions from an earlier fly-in are dropped here, so callers must copy what they need first.
  _animItemList.clear();
  _animPosList.clear();
  const Data::IphonePuzzleData* data = PuzzleMask::Record("PuzzleClaimWindowBig");
  static const PuzzleSide kNone;
  SetFrontMask(data ? data->frontPuzzle : kNone);
  SetBackMask(data ? data->backPuzzle : kNone);
}

void PuzzleClaimWindowBig::SetFrontMask(const PuzzleSide& data) {
  SetCount(_frontBottomText, data);
  PuzzleMask::SetData(data, _frontMask);
}

void PuzzleClaimWindowBig::SetBackMask(const PuzzleSide& data) {
  SetCount(_backBottomText, data);
  PuzzleMask::SetData(data, _backMask);
}

void PuzzleClaimWindowBig::FindTargetPos(int num, int index) {
  const int side = PuzzleMask::kSideCount;
  if (num < 1 || num > 2 * side) {
    engine::Log::Warning("PuzzleClaimWindowBig: piece {} is not on the phone", num);
    // Nothing is appended for a piece that can't be placed; the caller sees that from the
    // unchanged list size.
    return;
  }
  gui::Component* piece = num <= side ? PuzzleMask::Piece(_frontMask, num - 1)
                                      : PuzzleMask::Piece(_backMask, num - 1 - side);
  if (!piece) return;
  PuzzleMask::Play(piece, PuzzleMask::kChange, kArrivalDelay + kArrivalStep * static_cast<float>(index));
  const gui::Vec2 p = PuzzleMask::RootCenter(piece);
  _animItemList.push_back(piece);
  _animPosList.push_back({p.x, p.y, 0});
}

}  // namespace UI::Iphone
