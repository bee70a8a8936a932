#pragma once
// The 25 numbers of one grid: five per column from the column's block of
// fifteen (B 1-15, I 16-30, N 31-45, G 46-60, O 61-75), drawn by weight. In a
// round of two or four grids six numbers of each column are favoured, so
// the grids share more numbers; then the grid's reward cells are bound.
#include <cstdint>
#include <map>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/card_index.h"
#include "game/logic/reward_generator.h"

namespace UI::Game {

class CardNumberGenerator {
 public:
  struct CardNum {
    int num = 0;
    float weight = 0;
  };
  using CardItemMeta = UI::Game::CardItemMeta;

  static constexpr int kColumnCount = 5;
  static constexpr int kNumbersPerColumn = 15;
  static constexpr int kCellsPerColumn = 5;
  static constexpr int kFavouredPerColumn = 6;

  // Column 0..4 -> its fifteen numbers (15 x column + 1 ..), weight 1. Made
  // once for the run.
  static void GenerateCardNumPool();
  static const std::map<int, std::vector<CardNum>>& CardNumPool();
  // Column 0..4 -> its six favoured numbers, chosen by grid 1 of a round of
  // more than one grid and shared by the round's other grids.
  static std::map<int, std::vector<int>> MoreCardWightNums;

  // Reads the two- and four-grid weights from the game configuration.
  CardNumberGenerator(CardIndex cardIndex, int cardCount);
  // Explicit weights and seeds (tests, benchmarks).
  CardNumberGenerator(CardIndex cardIndex, int cardCount, float twoCardsWeight, float fourCardsWeight,
                      int32_t columnRandomSeed, std::vector<int32_t> randomColumnNumSeedList,
                      RewardGenerator rewardGenerator);

  // The grid's 25 cells, column by column, rows in drawn order. In a
  // tutorial round the tutorial's fixed cells; otherwise made once and
  // returned again on later calls.
  const std::vector<CardItemMeta>& GetCardItemMetaList();

  // 1 on either diagonal (the centre included), else 0.
  static int PositionType(int column, int row);

 private:
  void GenerateMoreCardWightNums();
  std::vector<int> GetColumnNumbersByWeight(int column, int count);
  float GetCardNumWeight(int column, const CardNum& cardNum) const;

  float _twoCardsWeight = 0;
  float _fourCardsWeight = 0;
  std::vector<CardItemMeta> _cardItemList;
  CardIndex _cardIndex;
  int _cardCount;
  int32_t _columnRandomSeed = 0;
  std::vector<int32_t> _randomColumnNumSeedList;
  RewardGenerator _rewardGenerator;
};

}  // namespace UI::Game
