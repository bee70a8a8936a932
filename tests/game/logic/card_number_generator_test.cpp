/*
 * Checks the cards dealt for a round: numbers in their columns, rewards within their limits,
 * favoured numbers shared between cards, and fixed layouts for the tutorial. CardFault gathers the
 * rules for a card and names the first one broken. The favoured numbers live in the static map
 * MoreCardWightNums, which the first card of a larger round fills and the other cards use, so
 * CardOne has to be generated first. Tests that look at the choice itself clear or preset that
 * map, since it outlives a generator.
 */
#include "game/logic/card_number_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/logic/card_grid_logic.h"
#include "game/logic/guide_stage.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using UI::Game::BingoGuideMgr;
using UI::Game::CardGridLogic;
using UI::Game::CardIndex;
using UI::Game::CardItemMeta;
using UI::Game::CardNumberGenerator;
using UI::Game::GuideStage;
using UI::Game::RewardGenerator;

// Every rule a generated grid keeps; empty when it keeps them all.
std::string CardFault(const std::vector<CardItemMeta>& cells) {
  // The size comes first because the loops below index 25 cells without a further check.
  if (cells.size() != 25) return "cell count " + std::to_string(cells.size());
  for (int column = 1; column <= 5; ++column) {
    std::set<int> numbers;
    for (int row = 1; row <= 5; ++row) {
      // Cells are stored column by column with five rows each, so column 2, row 3 is at index 1 *
      // 5 + 2 = 7.
      const CardItemMeta& cell = cells[static_cast<size_t>((column - 1) * 5 + row - 1)];
      if (cell.column != column || cell.row != row) return "cell out of place";
      // Each column has 15 numbers of its own: column 1 holds 1 to 15, column 2 holds 16 to 30,
      // column 5 holds 61 to 75.
      if (cell.number < 15 * (column - 1) + 1 || cell.number > 15 * column) {
        return "number " + std::to_string(cell.number) + " outside column " + std::to_string(column);
      }
      numbers.insert(cell.number);
      // Type 1 marks both diagonals, the centre included. (2,4) is on the right one, as 2 + 4 = 6.
      if (cell.positionType != ((column == row || column + row == 6) ? 1 : 0)) return "position type";
      if (cell.IsCenter() && cell.rewardMeta.type != RewardType::RewardTypeNone) return "the centre pays";
    }
    // The set drops repeats, so fewer than five entries means that a number came twice.
    if (numbers.size() != 5) return "repeated number in column " + std::to_string(column);
  }
  return "";
}

class CardNumberGeneratorTest : public testsupport::RoundLogicTest {};

TEST_F(CardNumberGeneratorTest, EveryCardIsValid) {
  struct Round {
    int cardCount;
    std::vector<CardIndex> grids;
  };
  const std::vector<Round> rounds{
      {1, {CardIndex::CardOne}},
      {2, {CardIndex::CardOne, CardIndex::CardTwo}},
      {4, {CardIndex::CardOne, CardIndex::CardTwo, CardIndex::CardThree, CardIndex::CardFour}},
  };
  // Cards are random, so one of each proves little. A pass deals 1 + 2 + 4 = 7 grids, which makes
  // 280 in all.
  for (int repeat = 0; repeat < 40; ++repeat) {
    for (const Round& round : rounds) {
      for (CardIndex index : round.grids) {
        CardGridLogic grid;
        grid.BindCardItem(index, round.cardCount);
        std::vector<CardItemMeta> metas;
        int cash = 0;
        int gold = 0;
        for (const UI::Game::ItemData* cell : grid.cells()) {
          metas.push_back(cell->meta());
          cash += cell->meta().rewardMeta.type == RewardType::RewardTypeCash;
          gold += cell->meta().rewardMeta.type == RewardType::RewardTypeGold;
        }
        ASSERT_EQ(CardFault(metas), "") << "cards " << round.cardCount << " grid " << static_cast<int>(index);
        // The new player's tiers (RewardConfig3): 1..4 dollar cells, 2..8 coin cells.
        EXPECT_GE(cash, 1);
        EXPECT_LE(cash, 4);
        EXPECT_GE(gold, 2);
        EXPECT_LE(gold, 8);
        ASSERT_NE(grid.CellAt(3, 3), nullptr);
        EXPECT_TRUE(grid.CellAt(3, 3)->isCover);
        EXPECT_EQ(grid.GetDaubCount(), 0);
      }
    }
  }
}

TEST_F(CardNumberGeneratorTest, RepeatedCallsGiveTheSameGrid) {
  CardNumberGenerator generator(CardIndex::CardOne, 1);
  // A copy, while the second result is a reference: if both were references to one list, a list
  // rebuilt by the second call would be compared with itself.
  const std::vector<CardItemMeta> first = generator.GetCardItemMetaList();
  const std::vector<CardItemMeta>& second = generator.GetCardItemMetaList();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].number, second[i].number);
    EXPECT_EQ(first[i].rewardMeta, second[i].rewardMeta);
  }
}

TEST_F(CardNumberGeneratorTest, OneGridRoundChoosesNoFavouredNumbers) {
  // Preset numbers show whether the map is touched: they must still be there after the card is
  // made.
  CardNumberGenerator::MoreCardWightNums = {{0, {1, 2, 3, 4, 5, 6}}};
  CardNumberGenerator(CardIndex::CardOne, 1).GetCardItemMetaList();
  EXPECT_EQ(CardNumberGenerator::MoreCardWightNums, (std::map<int, std::vector<int>>{{0, {1, 2, 3, 4, 5, 6}}}));
}

