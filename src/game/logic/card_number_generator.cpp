/*
 * Builds a grid's cells on the first request and keeps them in the object for later requests.
 * GetCardItemMetaList first asks the tutorial for a fixed layout; without one it draws five
 * numbers for every column from a shared pool and hands the finished cells to the reward
 * generator. The pool and the table of favoured numbers are shared by all generators in the
 * process, while the seeds belong to one object. Grid 1 of a round with several grids must be
 * generated first, because it refills the favoured table the others read.
 */
#include "game/logic/card_number_generator.h"

#include <algorithm>
#include <optional>

#include "data/records/game_data.h"
#include "framework/utils/ienumerable_extensions.h"
#include "framework/utils/utils.h"
#include "game/logic/guide_stage.h"
#include "game/logic/round_config.h"
#include "platform/engine/random.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace {

// A function-local static is built on first use, so nothing depends on the initialisation order of
// globals; the empty optional means the pool has not been made yet.
std::optional<std::map<int, std::vector<CardNumberGenerator::CardNum>>>& PoolSlot() {
  static std::optional<std::map<int, std::vector<CardNumberGenerator::CardNum>>> pool;
  return pool;
}

std::vector<int32_t> FiveSeeds() {
  std::vector<int32_t> seeds;
  for (int i = 0; i < CardNumberGenerator::kColumnCount; ++i) seeds.push_back(Other::Utils::GetRandomSeed());
  return seeds;
}

}  // namespace

std::map<int, std::vector<int>> CardNumberGenerator::MoreCardWightNums;

void CardNumberGenerator::GenerateCardNumPool() {
  auto& slot = PoolSlot();
  if (slot) return;
  std::map<int, std::vector<CardNum>> pool;
  for (int column = 0; column < kColumnCount; ++column) {
    std::vector<CardNum>& nums = pool[column];
    for (int i = 1; i <= kNumbersPerColumn; ++i) nums.push_back(CardNum{kNumbersPerColumn * column + i, 1.0f});
  }
  slot = std::move(pool);
}

// The reference stays valid for the run, since a filled slot is never assigned again.
const std::map<int, std::vector<CardNumberGenerator::CardNum>>& CardNumberGenerator::CardNumPool() {
  GenerateCardNumPool();
  return *PoolSlot();
}

// Both arguments count from 1. Column 2, row 4 gives 1 because 2 + 4 = 6; zero-based indexes would
// miss the second diagonal.
int CardNumberGenerator::PositionType(int column, int row) { return (column == row || column + row == 6) ? 1 : 0; }

CardNumberGenerator::CardNumberGenerator(CardIndex cardIndex, int cardCount)
    : _cardIndex(cardIndex), _cardCount(cardCount) {
  const GameConfigValues config = RoundConfig::ReadGameConfig();
  _twoCardsWeight = config.TwoCardsWeight;
  _fourCardsWeight = config.FourCardsWeight;
  _columnRandomSeed = Other::Utils::GetRandomSeed();
  _randomColumnNumSeedList = FiveSeeds();
}

CardNumberGenerator::CardNumberGenerator(CardIndex cardIndex, int cardCount, float twoCardsWeight,
                                         float fourCardsWeight, int32_t columnRandomSeed,
                                         std::vector<int32_t> randomColumnNumSeedList,
                                         RewardGenerator rewardGenerator)
    : _twoCardsWeight(twoCardsWeight),
      _fourCardsWeight(fourCardsWeight),
      _cardIndex(cardIndex),
      _cardCount(cardCount),
      _columnRandomSeed(columnRandomSeed),
      _randomColumnNumSeedList(std::move(randomColumnNumSeedList)),
      _rewardGenerator(rewardGenerator) {
  // GetColumnNumbersByWeight indexes this list by column, so it must hold at least five seeds.
  // With three passed in, columns 3 and 4 get random seeds and can differ from run to run.
  while (_randomColumnNumSeedList.size() < static_cast<size_t>(kColumnCount)) {
    _randomColumnNumSeedList.push_back(Other::Utils::GetRandomSeed());
  }
}

