// The round's screens as a player sees them, saved under the build
// folder's test-shots/round: one, two and four grids mid-round, a bingo,
// and the power-up bar full. Each shot also checks what must be on it.
#include "game/round/round_fixture.h"

#include <cstddef>
#include <ostream>
#include <string>

#include "game/logic/game_items_generator.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"

namespace roundui {
namespace {

using UI::Game::CardGrid;

// A round some balls in with every drawn number daubed, on one, two and
// four grids; four grids are two cards of two sides, whose backs are shot
// too.
struct GridsScreen {
  const char* name;
  int grids;
  size_t cards;
  int balls;             // balls drawn after the first before the shot
  const char* shot;
  const char* backShot;  // after the flip; null: no flip
};

void PrintTo(const GridsScreen& c, std::ostream* os) { *os << c.name; }

class GridsScreenTest : public RoundTest, public ::testing::WithParamInterface<GridsScreen> {};

TEST_P(GridsScreenTest, MidRound) {
  const GridsScreen& c = GetParam();
  UI::Game::GamePage* round = StartRound(c.grids);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  for (int i = 0; i < c.balls; ++i) {
    DaubAllShown();
    ASSERT_TRUE(RunToNextBall());
  }
  DaubAllShown();
  Run(0.6);
  Shot(c.shot);
  EXPECT_EQ(round->cards().size(), c.cards);
  EXPECT_EQ(gui::TestDriver::Text("game/ball_container/ball_left/ballLeft_txt"),
            std::to_string(27 - round->ballCount()));
  if (!c.backShot) return;
  ASSERT_TRUE(gui::TestDriver::Click("game/switch"));
  Run(0.5);
  DaubAllShown();
  Run(0.6);
  Shot(c.backShot);
  EXPECT_EQ(gui::TestDriver::Text("game/switch/card_top"), "3");
}

INSTANTIATE_TEST_SUITE_P(Screens, GridsScreenTest,
                         ::testing::Values(GridsScreen{"OneGrid", 1, 1, 8, "one_grid", nullptr},
                                           GridsScreen{"TwoGrids", 2, 2, 8, "two_grids", nullptr},
                                           GridsScreen{"FourGrids", 4, 2, 6, "four_grids_front", "four_grids_back"}),
                         [](const ::testing::TestParamInfo<GridsScreen>& info) { return info.param.name; });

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
