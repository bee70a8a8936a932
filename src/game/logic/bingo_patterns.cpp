/*
 * Finds the first line among a grid's daubed cells that still has an unpaid cell. CheckIsBingo()
 * returns at the first hit, so two lines finished by one daub can come out only in separate calls.
 * Between those calls the caller must set isBingo on the returned cells, or the same line is found
 * again. The result points at the caller's cells and owns none of them.
 */
#include "game/logic/bingo_patterns.h"

#include <algorithm>

namespace UI::Game {

namespace {
constexpr int kLineLength = 5;
}

BingoType BingoPatterns::BingoResult::GetBingoType() const {
  auto any = [this](Constant::RewardType type) {
    return std::any_of(bingoArray.begin(), bingoArray.end(),
                       [type](const ItemData* cell) { return cell->meta().rewardMeta.type == type; });
  };
  if (any(Constant::RewardType::RewardTypeCash)) return BingoType::CashBingo;
  if (any(Constant::RewardType::RewardTypeGold)) return BingoType::GoldBingo;
  return BingoType::NormalBingo;
}

const std::vector<ItemData>& BingoPatterns::ArrPatternLeft() {
  static const std::vector<ItemData> pattern{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  return pattern;
}

const std::vector<ItemData>& BingoPatterns::ArrPatternRight() {
  static const std::vector<ItemData> pattern{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
  return pattern;
}

const std::vector<ItemData>& BingoPatterns::ArrPatternCorners() {
  static const std::vector<ItemData> pattern{{1, 1}, {1, 5}, {5, 1}, {5, 5}};
  return pattern;
}

BingoPatterns::BingoResult BingoPatterns::CheckIsBingo(const std::vector<ItemData*>& arr) {
  BingoResult result = CheckLines(arr, true);
  if (result.isBingo) return result;
  result = CheckLines(arr, false);
  if (result.isBingo) return result;
  result = CheckPattern(arr, ArrPatternLeft());
  if (result.isBingo) return result;
  result = CheckPattern(arr, ArrPatternRight());
  if (result.isBingo) return result;
  return CheckPattern(arr, ArrPatternCorners());
}

BingoPatterns::BingoResult BingoPatterns::CheckLines(const std::vector<ItemData*>& arr, bool byRow) {
  std::vector<ItemData*> line;
  line.reserve(kLineLength);
  for (int i = 1; i <= kLineLength; ++i) {
    line.clear();
    for (ItemData* cell : arr) {
      if ((byRow ? cell->row() : cell->column()) == i) line.push_back(cell);
    }
    // Exactly five cells are expected, so the list must hold each cell once: a duplicate would
    // make six and hide the line.
    if (static_cast<int>(line.size()) != kLineLength) continue;
    int paid = static_cast<int>(std::count_if(line.begin(), line.end(), [](const ItemData* c) { return c->isBingo; }));
    // One unpaid cell is enough. A column crossing a paid row has 1 paid cell of 5 and counts as
    // new; the row itself has 5 of 5 and is passed over.
    if (paid < kLineLength) return {true, line};
  }
  return {};
}

BingoPatterns::BingoResult BingoPatterns::CheckPattern(const std::vector<ItemData*>& arr,
                                                      const std::vector<ItemData>& pattern) {
  if (arr.size() < pattern.size()) return {};
  std::vector<ItemData*> line;
  line.reserve(pattern.size());
  for (const ItemData& key : pattern) {
    // The keys merely stand for positions. The grid's own cell is collected, so that marking the
    // result reaches the real cell.
    auto it = std::find_if(arr.begin(), arr.end(), [&key](const ItemData* cell) { return *cell == key; });
    if (it == arr.end()) return {};
    line.push_back(*it);
  }
  bool allPaid = std::all_of(line.begin(), line.end(), [](const ItemData* c) { return c->isBingo; });
  // Once both diagonals are paid, the four corners are all marked and give no bingo of their own.
  if (allPaid) return {};
  return {true, line};
}

}  // namespace UI::Game
