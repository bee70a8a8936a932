/*
 * Keeps the owned phone pieces in two saved lists of flags. AddPuzzle and AddPuzzles both go
 * through Mark, which only changes memory, then save, and only then fire OnMobileChange, so
 * listeners run after the save call.
 */
#include "data/records/iphone_puzzle_data.h"

#include "data/settings/game_tables.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/engine/log.h"

namespace Data {

void IphonePuzzleData::Create() {
  frontPuzzle = std::vector<int32_t>(kSideCount, 0);
  backPuzzle = std::vector<int32_t>(kSideCount, 0);
  Save();
}

bool IphonePuzzleData::AddPuzzle(int32_t num) {
  if (!Mark(num)) return false;
  Save();
  Tavel::EventManager::TriggerEvent(Constant::Event::OnMobileChange);
  return true;
}

// Counts accepted numbers, not newly owned pieces: 3, 3, 31 returns 2, saves once and fires two
// events. If none is accepted, nothing is saved or fired.
int32_t IphonePuzzleData::AddPuzzles(const std::vector<int32_t>& nums) {
  int32_t marked = 0;
  for (int32_t num : nums) marked += Mark(num) ? 1 : 0;
  if (marked == 0) return 0;
  Save();
  for (int32_t i = 0; i < marked; ++i) Tavel::EventManager::TriggerEvent(Constant::Event::OnMobileChange);
  return marked;
}

bool IphonePuzzleData::Mark(int32_t num) {
  if (num < 1 || num > 2 * kSideCount) {
    engine::Log::Warning("IphonePuzzleData: AddPuzzle({}) refused, pieces are 1 to 30", num);
    return false;
  }
  std::optional<std::vector<int32_t>>& side = num <= kSideCount ? frontPuzzle : backPuzzle;
  // A side that was never made, or stored short, is filled up with missing
  // pieces rather than written past its end.
  if (!side) side.emplace();
  if (side->size() < static_cast<size_t>(kSideCount)) side->resize(kSideCount, 0);
  // Piece 15 is front index 14, piece 16 back index 0 and piece 30 back index 14.
  size_t index = static_cast<size_t>(num <= kSideCount ? num - 1 : num - 1 - kSideCount);
  (*side)[index] = 1;
  return true;
}

int32_t IphonePuzzleData::Count() const {
  int32_t owned = 0;
  for (const auto* side : {&frontPuzzle, &backPuzzle}) {
    // A side not yet made counts as no pieces.
    if (!*side) continue;
    for (int32_t entry : **side) owned += entry != 0 ? 1 : 0;
  }
  return owned;
}

// Each piece goes through AddPuzzle, so it saves and fires its own event.
void IphonePuzzleData::AddAllPuzzleForTest() {
  for (const AppSettings::SlotItemConfig1Setting& row : AppSettings::SlotItemConfig1Settings::GetAll()) {
    if (row.Type == 6 && row.Weight != 0) AddPuzzle(row.Num);
  }
}

}  // namespace Data