TEST_F(CardNumberGeneratorTest, FirstGridOfALargerRoundChoosesTheFavouredNumbersForAll) {
  for (int cardCount : {2, 4}) {
    CardNumberGenerator::MoreCardWightNums.clear();
    CardNumberGenerator(CardIndex::CardOne, cardCount).GetCardItemMetaList();
    // Also a copy, so that the cards made further down can be checked against the choice as the
    // first card left it.
    const auto chosen = CardNumberGenerator::MoreCardWightNums;
    ASSERT_EQ(chosen.size(), 5u);
    std::vector<int> firstOffsets;
    for (int column = 0; column < 5; ++column) {
      const std::vector<int>& numbers = chosen.at(column);
      ASSERT_EQ(numbers.size(), 6u);
      EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u);
      std::vector<int> offsets;
      for (int n : numbers) {
        // The map's keys start at 0, unlike the columns of a cell: key 1 covers 16 to 30.
        EXPECT_GE(n, 15 * column + 1);
        EXPECT_LE(n, 15 * column + 15);
        // Taking off the column's start makes columns comparable: 3 in column 0 and 33 in column 2
        // both give 3.
        offsets.push_back(n - 15 * column);
      }
      // One seed serves all columns: the same places in every column.
      if (column == 0) firstOffsets = offsets;
      EXPECT_EQ(offsets, firstOffsets) << "column " << column;
    }
    // The other grids of the round keep them.
    for (CardIndex index : {CardIndex::CardTwo, CardIndex::CardThree, CardIndex::CardFour}) {
      CardNumberGenerator(index, cardCount).GetCardItemMetaList();
      EXPECT_EQ(CardNumberGenerator::MoreCardWightNums, chosen);
    }
  }
}

TEST_F(CardNumberGeneratorTest, GridsOfAFourGridRoundShareTheFavouredNumbers) {
  // FourCardsWeight 2 in GameConfig3: six favoured numbers at weight 2 and
  // nine at 1 give a favoured share near 0.53 per grid, against 0.40 when
  // all weigh the same.
  int favoured = 0;
  int total = 0;
  // 100 rounds of four grids with 25 cells make 10000 cells, enough to bring the share close to
  // its expected value.
  for (int round = 0; round < 100; ++round) {
    std::vector<std::vector<CardItemMeta>> grids;
    for (CardIndex index : {CardIndex::CardOne, CardIndex::CardTwo, CardIndex::CardThree, CardIndex::CardFour}) {
      grids.push_back(CardNumberGenerator(index, 4).GetCardItemMetaList());
    }
    // Counting waits until all four grids are dealt, so each of them is measured against the same
    // map.
    for (const auto& grid : grids) {
      for (const CardItemMeta& cell : grid) {
        const std::vector<int>& chosen = CardNumberGenerator::MoreCardWightNums.at(cell.column - 1);
        favoured += std::count(chosen.begin(), chosen.end(), cell.number) > 0;
        ++total;
      }
    }
  }
  const double share = static_cast<double>(favoured) / total;
  // The lower bound lies well above the unweighted 0.40, so a draw that ignored the favoured
  // numbers would fail here.
  EXPECT_GT(share, 0.48);
  EXPECT_LT(share, 0.58);
}

TEST_F(CardNumberGeneratorTest, ColumnDrawEndsWhateverTheWeights) {
  const float inf = std::numeric_limits<float>::infinity();
  // These weights give a total that is zero, negative, huge, infinite or not a number, where a
  // weighted draw could loop forever or pick nothing. Comparisons with NaN are false, so it needs
  // its own case. Each card must still come out complete, with five different numbers in each
  // column.
  for (float weight : {0.0f, -1e9f, 1e30f, inf, -inf, std::nanf("")}) {
    CardNumberGenerator::MoreCardWightNums.clear();
    for (CardIndex index : {CardIndex::CardOne, CardIndex::CardTwo}) {
      CardNumberGenerator generator(index, 4, weight, weight, 7, {1, 2, 3, 4, 5}, RewardGenerator(11, 12));
      EXPECT_EQ(CardFault(generator.GetCardItemMetaList()), "") << "weight " << weight;
    }
  }
}

TEST_F(CardNumberGeneratorTest, TutorialRoundsTakeTheFixedLayouts) {
  // The stage is set before the generator is created, as it decides which layout the card gets.
  Game().guideStage = 1;
  // Both expectations start at 0, so the values checked below must have been written while the
  // card was made.
  Game().dollarExpect = 0;
  Game().coinExpect = 0;
  ASSERT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageOne);
  std::vector<CardItemMeta> first = CardNumberGenerator(CardIndex::CardOne, 1).GetCardItemMetaList();
  // FirstStage2 (withdraw version 3): 12 at (1,1), 8 paying $3 at (1,3).
  ASSERT_EQ(first.size(), 25u);
  EXPECT_EQ(first[0].number, 12);
  EXPECT_EQ(first[2].number, 8);
  // Index 2 is column 1, row 3, since cells run down the column first.
  EXPECT_EQ(first[2].rewardMeta, (UI::Game::RewardGrid{RewardType::RewardTypeCash, 30000}));
  EXPECT_FLOAT_EQ(Game().dollarExpect, 70.0f);
  EXPECT_FLOAT_EQ(Game().coinExpect, 1000.0f);
  // The first round has one card only: another grid gets numbers of its own.
  EXPECT_EQ(CardFault(CardNumberGenerator(CardIndex::CardTwo, 2).GetCardItemMetaList()), "");

  Game().guideStage = 2;
  std::vector<CardItemMeta> second = CardNumberGenerator(CardIndex::CardTwo, 2).GetCardItemMetaList();
  ASSERT_EQ(second.size(), 25u);
  EXPECT_EQ(second[0].number, 7);
  EXPECT_EQ(second[1].rewardMeta, (UI::Game::RewardGrid{RewardType::RewardTypeGold, 600}));
}

}  // namespace
