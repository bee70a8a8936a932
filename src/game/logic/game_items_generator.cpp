/*
 * Chooses one power-up by weight. GetGameItem asks GetCandidates for the three candidates, whose
 * weights come from the table and can drop to 0 where the grids or the coin total rule them out,
 * then makes one weighted pick. The random generator lives in the object, so the result depends on
 * the seed and on how many picks came before.
 */
#include "game/logic/game_items_generator.h"

#include "data/settings/game_tables.h"
#include "framework/utils/ienumerable_extensions.h"
#include "framework/utils/utils.h"
#include "game/logic/round_config.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

using Constant::RewardType;

namespace {

bool IsFree(const ItemData& cell) { return !cell.isCover; }
bool HasReward(const ItemData& cell) { return cell.meta().rewardMeta.type != RewardType::RewardTypeNone; }

// Stops at the first match; without grids or cells the answer is false, which leads to weight 0
// below.
template <typename Pred>
bool AnyCell(const std::vector<GridCells>& cards, Pred pred) {
  for (const GridCells& grid : cards) {
    for (const ItemData* cell : grid) {
      if (cell && pred(*cell)) return true;
    }
  }
  return false;
}

}  // namespace

GameItemsGenerator::GameItemsGenerator() : GameItemsGenerator(Other::Utils::GetRandomSeed()) {}

GameItemsGenerator::GameItemsGenerator(int32_t itemsRandomSeed)
    : _itemsRandomSeed(itemsRandomSeed), _itemsRandom(itemsRandomSeed) {}

int GameItemsGenerator::TableWeight(int id) {
  const AppSettings::ItemsConfigSetting* row = AppSettings::ItemsConfigSettings::Get(id);
  if (!row) {
    engine::Log::Error("GameItemsGenerator: ItemsConfig has no row {}, weight 0", id);
    return 0;
  }
  return row->Weight;
}

GameItemMeta GameItemsGenerator::CreateCardGameItem(int id, bool isFromSlot) {
  return GameItemMeta{id, 1, true, isFromSlot};
}

std::vector<GameItemMeta> GameItemsGenerator::GetCandidates(const std::vector<GridCells>& cards) const {
  GameItemMeta triple{TripleItemId, TableWeight(TripleItemId), true, false};
  GameItemMeta addGold{AddGoldItemId, TableWeight(AddGoldItemId), true, false};
  GameItemMeta anyDaub{AnyDaubItemId, TableWeight(AnyDaubItemId), true, false};

  // This condition matches the filter in GameItemEffects::MarkTripleCells; if the two drift apart,
  // a triple could be offered with a weight although it marks no cell.
  const bool tripleFits = AnyCell(cards, [](const ItemData& c) {
    return IsFree(c) && HasReward(c) && !c.HasGameItem(TripleItemId);
  });
  if (!tripleFits) {
    triple.weight = 0;
    Sdk::DebugUtils::Log("BingoInner: GameItemsGenerator: not fit,can not show triple item,set weight=0");
  }
  const bool addGoldFits = AnyCell(cards, [](const ItemData& c) { return IsFree(c) && !HasReward(c); });
  if (!addGoldFits) {
    addGold.weight = 0;
    Sdk::DebugUtils::Log("BingoInner: GameItemsGenerator: not fit,can not show add gold item,set weight=0");
  }
  // Reaching the limit is enough: with a CoinMaxSwitch of 100, 100 coins already rule it out.
  if (RoundConfig::Gold() >= RoundConfig::ReadGameConfig().CoinMaxSwitch) addGold.weight = 0;
  // Any-daub keeps its table weight whatever the cells look like.
  return {triple, addGold, anyDaub};
}

std::optional<GameItemMeta> GameItemsGenerator::GetGameItem(const std::vector<GridCells>& cards, int /*ballCount*/,
                                                            int /*ballMax*/) {
  std::vector<GameItemMeta> candidates = GetCandidates(cards);
  // All weights 0 take the first candidate: a triple that marks no cell.
  GameItemMeta pick = Other::IEnumerableExtensions::RandomElementByWeight(
      candidates, [](const GameItemMeta& m) { return static_cast<float>(m.weight); }, _itemsRandom.NextDouble());
  // The pick above has already used its random value, so a forced power-up does not shift later
  // draws. It is returned even when its weight is 0.
  if (_testItemId == TripleItemId || _testItemId == AddGoldItemId || _testItemId == AnyDaubItemId) {
    for (const GameItemMeta& candidate : candidates) {
      if (candidate.id == _testItemId) return candidate;
    }
  }
  if (pick.id == 0) return std::nullopt;
  return pick;
}

}  // namespace UI::Game
