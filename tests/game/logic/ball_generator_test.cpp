/*
 * Checks which bingo number BallGenerator gives out next and that no number from 1 to 75 comes
 * twice. InitBallPool builds a weighted pool from the cells of the grids, and GetBall takes one
 * ball out of it and remembers it as drawn, across later rebuilds. Must-hit balls, the tutorial's
 * script and a test ball come before the weighted draw. After AddEvent the generator also reacts
 * to game events; the drop event has to follow a draw for a test ball to end. Some tests call the
 * handlers directly, others go through the event bus.
 */
#include "game/logic/ball_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "game/logic/card_grid_logic.h"
#include "game/logic/game_item.h"
#include "game/logic/grid_helpers.h"
#include "game/logic/guide_stage.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using roundtest::NumberAt;
using roundtest::PlainCells;
using Tavel::EventManager;
using UI::Game::BallDrop;
using UI::Game::BallGenerator;
using UI::Game::BingoGuideMgr;
using UI::Game::CardGridLogic;
using UI::Game::CardIndex;
using UI::Game::GameItemMeta;
using UI::Game::GridCells;
using Ball = BallGenerator::Ball;

// The shipped factors of GameConfig3.
const BallGenerator::Factors kFactors{1.0f, 1.3f, 0.6f, 0.8f, 1.0f, 0.5f};

// The centre cell is skipped because it has no number of its own to draw.
std::set<int> Numbers(const GridCells& grid) {
  std::set<int> out;
  for (const UI::Game::ItemData* cell : grid) {
    if (!cell->meta().IsCenter()) out.insert(cell->meta().number);
  }
  return out;
}

// Each letter covers 15 numbers, so both ends of every range are tested: 15 is still "b" and 16
// already "i". Numbers outside 1 to 75 give an empty group.
TEST(BallGroupTest, ColumnLetters) {
  struct Case {
    int number;
    const char* group;
  };
  for (const Case& c : std::vector<Case>{{1, "b"}, {15, "b"}, {16, "i"}, {30, "i"}, {31, "n"}, {45, "n"},
                                         {46, "g"}, {60, "g"}, {61, "o"}, {75, "o"}, {0, ""}, {76, ""}}) {
    EXPECT_EQ((Ball{c.number, 1, false, false, false}.GetGroup()), c.group) << c.number;
  }
}

// A number starts at weight 1 and is multiplied once for every grid that holds it and for each
// bonus on its cell, each time by 1 plus a factor. The two grids carry the same numbers, so plain
// cells on the second one double the weight.
TEST(BallPoolTest, WeightsFollowTheCellsOfEveryGrid) {
  CardGridLogic a;
  a.BindCells(CardIndex::CardOne, PlainCells({{1, 2, RewardType::RewardTypeGold, 60},
                                              {1, 3, RewardType::RewardTypeCash, 10000}}));
  a.CellAt(1, 3)->gameItemList.push_back({1001, true});
  a.CellAt(1, 4)->gameItemList.push_back({1006, false});
  CardGridLogic b;
  b.BindCells(CardIndex::CardTwo, PlainCells());

  BallGenerator generator(kFactors, 1);
  generator.InitBallPool({a.cells(), b.cells()});
  ASSERT_EQ(generator.ballPool().size(), 75u);
  struct Case {
    int number;
    float weight;
    bool inCard;
  };
  const std::vector<Case> cases{
      {NumberAt(1, 1), 2.3f * 2.3f, true},          // a diagonal cell on both grids
      {NumberAt(1, 2), (2 * 1.6f) * 2, true},        // coin cell on a, plain on b
      {NumberAt(1, 3), (2 * 1.8f * 2) * 2, true},    // dollar cell with a triple
      {NumberAt(1, 4), (2 * 1.5f) * 2, true},        // any-daub power-up
      {NumberAt(3, 3), 1, false},                    // the centre is no grid number
      {NumberAt(1, 5) + 5, 1, false},                // 10: on no grid
  };
  for (const Case& c : cases) {
    const Ball* ball = generator.FindBall(c.number);
    ASSERT_NE(ball, nullptr) << c.number;
    // The products are built from float factors, so they are compared with a tolerance.
    EXPECT_NEAR(ball->weight, c.weight, 1e-4) << c.number;
    EXPECT_EQ(ball->isInCard, c.inCard) << c.number;
  }
  // Grid numbers first, in cell order, then the others from 1 to 75.
  EXPECT_EQ(generator.ballPool().front().number, NumberAt(1, 1));
}

