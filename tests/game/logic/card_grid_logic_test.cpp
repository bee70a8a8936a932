/*
 * Takes one card's grid through its steps: binding cells, daubing, finding and accepting bingos,
 * showing power-ups and paying rewards. A number normally has to drop before its cell can be
 * daubed, FindNewBingo then returns a complete line, and AcceptBingo marks that line and raises
 * the count, which stops at three. Until a line is accepted the grid still treats it as new, so
 * the tests accept each one before they look for the next. Paying works on the shared balance and
 * sends events, so that test runs on the round fixture.
 */
#include "game/logic/card_grid_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "game/logic/grid_helpers.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using roundtest::DaubAll;
using roundtest::NumberAt;
using roundtest::PlainCells;
using UI::Game::BingoType;
using UI::Game::CardGridLogic;
using UI::Game::CardIndex;
using UI::Game::ItemData;
using Refusal = CardGridLogic::DaubRefusal;

TEST(CardGridLogicTest, CentreIsDaubedFromTheStartAndCountsForLines) {
  CardGridLogic unfilled;
  // The daub count leaves out the centre, and a grid without cells must give 0 here, not a
  // negative number.
  EXPECT_EQ(unfilled.GetDaubCount(), 0);
  EXPECT_FALSE(unfilled.FindNewBingo().has_value());

  CardGridLogic grid;
  grid.BindCells(CardIndex::CardTwo, PlainCells());
  EXPECT_TRUE(grid.isBindData());
  EXPECT_EQ(grid.cardIndex(), CardIndex::CardTwo);
  ItemData* centre = grid.CellAt(3, 3);
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->isCover);
  ASSERT_EQ(grid.clickNumbers().size(), 1u);
  EXPECT_EQ(grid.clickNumbers()[0], centre);
  // The centre is in clickNumbers, which has one entry, yet the count of daubs is still 0.
  EXPECT_EQ(grid.GetDaubCount(), 0);

  // Four daubs and the centre fill row 3, so a line of five goes with a count of 4.
  DaubAll(grid, {{1, 3}, {2, 3}, {4, 3}, {5, 3}});
  EXPECT_EQ(grid.GetDaubCount(), 4);
  ASSERT_TRUE(grid.FindNewBingo().has_value());
}

TEST(CardGridLogicTest, DaubRule) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  ItemData* cell = grid.CellAt(2, 4);
  EXPECT_EQ(grid.CheckDaub(cell), Refusal::NotDrawn);
  // A null cell gets a refusal of its own instead of being read.
  EXPECT_EQ(grid.CheckDaub(nullptr), Refusal::NoCell);
  grid.OnNewBallDrop({NumberAt(2, 4), 7});
  EXPECT_EQ(grid.curBallDrop().index, 7);
  EXPECT_EQ(grid.dropBalls().back(), std::to_string(NumberAt(2, 4)));
  // The number is drawn and the cell is free by now, so the switch alone causes this refusal.
  grid.setIsDaubDisable(true);
  EXPECT_EQ(grid.CheckDaub(cell), Refusal::DaubDisabled);
  grid.setIsDaubDisable(false);
  EXPECT_EQ(grid.CheckDaub(cell), Refusal::None);
  grid.Daub(cell);
  EXPECT_TRUE(cell->isCover);
  EXPECT_EQ(grid.CheckDaub(cell), Refusal::AlreadyDaubed);
  grid.Daub(cell);  // a second daub changes nothing
  EXPECT_EQ(grid.GetDaubCount(), 1);
  // Another grid's number that was not drawn here.
  EXPECT_EQ(grid.CheckDaub(grid.CellAt(2, 5)), Refusal::NotDrawn);
}

TEST(CardGridLogicTest, FourthLineOnAGridIsNeverPaid) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  // No other line completes on the way. Column 3 comes closest, having the centre, but it lacks
  // (3,5).
  for (int row : {1, 2, 4}) {
    DaubAll(grid, {{1, row}, {2, row}, {3, row}, {4, row}, {5, row}});
    auto line = grid.FindNewBingo();
    ASSERT_TRUE(line.has_value()) << "row " << row;
    // The count in the award already includes the bingo just accepted, so it equals the grid's own
    // count after the call.
    const int count = grid.AcceptBingo(*line).bingoCount;
    EXPECT_EQ(count, grid.bingoCount());
  }
  EXPECT_EQ(grid.bingoCount(), 3);
  EXPECT_TRUE(grid.IsFullBingo());
  // Row 5 also completes column 3, both diagonals and the corners. Several new lines are there at
  // once, and the limit of three must hold back all of them.
  DaubAll(grid, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}});
  EXPECT_FALSE(grid.FindNewBingo().has_value());
  EXPECT_EQ(grid.bingoCount(), 3);
  // The row that was refused keeps its cells unmarked.
  for (int column = 1; column <= 5; ++column) EXPECT_FALSE(grid.CellAt(column, 5)->isBingo);
}

