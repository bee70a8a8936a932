// The round's screens as a player sees them, saved under the build
// folder's test-shots/round: one, two and four grids mid-round, a bingo,
// and the power-up bar full. Each shot also checks what must be on it.
#include "game/round/round_fixture.h"

#include "game/logic/game_items_generator.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"

namespace roundui {
namespace {

using UI::Game::CardGrid;

TEST_F(RoundTest, ScreenOneGrid) {
  UI::Game::GamePage* round = StartRound(1);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  for (int i = 0; i < 8; ++i) {
    DaubAllShown();
    ASSERT_TRUE(RunToNextBall());
  }
  DaubAllShown();
  Run(0.6);
  Shot("one_grid");
  EXPECT_EQ(round->cards().size(), 1u);
  EXPECT_EQ(gui::TestDriver::Text("game/ball_container/ball_left/ballLeft_txt"),
            std::to_string(27 - round->ballCount()));
}

TEST_F(RoundTest, ScreenTwoGrids) {
  UI::Game::GamePage* round = StartRound(2);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  for (int i = 0; i < 8; ++i) {
    DaubAllShown();
    ASSERT_TRUE(RunToNextBall());
  }
  DaubAllShown();
  Run(0.6);
  Shot("two_grids");
  EXPECT_EQ(round->cards().size(), 2u);
}

TEST_F(RoundTest, ScreenFourGrids) {
  UI::Game::GamePage* round = StartRound(4);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  for (int i = 0; i < 6; ++i) {
    DaubAllShown();
    ASSERT_TRUE(RunToNextBall());
  }
  DaubAllShown();
  Run(0.6);
  Shot("four_grids_front");
  ASSERT_TRUE(gui::TestDriver::Click("game/switch"));
  Run(0.5);
  DaubAllShown();
  Run(0.6);
  Shot("four_grids_back");
  EXPECT_EQ(gui::TestDriver::Text("game/switch/card_top"), "3");
}

TEST_F(RoundTest, ScreenBingo) {
  UI::Game::GamePage* round = StartRound(1);
  ASSERT_NE(round, nullptr);
  CardGrid* grid = round->cards().front()->frontGrid();
  const std::vector<int> row = RowNumbers(grid, 2);
  Run(2.0);  // the ready animation
  for (int number : row) {
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall());
    ASSERT_TRUE(ClickNumber(grid, number));
  }
  Run(0.45);
  Shot("bingo_banner");
  Run(2.5);
  Shot("bingo_line");
  EXPECT_EQ(grid->bingoCount(), 1);
}


TEST_F(RoundTest, ScreenReadyAndRoundOver) {
  UI::Game::GamePage* round = StartRound(2);
  ASSERT_NE(round, nullptr);
  Run(0.5);
  Shot("ready");
  Run(0.7);
  Shot("ready_go");
  // Nobody daubs; the draw runs out.
  ASSERT_TRUE(clock_.RunUntil([&] { return round->isGameOver(); }, 27 * 5 + 10));
  Run(0.8);
  Shot("round_over");
  EXPECT_NE(gui::TestDriver::Find("game/top_layer/roundOver"), nullptr);
}

TEST_F(RoundTest, ScreenPowerUpAndLeaveDialog) {
  UI::Game::GameItemsGenerator::_testItemId = UI::Game::GameItemsGenerator::AnyDaubItemId;
  UI::Game::GamePage* round = StartRound(1);
  ASSERT_NE(round, nullptr);
  CardGrid* grid = round->cards().front()->frontGrid();
  RunToFirstBall();
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}}) {
    const int number = grid->logic().CellAt(column, row)->meta().number;
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall());
    ASSERT_TRUE(ClickNumber(grid, number));
  }
  Run(0.6);
  Shot("power_up_full");
  EXPECT_EQ(round->gameItems()->state(), 1);
  Run(0.7);
  Shot("power_up_flight");
  Run(1.5);
  ASSERT_TRUE(gui::TestDriver::Click("game/nav_bar/close_icon"));
  Run(0.5);
  Shot("leave_dialog");
  EXPECT_NE(gui::TestDriver::Find("LeaveTipsWindow/base_dialog2/right_button"), nullptr);
}

}  // namespace
}  // namespace roundui
