// What holds the draw: a bingo and its slot machine, the leave dialog, the
// prize windows, any modal window. The wait after a ball runs on through a
// pause; only the next draw waits for its end. Each source holds the draw
// with its own flag, so one source's release never ends another's hold.
#include "framework/constant_event.h"
#include "game/logic/game_items_generator.h"
#include "game/dialogs/leave_tips_window.h"
#include "game/round/round_fixture.h"
#include "platform/engine/time.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "support/ui_lookup.h"

namespace roundui {
namespace {

namespace Event = Constant::Event;
using Tavel::EventManager;
using UI::Game::CardGrid;
using UI::Game::PauseSource;
using testsupport::ClickAt;

constexpr double kFrame = 1.0 / 60.0;

class RoundPauseTest : public RoundTest {
 protected:
  // A one-grid round (4 s between balls) just after its first ball.
  void StartDrawing() {
    // Power-ups that daub would make lines of their own here.
    UI::Game::GameItemsGenerator::_testItemId = UI::Game::GameItemsGenerator::TripleItemId;
    ASSERT_NE(StartRound(1), nullptr);
    RunToFirstBall();
    lastBall_ = engine::Time::timeAsDouble();
  }
  double SinceLastBall() const { return engine::Time::timeAsDouble() - lastBall_; }
  // Runs to the next ball; returns the seconds it took after the last one.
  double WaitNextBall(double limit = 15) {
    EXPECT_TRUE(RunToNextBall(limit));
    const double gap = SinceLastBall();
    lastBall_ = engine::Time::timeAsDouble();
    return gap;
  }
  // Forces and daubs the numbers one ball at a time.
  void DrawAndDaub(CardGrid* grid, const std::vector<int>& numbers) {
    for (int number : numbers) {
      ForceNextBall(number);
      WaitNextBall();
      ASSERT_TRUE(ClickNumber(grid, number));
    }
  }
  CardGrid* FirstGrid() const { return page()->cards().front()->frontGrid(); }

  double lastBall_ = 0;
};

TEST_F(RoundPauseTest, APauseShorterThanTheWaitChangesNothing) {
  StartDrawing();
  Run(1.0);
  EventManager::TriggerEvent(Event::PauseGame);
  EXPECT_TRUE(page()->IsRoundPaused());
  Run(1.0);
  EventManager::TriggerEvent(Event::ResumeGame);
  EXPECT_FALSE(page()->IsRoundPaused());
  EXPECT_NEAR(WaitNextBall(), 4.0, kFrame + 1e-6);
}

TEST_F(RoundPauseTest, APauseLongerThanTheWaitHoldsOnlyTheNextDrawUntilItEnds) {
  StartDrawing();
  Run(1.0);
  EventManager::TriggerEvent(Event::PauseGame);
  Run(5.0);
  EXPECT_EQ(page()->ballCount(), 1) << "no ball while paused, though the wait is over";
  EventManager::TriggerEvent(Event::ResumeGame);
  // The wait ran on meanwhile: the ball comes at once.
  EXPECT_NEAR(WaitNextBall(), 6.0, 2 * kFrame + 1e-6);
  EXPECT_NEAR(WaitNextBall(), 4.0, kFrame + 1e-6) << "the pace goes on from there";
}

TEST_F(RoundPauseTest, AnyModalWindowHoldsTheDraw) {
  StartDrawing();
  Run(1.0);
  auto* window = gui::MakeWindow<UI::Game::Window::LeaveTipsWindow>();
  window->WrapperShow();
  ASSERT_TRUE(gui::Root::Instance()->HasAnyModalWindow());
  EXPECT_TRUE(page()->IsRoundPaused());
  EXPECT_FALSE(page()->pause().Any()) << "no flag: the window itself holds the draw";
  Run(5.0);
  EXPECT_EQ(page()->ballCount(), 1);
  window->Hide();
  const double gap = WaitNextBall();
  EXPECT_GT(gap, 6.0);
  EXPECT_LT(gap, 6.5);
}

TEST_F(RoundPauseTest, ThePrizeWindowsPausingTwiceAndResumingOnceReleaseTheDraw) {
  StartDrawing();
  Run(1.0);
  // One lucky-package claim: two pauses, one resume.
  EventManager::TriggerEvent(Event::PauseGame);
  EventManager::TriggerEvent(Event::PauseGame);
  Run(0.5);
  EventManager::TriggerEvent(Event::ResumeGame);
  EXPECT_FALSE(page()->IsRoundPaused());
  EXPECT_NEAR(WaitNextBall(), 4.0, kFrame + 1e-6);
}

TEST_F(RoundPauseTest, ABingoHoldsTheDrawAndTheGridsUntilItsSlotMachineHasClosed) {
  StartDrawing();
  CardGrid* grid = FirstGrid();
  EventLog triggers(Event::OnBingoTrigger), bingos(Event::OnBingo), slotFinishes(Event::OnSlotFinish);
  const std::vector<int> row = RowNumbers(grid, 1);
  // A number drawn but left undaubed, to try during the bingo.
  int spare = 0;
  for (int number : RowNumbers(grid, 4))
    if (!page()->ballGenerator().IsDrawn(number)) spare = number;
  ASSERT_NE(spare, 0);
  ForceNextBall(spare);
  WaitNextBall();
  DrawAndDaub(grid, row);

  ASSERT_EQ(triggers.count(), 1);
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo));
  EXPECT_EQ(grid->bingoCount(), 1);
  EXPECT_TRUE(grid->isDaubDisable());
  const int balls = page()->ballCount();
  ASSERT_TRUE(ClickNumber(grid, spare));
  EXPECT_FALSE(grid->logic().CellWithNumber(spare)->isCover) << "no daub while a bingo shows";

