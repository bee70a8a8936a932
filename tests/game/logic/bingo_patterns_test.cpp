/*
 * Checks which line a bingo search picks from the daubed cells, how the type of a bingo follows
 * from the rewards on it, and what makes two cells equal. The line tests bind a plain grid, drop
 * and daub the numbers of chosen places, search clickNumbers and compare the answer as column and
 * row pairs. The search takes account of the isBingo mark on the cells, so a test that wants the
 * next line has to mark the last one with Pay first. The type and cell tests build their cells by
 * hand and need no grid.
 */
#include "game/logic/bingo_patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/logic/card_grid_logic.h"
#include "game/logic/grid_helpers.h"

namespace {

using roundtest::DaubAll;
using roundtest::PlainCells;
using UI::Game::BingoPatterns;
using UI::Game::BingoType;
using UI::Game::CardGridLogic;
using UI::Game::CardIndex;
using UI::Game::ItemData;
using Places = std::vector<std::pair<int, int>>;

// Keeps the order of the cells, so a comparison checks the order of a line as well as its members.
Places PlacesOf(const std::vector<ItemData*>& cells) {
  Places out;
  for (const ItemData* c : cells) out.emplace_back(c->column(), c->row());
  return out;
}

// The ball has to drop before the daub, because a grid refuses a number that has not been drawn.
// The ball index stays at 1, as these tests do not look at it.
void DaubPlaces(CardGridLogic& grid, const Places& places) {
  for (auto [column, row] : places) {
    ItemData* cell = grid.CellAt(column, row);
    grid.OnNewBallDrop({cell->meta().number, 1});
    if (grid.CanDaub(cell)) grid.Daub(cell);
  }
}

struct LineCase {
  const char* name;
  Places daubs;
  Places expected;  // the line's cells in the order found; empty: no line
};

class LineKindTest : public ::testing::TestWithParam<LineCase> {};

// Rows and columns come back in the order they were daubed, but diagonals and corners in a fixed
// order by column. DiagonalLeft daubs (5,5) first and still expects (1,1) at the front.
TEST_P(LineKindTest, FindsTheLine) {
  const LineCase& c = GetParam();
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  DaubPlaces(grid, c.daubs);
  BingoPatterns::BingoResult result = BingoPatterns::CheckIsBingo(grid.clickNumbers());
  // An empty expected list means no bingo, and the next check then wants bingoArray to be empty
  // too.
  EXPECT_EQ(result.isBingo, !c.expected.empty());
  EXPECT_EQ(PlacesOf(result.bingoArray), c.expected);
}

// The centre (3,3) is daubed from the start and is first in the daub list.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, LineKindTest,
    ::testing::Values(
        LineCase{"Row1", {{5, 1}, {1, 1}, {3, 1}, {2, 1}, {4, 1}}, {{5, 1}, {1, 1}, {3, 1}, {2, 1}, {4, 1}}},
        LineCase{"Row3WithCentre", {{1, 3}, {2, 3}, {4, 3}, {5, 3}}, {{3, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}}},
        LineCase{"Column2", {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        LineCase{"Column3WithCentre", {{3, 5}, {3, 1}, {3, 2}, {3, 4}}, {{3, 3}, {3, 5}, {3, 1}, {3, 2}, {3, 4}}},
        LineCase{"DiagonalLeft", {{5, 5}, {1, 1}, {4, 4}, {2, 2}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        LineCase{"DiagonalRight", {{5, 1}, {1, 5}, {4, 2}, {2, 4}}, {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}},
        LineCase{"Corners", {{5, 5}, {1, 1}, {5, 1}, {1, 5}}, {{1, 1}, {1, 5}, {5, 1}, {5, 5}}},
        LineCase{"FourOfARow", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {}},
        LineCase{"ThreeCorners", {{1, 1}, {1, 5}, {5, 1}}, {}},
        LineCase{"OnlyTheCentre", {}, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Marks a found line as paid, as the grid does when it takes a bingo.
void Pay(const BingoPatterns::BingoResult& result) {
  // The array points at the grid's own cells, so the mark is seen by the next search of that grid,
  // even when the result passed in was a temporary.
  for (ItemData* c : result.bingoArray) c->isBingo = true;
}

TEST(BingoPatternsTest, SearchOrderIsRowsColumnsDiagonalsCorners) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  // Row 1, column 1, both diagonals and the corners, all complete at once.
  DaubPlaces(grid, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                    {2, 2}, {4, 4}, {5, 5}, {2, 4}, {4, 2}});
  std::vector<Places> found;
  // Six tries for four lines: the bound stops the loop should a paid line come back again and
  // again, and leaves room for a wrong fifth line to show in the count.
  for (int i = 0; i < 6; ++i) {
    BingoPatterns::BingoResult result = BingoPatterns::CheckIsBingo(grid.clickNumbers());
    if (!result.isBingo) break;
    found.push_back(PlacesOf(result.bingoArray));
    Pay(result);
  }
  // The corners all belong to paid lines by then: no fifth line.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0], (Places{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));  // row 1
  EXPECT_EQ(found[1], (Places{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));  // column 1
  EXPECT_EQ(found[2], (Places{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));  // left diagonal
  EXPECT_EQ(found[3], (Places{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}));  // right diagonal
}

TEST(BingoPatternsTest, PaidRowIsPassedOverForTheNextOne) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  DaubPlaces(grid, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
  Pay(BingoPatterns::CheckIsBingo(grid.clickNumbers()));
  // All five cells of row 1 are marked now and no other line is complete.
  EXPECT_FALSE(BingoPatterns::CheckIsBingo(grid.clickNumbers()).isBingo);
  DaubPlaces(grid, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}});
  EXPECT_EQ(PlacesOf(BingoPatterns::CheckIsBingo(grid.clickNumbers()).bingoArray),
            (Places{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST(BingoPatternsTest, CornersCountWhileTwoBelongToAPaidDiagonal) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  // With the centre these four complete the left diagonal, so paying it marks the corners (1,1)
  // and (5,5).
  DaubPlaces(grid, {{1, 1}, {2, 2}, {4, 4}, {5, 5}});
  Pay(BingoPatterns::CheckIsBingo(grid.clickNumbers()));
  // The right diagonal still lacks (2,4) and (4,2), so the corners are the one new line, with two
  // cells paid and two unpaid.
  DaubPlaces(grid, {{1, 5}, {5, 1}});
  BingoPatterns::BingoResult corners = BingoPatterns::CheckIsBingo(grid.clickNumbers());
  EXPECT_EQ(PlacesOf(corners.bingoArray), (Places{{1, 1}, {1, 5}, {5, 1}, {5, 5}}));
}

TEST(BingoPatternsTest, LineWithAPaidCellIsStillNew) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  DaubPlaces(grid, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
  Pay(BingoPatterns::CheckIsBingo(grid.clickNumbers()));
  DaubPlaces(grid, {{1, 2}, {1, 3}, {1, 4}, {1, 5}});  // column 1 shares (1,1)
  // One paid cell out of five does not rule a line out, while a row with all five paid is passed
  // over.
  EXPECT_EQ(PlacesOf(BingoPatterns::CheckIsBingo(grid.clickNumbers()).bingoArray),
            (Places{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}));
}

// Cash beats gold and gold beats no reward, wherever they stand on the line. A line without cells
// is a normal bingo.
TEST(BingoPatternsTest, BingoTypeFollowsTheBestRewardOnTheLine) {
  using Constant::RewardType;
  struct Case {
    std::vector<RewardType> rewards;
    BingoType expected;
  };
  const std::vector<Case> cases{
      {{RewardType::RewardTypeGold, RewardType::RewardTypeCash, RewardType::RewardTypeGold}, BingoType::CashBingo},
      {{RewardType::RewardTypeNone, RewardType::RewardTypeGold}, BingoType::GoldBingo},
      {{RewardType::RewardTypeNone, RewardType::RewardTypeNone}, BingoType::NormalBingo},
      {{}, BingoType::NormalBingo},
  };
  for (const Case& c : cases) {
    std::vector<ItemData> cells;
    for (size_t i = 0; i < c.rewards.size(); ++i) {
      UI::Game::CardItemMeta meta;
      meta.column = static_cast<int>(i) + 1;
      meta.row = 1;
      meta.rewardMeta = {c.rewards[i], 100};
      cells.emplace_back(meta, gui::Rect{});
    }
    // Pointers are taken in a second loop, once cells is full: emplace_back may move the vector's
    // elements and would leave earlier pointers dangling.
    BingoPatterns::BingoResult result{true, {}};
    for (ItemData& cell : cells) result.bingoArray.push_back(&cell);
    EXPECT_EQ(result.GetBingoType(), c.expected);
  }
}

TEST(ItemDataTest, EqualityHashAndTextUseThePlaceOnly) {
  UI::Game::CardItemMeta meta;
  meta.column = 3;
  meta.row = 4;
  meta.number = 42;
  ItemData cell(meta, gui::Rect{10, 20, 30, 40});
  // The key has the same place but is given no number or rectangle, so equality, hash and set
  // lookup must ignore both.
  ItemData key(3, 4);
  EXPECT_EQ(cell, key);
  EXPECT_FALSE(cell == ItemData(4, 3));
  // For column 3 and row 4 this is 4 ^ 1191 = 1187. Swapping column and row gives another value.
  EXPECT_EQ(cell.GetHashCode(), 4 ^ (3 * 397));
  EXPECT_EQ(std::hash<ItemData>{}(cell), std::hash<ItemData>{}(key));
  EXPECT_EQ(cell.ToString(), "34");
  std::unordered_set<ItemData> set{cell};
  EXPECT_EQ(set.count(ItemData(3, 4)), 1u);

  EXPECT_FALSE(cell.HasGameItem(1001));
  cell.gameItemList.push_back({1002, false});
  // 1001 goes in second, so LastGameItem must return the newest entry and not the first.
  cell.gameItemList.push_back({1001, false});
  EXPECT_TRUE(cell.HasGameItem(1001));
  EXPECT_EQ(cell.LastGameItem()->id, 1001);
}

}  // namespace