// A drawn number has two states: missing from the pool until the next rebuild, then present at
// weight 0 and no longer marked as on a grid. The pool goes from 75 to 74 and the list of drawn
// balls keeps the number throughout.
TEST(BallPoolTest, DrawnBallLeavesThePoolAndComesBackAtWeightZero) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  BallGenerator generator(kFactors, 2);
  generator.InitBallPool({grid.cells()});
  const Ball first = generator.GetBall(false);
  EXPECT_TRUE(generator.IsDrawn(first.number));
  EXPECT_EQ(generator.FindBall(first.number), nullptr);
  EXPECT_EQ(generator.ballPool().size(), 74u);
  generator.InitBallPool({grid.cells()});
  const Ball* back = generator.FindBall(first.number);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->weight, 0.0f);
  EXPECT_FALSE(back->isInCard);
  EXPECT_EQ(generator.removedBallList(), std::vector<int>{first.number});
}

TEST(BallDrawTest, FractionZeroNeverDrawsADrawnBallAgain) {
  BallGenerator generator(kFactors, 3);
  generator.InitBallPool({});  // no grids: the pool is 1..75 in order
  // Forces ball 1 to be drawn first, so that the rebuilt pool begins with a ball of weight 0.
  Ball forced{1, 0, false, false, false};
  generator.OnNextBall(forced);
  ASSERT_EQ(generator.GetBall(false).number, 1);
  // Ends the test ball; otherwise it would still be pending in the draws below.
  generator.OnNewBallDrop(BallDrop{1, 1});
  generator.InitBallPool({});  // ball 1 is back first, at weight 0
  ASSERT_EQ(generator.ballPool().front().number, 1);
  // A fraction of 0 points at the very start of the weight range, where ball 1 sits with no width.
  // A draw that accepted the first ball reached would return it again. It must pass on to 2, and
  // then to 3 once 2 has left the pool.
  generator.SetFractionSourceForTests([] { return 0.0; });
  EXPECT_EQ(generator.GetBall(false).number, 2);
  EXPECT_EQ(generator.GetBall(false).number, 3);
}

TEST(BallDrawTest, MustHitWithNoUndrawnGridNumberLeftStillGivesAnUndrawnBall) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  const std::set<int> onGrid = Numbers(grid.cells());
  BallGenerator generator(kFactors, 4);
  generator.InitBallPool({grid.cells()});
  // The extra balls draw from the grid while it has undrawn numbers...
  std::set<int> drawn;
  // One draw for each number on the grid, so by the end the must-hit draws have used up all of
  // them.
  for (size_t i = 0; i < onGrid.size(); ++i) {
    const Ball ball = generator.GetBall(true);
    EXPECT_EQ(onGrid.count(ball.number), 1u) << ball.number;
    EXPECT_TRUE(ball.isMustHitBall);
    // The look belongs to balls from the must-hit power-up. Extra balls asked for through the
    // argument are must-hit without it.
    EXPECT_FALSE(ball.isMustHitBallStyle);
    drawn.insert(ball.number);
  }
  EXPECT_EQ(drawn, onGrid);
  // ...and then from the rest, by weight, before and after a rebuild.
  for (int i = 0; i < 3; ++i) {
    const Ball ball = generator.GetBall(true);
    EXPECT_EQ(onGrid.count(ball.number), 0u);
    EXPECT_GE(ball.number, 1);
    EXPECT_FALSE(generator.IsDrawn(ball.number) && drawn.count(ball.number));
    // A repeated number makes the insertion fail, which is what proves the ball is new.
    EXPECT_TRUE(drawn.insert(ball.number).second);
    // Brings the grid numbers back at weight 0. The next must-hit draw has to leave them alone
    // even though they are in the pool again.
    generator.InitBallPool({grid.cells()});
  }
}

TEST(BallDrawTest, WeightedDrawFavoursTheGrids) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  const std::set<int> onGrid = Numbers(grid.cells());
  BallGenerator::Factors heavy = kFactors;
  // A grid number now weighs about 100001 against 1 for a number off the grid. Even when a single
  // grid number is left, the others together weigh less than 75, so the draws practically stay on
  // the grid.
  heavy.positionRatioNormal = 1e5f;
  heavy.positionRatioX = 1e5f;
  BallGenerator generator(heavy, 5);
  generator.InitBallPool({grid.cells()});
  for (size_t i = 0; i < onGrid.size(); ++i) {
    const Ball ball = generator.GetBall(false);
    EXPECT_EQ(onGrid.count(ball.number), 1u) << ball.number;
    EXPECT_FALSE(ball.isMustHitBall);
  }
}

