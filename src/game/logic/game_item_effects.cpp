/*
 * Picks cells for a triggered power-up and records the power-up on them. The Mark methods share
 * one path: CellsWhere filters the grid, PickAtRandom takes up to the wanted number without
 * repeats, and the chosen cells get a GameItem whose icon is not yet shown. The lists hold
 * pointers to the grid's own cells, so a mark is visible through the grid at once. For any-daub,
 * the counts from ReadAnyDaubCounts feed GetAnyDaubCount, whose shares can pass through
 * MoveSharesOffFullCards before MarkAnyDaubCells takes one of them.
 */
#include "game/logic/game_item_effects.h"

#include <algorithm>
#include <string>

#include "game/logic/game_items_generator.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game {

using Constant::RewardType;

namespace {

// A uniform pick among the remaining candidates, one by one: the same
// choice as drawing any cell and drawing again on a repeat, and it ends.
GridCells PickAtRandom(GridCells candidates, int count, engine::Rng& random) {
  // A count of 0 or less gives an empty list, and too few candidates give all of them, in random
  // order.
  GridCells chosen;
  while (static_cast<int>(chosen.size()) < count && !candidates.empty()) {
    const int index = random.Next(static_cast<int>(candidates.size()));
    chosen.push_back(candidates[index]);
    candidates.erase(candidates.begin() + index);
  }
  return chosen;
}

template <typename Pred>
GridCells CellsWhere(const GridCells& grid, Pred pred) {
  GridCells out;
  for (ItemData* cell : grid) {
    if (cell && pred(*cell)) out.push_back(cell);
  }
  return out;
}

// Needs a list without null entries, such as CellsWhere returns.
std::string Numbers(const GridCells& cells) {
  std::string text;
  for (const ItemData* cell : cells) text += std::to_string(cell->meta().number) + ",";
  return text;
}

}  // namespace

GridCells GameItemEffects::MarkTripleCells(const GridCells& grid, engine::Rng& random) {
  // Cells that already carry a triple are skipped, so a second triple on the same grid goes to
  // other cells.
  GridCells eligible = CellsWhere(grid, [](const ItemData& c) {
    return !c.isCover && c.meta().rewardMeta.type != RewardType::RewardTypeNone &&
           !c.HasGameItem(GameItemsGenerator::TripleItemId);
  });
  GridCells chosen = PickAtRandom(std::move(eligible), kMaxTripleCellsPerGrid, random);
  for (ItemData* cell : chosen) cell->gameItemList.push_back(GameItem{GameItemsGenerator::TripleItemId, false});
  return chosen;
}

int GameItemEffects::RewardCellCount(int id) {
  switch (id) {
    case GameItemsGenerator::AddGoldItemId:
      return 2;
    case GameItemsGenerator::AddCashItemId:
      return 3;
    case GameItemsGenerator::AddMoreCashItemId:
      return 5;
    default:
      return 0;
  }
}

GridCells GameItemEffects::MarkRewardCells(const GridCells& grid, int id, const RewardMeta& reward,
                                           engine::Rng& random) {
  const int count = RewardCellCount(id);
  GridCells chosen = PickAtRandom(
      CellsWhere(
          grid, [](const ItemData& c) { return !c.isCover && c.meta().rewardMeta.type == RewardType::RewardTypeNone; }),
      count, random);
  const bool dollars = id == GameItemsGenerator::AddCashItemId || id == GameItemsGenerator::AddMoreCashItemId;
  if (dollars && static_cast<int>(chosen.size()) < count) {
    // The cells chosen so far still have no reward at this point, so the coin filter cannot return
    // them again. With 5 wanted and 3 empty cells found, up to 2 coin cells take the new reward.
    GridCells coinCells = CellsWhere(grid, [](const ItemData& c) {
      return !c.isCover && c.meta().rewardMeta.type == RewardType::RewardTypeGold;
    });
    GridCells more = PickAtRandom(std::move(coinCells), count - static_cast<int>(chosen.size()), random);
    chosen.insert(chosen.end(), more.begin(), more.end());
  }
  for (ItemData* cell : chosen) {
    cell->meta().rewardMeta.type = reward.type;
    cell->meta().rewardMeta.unitReward = reward.unitReward;
    cell->gameItemList.push_back(GameItem{id, false});
  }
  return chosen;
}

GameItemEffects::AnyDaubCounts GameItemEffects::ReadAnyDaubCounts() {
  AnyDaubCounts defaults;
  AnyDaubCounts counts;
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  auto read = [&sdk](const char* member, int fallback) {
    const int value = sdk.GetAB<int>("fun_bingo", member, fallback);
    // Each value falls back by itself: a bad daub_one leaves the other two as configured.
    return value > 0 ? value : fallback;
  };
  counts.daubOne = read("daub_one", defaults.daubOne);
  counts.daubTwo = read("daub_tuo", defaults.daubTwo);
  counts.daubFour = read("daub_four", defaults.daubFour);
  return counts;
}

std::vector<int> GameItemEffects::GetAnyDaubCount(int gridCount, const AnyDaubCounts& counts, engine::Rng& random) {
  if (gridCount <= 1) return {counts.daubOne};
  const int total = gridCount >= 4 ? counts.daubFour : counts.daubTwo;
  // The guard keeps the range of Next from being empty at a total of 1, which gives {1, 0}. A
  // total of 5 with a first share of 2 gives {2, 3}.
  const int first = total <= 1 ? 1 : random.Next(1, total);
  return {first, total - first};
}

std::vector<int> GameItemEffects::MoveSharesOffFullCards(std::vector<int> shares,
                                                         const std::vector<bool>& shownGridFull) {
  for (size_t i = 0; i < shares.size() && i < shownGridFull.size(); ++i) {
    // Shares {2, 3} with only the first card full become {0, 5}; with both full, {0, 0}. A card
    // without a flag counts as not full.
    if (!shownGridFull[i] || shares[i] == 0) continue;
    Sdk::DebugUtils::Log("任意涂抹：卡={} 已达最大bingo次数", i);
    const int moved = shares[i];
    shares[i] = 0;
    for (size_t j = 0; j < shares.size(); ++j) {
      if (j != i && !(j < shownGridFull.size() && shownGridFull[j])) {
        shares[j] += moved;
        break;
      }
    }
  }
  return shares;
}

GridCells GameItemEffects::MarkAnyDaubCells(const GridCells& shownGrid, int share, engine::Rng& random) {
  GridCells free = CellsWhere(shownGrid, [](const ItemData& c) { return !c.isCover; });
  Sdk::DebugUtils::Log("任意涂抹：可用的格子：{}", Numbers(free));
  // The list is moved from here, so the log of the free cells has to come first.
  GridCells chosen = PickAtRandom(std::move(free), std::max(share, 0), random);
  // Only the mark is added here; isCover stays false.
  for (ItemData* cell : chosen) cell->gameItemList.push_back(GameItem{GameItemsGenerator::AnyDaubItemId, false});
  return chosen;
}

}  // namespace UI::Game