  // Banner, machine in, spin, machine out.
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  EXPECT_EQ(bingos.count(), 1);
  EXPECT_EQ(page()->ballCount(), balls) << "nothing drawn while the bingo and its machine showed";
  EXPECT_FALSE(grid->isDaubDisable()) << "the grids take daubs again";
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo)) << "the draw resumes a second later";
  Run(0.9);
  EXPECT_EQ(page()->ballCount(), balls);
  Run(0.2);
  EXPECT_FALSE(page()->pause().Any());
  EXPECT_EQ(page()->ballCount(), balls + 1) << "the wait is long over: the next ball came at once";
  ASSERT_TRUE(ClickNumber(grid, spare));
  EXPECT_TRUE(grid->logic().CellWithNumber(spare)->isCover);
}

TEST_F(RoundPauseTest, StayingInTheLeaveDialogWhileTheSlotMachineSlidesInKeepsTheDrawHeld) {
  StartDrawing();
  CardGrid* grid = FirstGrid();
  EventLog bingos(Event::OnBingo), slotFinishes(Event::OnSlotFinish);
  DrawAndDaub(grid, RowNumbers(grid, 2));
  const int balls = page()->ballCount();
  ASSERT_TRUE(clock_.RunUntil([&] { return bingos.count() == 1; }, 5));
  // The machine slides in now; the player asks to leave, then stays.
  clock_.StepFrames(6);
  ASSERT_TRUE(ClickAt("game/nav_bar/close_icon"));
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::LeaveDialog));
  clock_.StepFrames(12);
  ASSERT_NE(gui::TestDriver::Find("LeaveTipsWindow/base_dialog2/right_button"), nullptr);
  ASSERT_TRUE(ClickAt("LeaveTipsWindow/base_dialog2/right_button"));
  EXPECT_FALSE(page()->pause().IsSet(PauseSource::LeaveDialog));
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo)) << "staying ends the dialog's hold only";
  EXPECT_TRUE(gameOvers_.empty());

  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  EXPECT_EQ(page()->ballCount(), balls) << "no ball while the machine showed";
  Run(0.9);
  EXPECT_EQ(page()->ballCount(), balls);
  EXPECT_TRUE(RunToNextBall(0.4));
}