TEST(CardGridLogicTest, RowAndColumnAtOnceMakeOneBingoThenTheOther) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  // (1,1) comes last, so a single daub completes row 1 and column 1 together.
  DaubAll(grid, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 1}});
  auto first = grid.FindNewBingo();
  ASSERT_TRUE(first.has_value());
  // Without this the row would stay unpaid, and the next search would find it again instead of the
  // column.
  grid.AcceptBingo(*first);
  EXPECT_EQ(first->bingoArray[0]->row(), 1);
  EXPECT_EQ(first->bingoArray[4]->row(), 1);
  auto second = grid.FindNewBingo();
  ASSERT_TRUE(second.has_value());
  for (const ItemData* c : second->bingoArray) EXPECT_EQ(c->column(), 1);
}

// A cell pays its unit reward, times three when it carries item 1001: 500 becomes 1500 and 15000
// becomes 45000. A cell without a reward gives no payment at all, even with the item on it.
TEST(CardGridLogicTest, CellPayment) {
  struct Case {
    RewardType type;
    int64_t unit;
    bool triple;
    bool pays;
    int64_t value;
  };
  const std::vector<Case> cases{
      {RewardType::RewardTypeGold, 500, false, true, 500},
      {RewardType::RewardTypeGold, 500, true, true, 1500},
      {RewardType::RewardTypeCash, 15000, false, true, 15000},
      {RewardType::RewardTypeCash, 15000, true, true, 45000},
      {RewardType::RewardTypeNone, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    UI::Game::CardItemMeta meta;
    meta.column = 1;
    meta.row = 1;
    meta.rewardMeta = {c.type, c.unit};
    ItemData cell(meta, gui::Rect{});
    if (c.triple) cell.gameItemList.push_back({1001, false});
    auto payment = CardGridLogic::GetCellPayment(cell);
    // ASSERT and not EXPECT, because the lines below read through the optional.
    ASSERT_EQ(payment.has_value(), c.pays);
    if (c.pays) {
      EXPECT_EQ(payment->type, c.type);
      EXPECT_EQ(payment->value, c.value);
    }
  }
}

// The prize comes from one cell, not from the sum of the line. With 500 coins, 15000 cash and 800
// coins on the row the type is cash, so the prize is 15000. In the coin case the first cell is
// worth 0 and is skipped, which leaves 700.
TEST(CardGridLogicTest, BingoPrizeIsTheFirstCellOfTheBingosKindUntripled) {
  using roundtest::RewardAt;
  struct Case {
    const char* name;
    std::vector<UI::Game::CardItemMeta> cells;
    BingoType type;
    bool pays;
    int64_t value;
  };
  const std::vector<Case> cases{
      {"OneDollarTwoCoins",
       PlainCells({{2, 1, RewardType::RewardTypeGold, 500},
                   {4, 1, RewardType::RewardTypeCash, 15000},
                   {5, 1, RewardType::RewardTypeGold, 800}}),
       BingoType::CashBingo, true, 15000},
      {"FirstCoinCellPaysNothing",
       PlainCells({{1, 1, RewardType::RewardTypeGold, 0}, {3, 1, RewardType::RewardTypeGold, 700}}),
       BingoType::GoldBingo, true, 700},
      {"Plain", PlainCells(), BingoType::NormalBingo, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardGridLogic grid;
    grid.BindCells(CardIndex::CardOne, c.cells);
    // Every cell of the row is tripled, so a prize that took the item into account would be 45000
    // and not 15000.
    for (int column = 1; column <= 5; ++column) grid.CellAt(column, 1)->gameItemList.push_back({1001, false});
    DaubAll(grid, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    auto line = grid.FindNewBingo();
    ASSERT_TRUE(line.has_value());
    CardGridLogic::BingoAward award = grid.AcceptBingo(*line);
    EXPECT_EQ(award.type, c.type);
    EXPECT_EQ(award.bingoCount, 1);
    ASSERT_EQ(award.prize.has_value(), c.pays);
    if (c.pays) {
      EXPECT_EQ(award.prize->value, c.value);
    }
    for (const ItemData* cell : line->bingoArray) EXPECT_TRUE(cell->isBingo);
  }
}

TEST(CardGridLogicTest, AnyDaubOfACellDaubedMeanwhileKeepsOneEntry) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  ItemData* cell = grid.CellAt(1, 2);
  // The item is on the cell, but BindGameItems has not handled it yet, so the daub below gets in
  // first.
  cell->gameItemList.push_back({1006, false});
  // The player daubs the cell while the power-up's icon is on its way.
  DaubAll(grid, {{1, 2}});
  // The cell is covered already, so there is nothing to show, but the item must still be marked as
  // used.
  EXPECT_EQ(grid.BindGameItems(cell).show, CardGridLogic::GameItemShow::None);
  EXPECT_TRUE(cell->LastGameItem()->IsUsed);
  DaubAll(grid, {{2, 2}, {3, 2}, {4, 2}, {5, 2}});
  auto line = grid.FindNewBingo();
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->bingoArray[0]->row(), 2);
}

TEST(CardGridLogicTest, AnyDaubMakesTheNumberDaubableWithoutItsBall) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  ItemData* cell = grid.CellAt(5, 5);
  cell->gameItemList.push_back({1006, false});
  // This call does more than choose a picture: it adds the number to dropBalls as if it had been
  // drawn and daubs the cell.
  EXPECT_EQ(grid.BindGameItems(cell).show, CardGridLogic::GameItemShow::AnyDaub);
  EXPECT_TRUE(cell->isCover);
  EXPECT_EQ(grid.dropBalls().back(), std::to_string(NumberAt(5, 5)));
  EXPECT_EQ(grid.GetDaubCount(), 1);
  // Shown once.
  EXPECT_EQ(grid.BindGameItems(cell).show, CardGridLogic::GameItemShow::None);
}