TEST(BallDrawTest, AllSeventyFiveThenNothing) {
  engine::Log::SetStderrEnabled(false);
  BallGenerator generator(kFactors, 6);
  generator.InitBallPool({});
  std::set<int> drawn;
  // Every third draw asks for a must-hit ball. There are no grids, so these too must fall back to
  // the whole pool.
  for (int i = 0; i < 75; ++i) drawn.insert(generator.GetBall(i % 3 == 0).number);
  EXPECT_EQ(drawn.size(), 75u);
  // An empty pool is answered with ball number 0, which isn't added to the drawn balls: the list
  // stays at 75.
  EXPECT_EQ(generator.GetBall(false).number, 0);
  EXPECT_EQ(generator.removedBallList().size(), 75u);
  engine::Log::SetStderrEnabled(true);
}

class BallGeneratorTest : public testsupport::RoundLogicTest {};

// The rounds alternate between one, two and four cards, 50 rounds each, and rebuild the pool while
// balls are being drawn. A rebuild that forgot a drawn ball would show up as a repeat.
TEST_F(BallGeneratorTest, NoBallIsDrawnTwiceInManyRounds) {
  for (int round = 0; round < 150; ++round) {
    const int cardCount = std::vector<int>{1, 2, 4}[round % 3];
    // The cell lists hold pointers to the grids' cells, so the grids have to live as long as the
    // pool is rebuilt from them. Owning each grid by pointer keeps it in place while the vector
    // grows.
    std::vector<std::unique_ptr<CardGridLogic>> grids;
    std::vector<GridCells> cells;
    for (int g = 1; g <= cardCount; ++g) {
      grids.push_back(std::make_unique<CardGridLogic>());
      cells.push_back(grids.back()->BindCardItem(static_cast<CardIndex>(g), cardCount));
    }
    BallGenerator generator;
    generator.AddEvent();
    generator.InitBallPool(cells);
    std::set<int> drawn;
    // 27 balls, a must-hit power-up after the tenth, a rebuild after every
    // fifth (as after each power-up), then five extra balls.
    for (int i = 1; i <= 32; ++i) {
      const Ball ball = generator.GetBall(i > 27);
      ASSERT_TRUE(drawn.insert(ball.number).second) << "round " << round << " ball " << i << ": " << ball.number;
      ASSERT_GE(ball.number, 1);
      ASSERT_LE(ball.number, 75);
      // Raised by hand, in the place of the round that would normally announce each ball.
      EventManager::TriggerEvent(Constant::Event::OnNewBallDrop, BallDrop{ball.number, i});
      if (i == 10) {
        // Arrives on a draw that is also followed by a rebuild, so the pending must-hit balls have
        // to survive InitBallPool.
        EventManager::TriggerEvent(Constant::Event::OnGameItemCome, GameItemMeta{1003, 1, false, false});
      }
      if (i % 5 == 0) generator.InitBallPool(cells);
    }
    generator.RemoveEvent();
  }
}

// All the sources are armed before the first draw, so the order of the results shows their
// priority and not the order in which they were set.
TEST_F(BallGeneratorTest, SourcesInOrderMustHitScriptTestBallWeighted) {
  Game().guideStage = 1;
  BingoGuideMgr::InitGuideStageBallList();
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  const std::set<int> onGrid = Numbers(grid.cells());
  BallGenerator generator(kFactors, 7);
  generator.AddEvent();
  generator.InitBallPool({grid.cells()});
  testsupport::EventLog itemEnd(Constant::Event::OnGameItemEnd);

  EventManager::TriggerEvent(Constant::Event::OnNextBall, Ball{60, 0, false, false, false});
  EventManager::TriggerEvent(Constant::Event::OnGameItemCome, GameItemMeta{1003, 1, false, false});
  // The power-up is over as soon as it is received: its end is raised during the call above, while
  // its two must-hit balls are still to be drawn.
  ASSERT_EQ(itemEnd.count(), 1);
  EXPECT_EQ(Tavel::EventArg<GameItemMeta>(itemEnd.objects()[0])->id, 1003);
  EXPECT_EQ(generator.mustHitBallCount(), 2);

  // 1. The two must-hit balls, on the grid, in the must-hit look.
  std::vector<int> drawn;
  for (int i = 0; i < 2; ++i) {
    const Ball ball = generator.GetBall(false);
    EXPECT_EQ(onGrid.count(ball.number), 1u);
    EXPECT_TRUE(ball.isMustHitBall);
    EXPECT_TRUE(ball.isMustHitBallStyle);
    drawn.push_back(ball.number);
  }
  // 2. The tutorial's script, passing over what was drawn already.
  std::vector<int> expected;
  // A must-hit ball may also be in the script. Such a number is left out of the expected list
  // because the generator skips it and goes on to the next one.
  for (int n : BingoGuideMgr::FirstStageBallNumbers()) {
    if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) expected.push_back(n);
  }
  std::vector<int> scripted;
  for (size_t i = 0; i < expected.size(); ++i) scripted.push_back(generator.GetBall(false).number);
  EXPECT_EQ(scripted, expected);
  // 3. The script is used up: the test window's ball...
  EXPECT_EQ(generator.GetBall(false).number, 60);
  EventManager::TriggerEvent(Constant::Event::OnNewBallDrop, BallDrop{60, 30});
  EXPECT_FALSE(generator.testBall().has_value());
  // 4. ...then weighted balls.
  std::set<int> before(generator.removedBallList().begin(), generator.removedBallList().end());
  const Ball weighted = generator.GetBall(false);
  EXPECT_FALSE(weighted.isMustHitBall);
  EXPECT_EQ(before.count(weighted.number), 0u);
  // Two must-hit balls, the scripted ones left over and the test ball. A skipped script number
  // isn't counted twice.
  EXPECT_EQ(before.size(), 2 + expected.size() + 1);
}

