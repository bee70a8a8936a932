// Leaving a round: after ExitGame none of the round's timers fires and its
// draw stops, while other screens' timers and routines run on; once the
// page and its cards are disposed no listener of theirs is left on the bus.
#include <map>

#include "framework/constant_event.h"
#include "framework/timer_manager.h"
#include "game/logic/game_items_generator.h"
#include "game/round/round_fixture.h"
#include "platform/engine/routine.h"

namespace roundui {
namespace {

namespace Event = Constant::Event;
using Tavel::EventManager;
using Tavel::TimerManager;
using UI::Game::CardGrid;
using UI::Game::PauseSource;

std::map<std::string, size_t> ListenerCounts() {
  std::map<std::string, size_t> counts;
  for (const char* key : Event::All) counts[key] = EventManager::Instance().ListenerCount(key);
  return counts;
}

engine::Routine Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::WaitForSeconds(0.5);
  }
}

TEST_F(RoundTest, AfterExitGameNoRoundTimerFiresAndOtherTimersRunOn) {
  EventLog drops(Event::OnNewBallDrop), triggers(Event::OnGameItemTrigger);
  ASSERT_NE(StartRound(1), nullptr);
  // Another screen's timer and routine on the same behaviour.
  int otherFired = 0, ticks = 0;
  TimerManager::Once(3.0f, [&otherFired] { ++otherFired; }, false, &otherFired).Start();
  host_->StartCoroutine(Ticker(&ticks));
  // Just after the ready animation: the one-second start is pending.
  EventLog ready(Event::OnGameReadyGoFinish);
  ASSERT_TRUE(clock_.RunUntil([&] { return ready.count() == 1; }, 5));
  EXPECT_EQ(drops.count(), 0);
  page()->ExitGame(0, 0, false);
  ASSERT_EQ(gameOvers_.size(), 1u);
  Run(12);
  EXPECT_EQ(drops.count(), 0) << "the pending start never fired";
  EXPECT_FALSE(page()->isBallRoutineRunning());
  EXPECT_EQ(otherFired, 1) << "another screen's timer survives the round";
  EXPECT_GT(ticks, 20) << "and so does another routine on the behaviour";
}

TEST_F(RoundTest, ExitGameMidRoundStopsTheDrawAndThePendingPowerUp) {
  EventLog drops(Event::OnNewBallDrop), triggers(Event::OnGameItemTrigger);
  ASSERT_NE(StartRound(1), nullptr);
  RunToFirstBall();
  CardGrid* grid = page()->cards().front()->frontGrid();
  // Two daubs fill the bar: its trigger is a second away.
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}}) {
    const int number = grid->logic().CellAt(column, row)->meta().number;
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall());
    ASSERT_TRUE(ClickNumber(grid, number));
  }
  ASSERT_EQ(page()->gameItems()->state(), 1);
  const int balls = drops.count();
  page()->ExitGame(0, 0, false);
  EXPECT_FALSE(page()->isBallRoutineRunning());
  Run(20);
  EXPECT_EQ(triggers.count(), 0) << "the bar's auto-trigger was cancelled";
  EXPECT_EQ(drops.count(), balls) << "no ball after the exit";
  page()->ExitGame(0, 0, false);
  EXPECT_EQ(gameOvers_.size(), 1u) << "a second exit does nothing";
}

TEST_F(RoundTest, ExitGameWhileTheDrawWaitsToResumeKeepsItStopped) {
  EventLog drops(Event::OnNewBallDrop), slotFinishes(Event::OnSlotFinish);
  ASSERT_NE(StartRound(1), nullptr);
  RunToFirstBall();
  CardGrid* grid = page()->cards().front()->frontGrid();
  for (int number : RowNumbers(grid, 5)) {
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall());
    ASSERT_TRUE(ClickNumber(grid, number));
  }
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == 1; }, 10));
  const int balls = drops.count();
  page()->ExitGame(0, 0, false);
  Run(10);
  EXPECT_EQ(drops.count(), balls);
  EXPECT_TRUE(page()->pause().IsSet(PauseSource::Bingo)) << "the resume timer was cancelled";
}

TEST_F(RoundTest, ExitGameDropsThePowerUpUnderWayAndThoseWaiting) {
  ASSERT_NE(StartRound(1), nullptr);
  RunToFirstBall();
  // Dollar power-ups run without a first-use explanation.
  const UI::Game::GameItemMeta cash{UI::Game::GameItemsGenerator::AddCashItemId, 1, true, false};
  EventManager::TriggerEvent(Event::OnGameItemTrigger, cash);
  EventManager::TriggerEvent(Event::OnGameItemTrigger, cash);
  ASSERT_TRUE(page()->runningItem().has_value());
  ASSERT_EQ(page()->waitingItemCount(), 1u);
  page()->ExitGame(0, 0, false);
  EXPECT_FALSE(page()->runningItem().has_value());
  EXPECT_EQ(page()->waitingItemCount(), 0u);
  Run(5);
  EXPECT_FALSE(page()->runningItem().has_value()) << "nothing runs after the exit";
}

TEST_F(RoundTest, ADisposedPageLeavesNoListenerOnTheBus) {
  const std::map<std::string, size_t> before = ListenerCounts();
  ASSERT_NE(StartRound(4), nullptr);
  RunToFirstBall();
  EXPECT_GT(EventManager::Instance().ListenerCount(Event::OnNewBallDrop), before.at(Event::OnNewBallDrop));
  page()->ExitGame(0, 0, false);
  // The page's own subscriptions end at the exit; the cards' and the bar's
  // go with them.
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::PauseGame), before.at(Event::PauseGame));
  EXPECT_EQ(EventManager::Instance().ListenerCount(Event::OnNextBall), before.at(Event::OnNextBall));
  page()->Dispose();
  clock_.Step();
  EXPECT_EQ(ListenerCounts(), before);
}

TEST_F(RoundTest, APageDisposedWithoutExitStopsItsDrawToo) {
  EventLog drops(Event::OnNewBallDrop);
  ASSERT_NE(StartRound(2), nullptr);
  RunToFirstBall();
  const int balls = drops.count();
  page()->Dispose();
  Run(15);
  EXPECT_EQ(drops.count(), balls);
  EXPECT_TRUE(gameOvers_.empty()) << "nobody asked to leave";
}

}  // namespace
}  // namespace roundui