TEST_F(RoundPauseTest, LeavingThroughTheDialogExitsTheRoundHome) {
  StartDrawing();
  ASSERT_TRUE(ClickAt("game/nav_bar/close_icon"));
  clock_.StepFrames(12);
  ASSERT_TRUE(ClickAt("LeaveTipsWindow/base_dialog2/left_button"));
  ASSERT_EQ(gameOvers_.size(), 1u);
  EXPECT_EQ(gameOvers_[0].type, 0);
  EXPECT_EQ(gameOvers_[0].cardCount, 0);
  EXPECT_FALSE(gameOvers_[0].isFullAdShow);
  const int balls = page()->ballCount();
  Run(10);
  EXPECT_EQ(page()->ballCount(), balls);
}

TEST_F(RoundPauseTest, ALineFoundWhenTheMachineClosesOpensItAgainWithoutADrawBetween) {
  StartDrawing();
  CardGrid* grid = FirstGrid();
  EventLog bingos(Event::OnBingo), slotFinishes(Event::OnSlotFinish);
  // Row 1 and column 1 share their first cell: the daub of that cell
  // completes both lines at once.
  std::vector<int> row = RowNumbers(grid, 1), column = ColumnNumbers(grid, 1);
  const int shared = row.front();
  ASSERT_EQ(column.front(), shared);
  std::vector<int> others(row.begin() + 1, row.end());
  others.insert(others.end(), column.begin() + 1, column.end());
  DrawAndDaub(grid, others);
  // A drawn number the player keeps for later.
  int spare = 0;
  for (int number : RowNumbers(grid, 4))
    if (!page()->ballGenerator().IsDrawn(number) && number != row[1] && number != column[3]) spare = number;
  ASSERT_NE(spare, 0);
  ForceNextBall(spare);
  WaitNextBall();
  DrawAndDaub(grid, {shared});
  EXPECT_EQ(grid->bingoCount(), 1) << "one daub, one bingo";
  const int balls = page()->ballCount();

  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  EXPECT_EQ(grid->bingoCount(), 2) << "the column is found as the first machine closes";
  EXPECT_TRUE(grid->isDaubDisable()) << "and the grids stay closed for its own machine";
  ASSERT_TRUE(ClickNumber(grid, spare));
  EXPECT_FALSE(grid->logic().CellWithNumber(spare)->isCover);
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 2; }, 10));
  EXPECT_EQ(bingos.count(), 2);
  EXPECT_EQ(page()->ballCount(), balls) << "no draw between the two machines";
  Run(1.1);
  EXPECT_FALSE(page()->pause().Any()) << page()->pause().ToString() << " bingos " << grid->bingoCount()
                                      << " finishes " << slotFinishes.count() << " items "
                                      << page()->totalItemTriggerCount();
}

TEST_F(RoundPauseTest, ABingoRightAfterAMachineClosesIsNotReleasedByTheOldResume) {
  StartDrawing();
  CardGrid* grid = FirstGrid();
  EventLog triggers(Event::OnBingoTrigger), slotFinishes(Event::OnSlotFinish);
  std::vector<int> second = RowNumbers(grid, 2);
  const int last = second.back();
  second.pop_back();
  DrawAndDaub(grid, second);
  ForceNextBall(last);
  WaitNextBall();  // drawn, kept undaubed
  DrawAndDaub(grid, RowNumbers(grid, 1));
  ASSERT_EQ(triggers.count(), 1);
  const int balls = page()->ballCount();
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  // Within the second before the draw resumes, the player completes row 2.
  Run(0.3);
  ASSERT_TRUE(ClickNumber(grid, last));
  ASSERT_EQ(triggers.count(), 2);
  Run(1.5);
  EXPECT_EQ(page()->ballCount(), balls) << "the first machine's resume does not end the second bingo's hold";
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo));
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 2; }, 10));
  Run(1.1);
  EXPECT_FALSE(page()->pause().Any());
}

}  // namespace
}  // namespace roundui
