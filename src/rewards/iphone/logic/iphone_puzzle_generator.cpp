/*
 * Draws the pieces of a three-phone claim by weight, without replacement. Create reads the owned
 * count to choose between missing pieces only and the whole table, then Generate filters the rows
 * and picks from what is left. The puzzle record is only read here; marking the result as owned is
 * up to the caller.
 */
#include "rewards/iphone/logic/iphone_puzzle_generator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "framework/utils/ienumerable_extensions.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Iphone {

namespace {
using Row = AppSettings::SlotItemConfigAbSetting;

// Piece numbers start at 1 and run through the front, then the back: kSideCount is the last front
// entry, kSideCount + 1 is back entry 0. A side with no list, or one too short, counts as not
// owned.
bool Owned(const Data::IphonePuzzleData& data, int num) {
  const int side = Data::IphonePuzzleData::kSideCount;
  if (num < 1 || num > 2 * side) return false;
  const auto& entries = num <= side ? data.frontPuzzle : data.backPuzzle;
  const size_t i = static_cast<size_t>(num <= side ? num - 1 : num - 1 - side);
  return entries && i < entries->size() && (*entries)[i] != 0;
}

bool Drawable(const Row& row) { return std::isfinite(row.Weight) && row.Weight > 0; }
}  // namespace

std::vector<Row> IphonePuzzleGenerator::GetIphoneWeightList() {
  std::vector<Row> list;
  for (const Row& row : AppSettings::SlotItemConfigAbSettings::GetAll()) {
    if (row.Type == kPieceType) list.push_back(row);
  }
  return list;
}

std::vector<int> IphonePuzzleGenerator::Create() {
  const Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  const int owned = data ? data->Count() : 0;
  // With 24 pieces owned repeats are still barred, with 25 they are allowed. No loaded record
  // counts as 0 owned, and Generate then has nothing to exclude.
  return Generate(GetIphoneWeightList(), owned < kRepeatFrom);
}

std::vector<int> IphonePuzzleGenerator::Generate(const std::vector<Row>& list, bool noRepeat) {
  const Data::IphonePuzzleData* data = Data::DataMgr::Instance().IphonePuzzleData;
  std::vector<Row> candidates;
  for (const Row& row : list) {
    if (noRepeat && data && Owned(*data, row.Num)) continue;
    if (Drawable(row)) candidates.push_back(row);
  }
  // Each next pick is weighted over the pieces not yet picked: the same
  // odds as drawing again until a new piece comes, without the loop that
  // never ends when too few pieces are left.
  std::vector<int> picked;
  while (static_cast<int>(picked.size()) < kPickCount && !candidates.empty()) {
    Row pick = Other::IEnumerableExtensions::RandomElementByWeight(candidates, [](const Row& r) { return r.Weight; });
    // Float rounding can run the pick past the last candidate.
    if (std::none_of(candidates.begin(), candidates.end(), [&](const Row& r) { return r.Num == pick.Num; })) {
      // The loop condition guarantees at least one candidate, so back() is valid.
      pick = candidates.back();
    }
    picked.push_back(pick.Num);
    // Removes by number, not by row, so a piece listed in two rows still can't be picked twice.
    std::erase_if(candidates, [&](const Row& r) { return r.Num == pick.Num; });
  }
  if (static_cast<int>(picked.size()) < kPickCount) {
    engine::Log::Warning("{}only {} distinct piece(s) can be drawn", TAG, picked.size());
  }
  Sdk::DebugUtils::Log("{}noRepeat={} pieces={}", TAG, noRepeat, fmt::join(picked, ","));
  return picked;
}

}  // namespace UI::Iphone