// The icon depends on both the reward and the item. Item 1001 takes the "More" icon of the cell's
// reward and sets playOut, while the items that bring a reward show the plain icon.
TEST(CardGridLogicTest, PowerUpIconsOnCells) {
  struct Case {
    RewardType type;
    int id;
    const char* icon;
    bool playOut;
  };
  const std::vector<Case> cases{
      {RewardType::RewardTypeGold, 1002, "ui://game/rewardGold", false},
      {RewardType::RewardTypeGold, 1001, "ui://game/rewardGoldMore", true},
      {RewardType::RewardTypeCash, 1004, "ui://game/rewardUSD", false},
      {RewardType::RewardTypeCash, 1005, "ui://game/rewardUSD", false},
      {RewardType::RewardTypeCash, 1001, "ui://game/rewardUSDMore", true},
  };
  for (const Case& c : cases) {
    CardGridLogic grid;
    grid.BindCells(CardIndex::CardOne, PlainCells({{2, 2, c.type, 100}}));
    ItemData* cell = grid.CellAt(2, 2);
    EXPECT_EQ(grid.BindGameItems(cell).show, CardGridLogic::GameItemShow::None);  // nothing landed yet
    cell->gameItemList.push_back({c.id, false});
    CardGridLogic::GameItemDisplay shown = grid.BindGameItems(cell);
    EXPECT_EQ(shown.show, CardGridLogic::GameItemShow::Icon);
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.playOut, c.playOut);
    // Unlike item 1006, these items leave the cell undaubed, so the player still has to daub it.
    EXPECT_FALSE(cell->isCover);
  }
}

// Each OnBingoShown records the index of the ball that dropped last. The ball numbers 1, 2 and 3
// differ from the indexes 3, 11 and 28, so the text shows which of the two is used.
TEST(CardGridLogicTest, BingoBallIndexText) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  EXPECT_EQ(grid.GetBingoBallIndexStr(), "");
  grid.OnNewBallDrop({1, 3});
  grid.OnBingoShown();
  grid.OnNewBallDrop({2, 11});
  grid.OnBingoShown();
  grid.OnNewBallDrop({3, 28});
  grid.OnBingoShown();
  EXPECT_EQ(grid.GetBingoBallIndexStr(), "3-11-28");
}

class CardGridPayTest : public testsupport::RoundLogicTest {};

TEST_F(CardGridPayTest, PayCreditsTheBalanceAndTheRoundTally) {
  Data::GameRewardMgr tally;
  // The tally has to be listening before the first payment. RemoveEvent at the end takes it off
  // again before the local object is destroyed.
  tally.AddEvent();
  testsupport::EventLog goldChanged(Constant::Event::OnGoldChanged);
  testsupport::EventLog dollarChanged(Constant::Event::OnDollarChanged);
  CardGridLogic::Pay({RewardType::RewardTypeGold, 1500});
  CardGridLogic::Pay({RewardType::RewardTypeCash, 30000});
  // A payment of no kind must do nothing: no event, no balance change and no key in the tally,
  // although its value is 99.
  CardGridLogic::Pay({RewardType::RewardTypeNone, 99});
  EXPECT_EQ(Reward().gold, 1500);
  EXPECT_EQ(Reward().dollar, 30000);
  EXPECT_EQ(goldChanged.count(), 1);
  EXPECT_EQ(dollarChanged.count(), 1);
  EXPECT_EQ(tally.rewardDict().at(RewardType::RewardTypeGold), 1500);
  EXPECT_EQ(tally.rewardDict().at(RewardType::RewardTypeCash), 30000);
  EXPECT_EQ(tally.rewardDict().count(RewardType::RewardTypeNone), 0u);
  tally.RemoveEvent();
}

}  // namespace