// The drop event, not the draw, clears the test ball. If the same number is set again after that,
// the generator sees that it was drawn and falls through to the weighted draw.
TEST_F(BallGeneratorTest, TestBallIsDrawnOnceAndNeverWhenAlreadyDrawn) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  BallGenerator generator(kFactors, 8);
  generator.AddEvent();
  generator.InitBallPool({grid.cells()});
  EventManager::TriggerEvent(Constant::Event::OnNextBall, Ball{42, 0, false, false, false});
  EXPECT_EQ(generator.GetBall(false).number, 42);
  // The round raises the drop, which ends the test ball.
  EventManager::TriggerEvent(Constant::Event::OnNewBallDrop, BallDrop{42, 1});
  EXPECT_FALSE(generator.testBall().has_value());
  // A test ball already drawn gives a weighted ball instead.
  EventManager::TriggerEvent(Constant::Event::OnNextBall, Ball{42, 0, false, false, false});
  const Ball next = generator.GetBall(false);
  EXPECT_NE(next.number, 42);
  EXPECT_GE(next.number, 1);
}

TEST_F(BallGeneratorTest, ScriptedBallsOnlyInTheTutorial) {
  // Stage 3 has no script, so asking for a ball gives no value. Stage 2 has one, whose first three
  // numbers come out in order.
  Game().guideStage = 3;
  BingoGuideMgr::InitGuideStageBallList();
  EXPECT_FALSE(BingoGuideMgr::GetStageBall().has_value());
  Game().guideStage = 2;
  BingoGuideMgr::InitGuideStageBallList();
  BallGenerator generator(kFactors, 9);
  generator.InitBallPool({});
  EXPECT_EQ(generator.GetBall(false).number, 19);
  EXPECT_EQ(generator.GetBall(false).number, 49);
  EXPECT_EQ(generator.GetBall(false).number, 26);
  // Audit mode skips the tutorial and stores 4.
  testsupport::SetAuditMode(true);
  EXPECT_NE(generator.GetBall(false).number, 37);
  EXPECT_EQ(Game().guideStage, 4);
  testsupport::SetAuditMode(false);
  // Audit mode is off again here, so it is the stored 4 that still reads as no tutorial.
  EXPECT_EQ(BingoGuideMgr::GetGuideStage(), UI::Game::GuideStage::GuideStageNo);
}

TEST_F(BallGeneratorTest, RemoveEventDropsOnlyItsOwnListeners) {
  testsupport::EventLog other(Constant::Event::OnGameItemCome);
  auto& bus = EventManager::Instance();
  {
    BallGenerator generator(kFactors, 10);
    generator.AddEvent();
    // One listener is the test's own log and the other the generator's, so after RemoveEvent a
    // count of 1 shows that the log was left in place.
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnGameItemCome), 2u);
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnNewBallDrop), 1u);
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnNextBall), 1u);
    // Another power-up is not a must-hit.
    EventManager::TriggerEvent(Constant::Event::OnGameItemCome, GameItemMeta{1002, 1, true, false});
    EXPECT_EQ(generator.mustHitBallCount(), 0);
    generator.RemoveEvent();
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnGameItemCome), 1u);
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnNewBallDrop), 0u);
    EXPECT_EQ(bus.ListenerCount(Constant::Event::OnNextBall), 0u);
    // Registers again so that the end of the scope has listeners to remove; the destructor must do
    // it without a call to RemoveEvent.
    generator.AddEvent();
  }
  // Gone with the generator.
  EXPECT_EQ(bus.ListenerCount(Constant::Event::OnGameItemCome), 1u);
  EXPECT_EQ(bus.ListenerCount(Constant::Event::OnNextBall), 0u);
  EventManager::TriggerEvent(Constant::Event::OnGameItemCome, GameItemMeta{1003, 1, false, false});
  // The log heard both power-ups, 1002 and 1003. The second was raised after the generator was
  // destroyed, so a listener left behind would have been called on a dead object.
  EXPECT_EQ(other.count(), 2);
}

}  // namespace
