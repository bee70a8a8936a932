/*
 * Shows a side's state on its mask and as a count. SetData runs through the fifteen indexes, asks
 * IsOwned about each and plays the owned or missing transition on the child Piece finds.
 * OwnedCount and SideCountText rest on the same IsOwned test, so the picture and the figure agree.
 */
#include "rewards/iphone/puzzle_mask.h"

#include "data/records/data_mgr.h"
#include "platform/engine/log.h"
#include "platform/ui/transition.h"

namespace UI::Iphone {

gui::Component* PuzzleMask::Piece(gui::Component* mask, int index) {
  if (!mask) return nullptr;
  gui::Object* obj = mask->GetChild("n" + std::to_string(index));
  return obj ? obj->asComponent() : nullptr;
}

void PuzzleMask::Play(gui::Component* piece, const char* transition, float delay) {
  if (!piece) return;
  if (gui::Transition* t = piece->GetTransition(transition)) t->Play({}, 1, delay);
}

// An unset side, a negative index or one past the end reads as missing, so a short list is fine:
// with {2, 0} index 0 is owned and counts once, index 14 is missing.
bool PuzzleMask::IsOwned(const PuzzleSide& side, int index) {
  return side && index >= 0 && static_cast<size_t>(index) < side->size() && (*side)[static_cast<size_t>(index)] != 0;
}

void PuzzleMask::SetData(const PuzzleSide& side, gui::Component* mask) {
  for (int i = 0; i < kSideCount; ++i) Play(Piece(mask, i), IsOwned(side, i) ? kOwned : kMissing);
}

int PuzzleMask::OwnedCount(const PuzzleSide& side) {
  int n = 0;
  for (int i = 0; i < kSideCount; ++i) n += IsOwned(side, i) ? 1 : 0;
  return n;
}

std::string PuzzleMask::SideCountText(const PuzzleSide& side) {
  return std::to_string(OwnedCount(side)) + "/" + std::to_string(kSideCount);
}

Data::IphonePuzzleData* PuzzleMask::Record(const char* who) {
  Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  if (!data) engine::Log::Error("{}: no puzzle record loaded", who);
  return data;
}

gui::Vec2 PuzzleMask::RootCenter(const gui::Object* obj) {
  if (!obj) return {};
  return obj->LocalToRoot({obj->width() / 2, obj->height() / 2});
}

}  // namespace UI::Iphone