const std::vector<CardNumberGenerator::CardItemMeta>& CardNumberGenerator::GetCardItemMetaList() {
  if (BingoGuideMgr::IsOnGuideStage()) {
    if (Data::GameData* game = RoundConfig::Game()) {
      game->dollarExpect = RewardGenerator::CalculateDollarExpectRatio();
      game->coinExpect = RewardGenerator::CalculateCoinExpectRatio();
    }
    std::vector<CardItemMeta> fixed = BingoGuideMgr::GetCardItemMetaList(_cardIndex);
    if (!fixed.empty()) {
      _cardItemList = std::move(fixed);
      return _cardItemList;
    }
    // A grid the tutorial has no layout for plays with numbers of its own.
    Sdk::DebugUtils::Log("BingoInner: no tutorial layout for card {}, numbers generated",
                         static_cast<int>(_cardIndex));
    _cardItemList.clear();
  }
  if (!_cardItemList.empty()) return _cardItemList;

  GenerateCardNumPool();
  // Must precede the column draws, whose weights depend on the table filled here.
  GenerateMoreCardWightNums();
  std::vector<CardItemMeta> cells;
  cells.reserve(kColumnCount * kCellsPerColumn);
  for (int column = 0; column < kColumnCount; ++column) {
    std::vector<int> numbers = GetColumnNumbersByWeight(column, kCellsPerColumn);
    for (size_t i = 0; i < numbers.size(); ++i) {
      CardItemMeta cell;
      cell.number = numbers[i];
      // Cells count columns and rows from 1, the loops from 0: the fourth number of column index 1
      // becomes column 2, row 4.
      cell.column = column + 1;
      cell.row = static_cast<int>(i) + 1;
      cell.positionType = PositionType(cell.column, cell.row);
      cells.push_back(cell);
    }
  }
  _rewardGenerator.BindItemReward(cells);
  _cardItemList = std::move(cells);
  return _cardItemList;
}

void CardNumberGenerator::GenerateMoreCardWightNums() {
  // Grids 2 to 4 leave the table as grid 1 made it, so that the round's grids favour the same
  // numbers.
  if (_cardCount <= 1 || _cardIndex != CardIndex::CardOne) return;
  MoreCardWightNums.clear();
  const auto& pool = CardNumPool();
  for (int column = 0; column < kColumnCount; ++column) {
    // One seed for every column on purpose: the favoured numbers take the
    // same places in each column.
    engine::Rng random(_columnRandomSeed);
    std::vector<int> candidates;
    for (const CardNum& cardNum : pool.at(column)) candidates.push_back(cardNum.num);
    std::vector<int>& chosen = MoreCardWightNums[column];
    // A uniform pick among the numbers not yet chosen: the same choice as
    // drawing any number and discarding repeats.
    while (chosen.size() < static_cast<size_t>(kFavouredPerColumn) && !candidates.empty()) {
      // Equal seeds and equal list sizes give equal indexes: a first index of 4 picks 5, 20, 35,
      // 50 and 65 in the five columns.
      const int index = random.Next(static_cast<int>(candidates.size()));
      chosen.push_back(candidates[index]);
      candidates.erase(candidates.begin() + index);
    }
  }
}

float CardNumberGenerator::GetCardNumWeight(int column, const CardNum& cardNum) const {
  float weight = cardNum.weight;
  // A table left over from an earlier round has no effect in a one-grid round, because the weight
  // is returned before the lookup.
  if (_cardCount != 2 && _cardCount != 4) return weight;
  auto it = MoreCardWightNums.find(column);
  if (it == MoreCardWightNums.end()) return weight;
  if (std::find(it->second.begin(), it->second.end(), cardNum.num) == it->second.end()) return weight;
  // With a factor of 2, six numbers weigh 2 and nine weigh 1, so on the first draw a favoured
  // number has a chance of 2/21 and another 1/21.
  return weight * (_cardCount == 4 ? _fourCardsWeight : _twoCardsWeight);
}

std::vector<int> CardNumberGenerator::GetColumnNumbersByWeight(int column, int count) {
  const int32_t seed = _randomColumnNumSeedList[static_cast<size_t>(column)];
  engine::Rng random(seed);
  // A copy, because picked numbers are erased while the shared pool must stay whole.
  std::vector<CardNum> candidates = CardNumPool().at(column);
  std::vector<int> held;
  // Each pick is among the numbers not yet held: the same distribution as
  // picking among all fifteen and drawing again on a repeat, and it ends
  // whatever the weights are.
  while (held.size() < static_cast<size_t>(count) && !candidates.empty()) {
    CardNum pick = Other::IEnumerableExtensions::RandomElementByWeight(
        candidates, [this, column](const CardNum& n) { return GetCardNumWeight(column, n); }, random.NextDouble());
    auto it =
        std::find_if(candidates.begin(), candidates.end(), [&pick](const CardNum& n) { return n.num == pick.num; });
    // Float rounding can leave the mark above the running sum: take the
    // last candidate, where the mark then lies.
    if (it == candidates.end()) it = candidates.end() - 1;
    held.push_back(it->num);
    candidates.erase(it);
  }
  return held;
}

}  // namespace UI::Game
