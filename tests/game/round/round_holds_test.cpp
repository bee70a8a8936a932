// What holds a round's draw, event by event: each row is what the round
// page reports to its holds, in the page's order, with the answers the
// page acts on and the state it is left in. Where an answer tells the
// page to do more (a machine's close that resumes, a waiting power-up that
// runs), the row goes on with what the page then reports.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/logic/game_items_generator.h"
#include "game/round/round_holds.h"

namespace {

using UI::Game::GameItemMeta;
using UI::Game::RoundHolds;
using G = UI::Game::GameItemsGenerator;

enum class Op {
  Bingo,    // a grid found a line
  SlotIn,   // the slot machine slides in
  Close,    // it slid out, with or without resume
  Done,     // no further line: the bingo is over
  Delay,    // the resume delay after the machine is over
  Won,      // a power-up was won
  End,      // the power-up under way ended on every grid
  SlotEnd,  // ... and it came from a machine
  Take,     // the page asks for the next waiting power-up
  Ask,      // the leave question opens
  Stay,     // it is answered "stay" or closed
  Pause,    // "PauseGame" of the prize windows
  Resume,   // "ResumeGame"
  Left,     // the round was left
};

constexpr int kNoAnswer = -1;

struct Step {
  Op op;
  int arg = 0;              // Close, Done: resume; Won: the power-up's id
  int answer = kNoAnswer;   // Close, Done, Won, SlotEnd: 0 or 1; Take: id or 0
  const char* held = nullptr;  // the flags after the step, "" for none

  Step Held(const char* flags) const {
    Step s = *this;
    s.held = flags;
    return s;
  }
};

Step Bingo() { return {Op::Bingo}; }
Step SlotIn() { return {Op::SlotIn}; }
Step Close(bool resume, bool resumes) { return {Op::Close, resume, resumes}; }
Step Done(bool resume, bool resumeDue) { return {Op::Done, resume, resumeDue}; }
Step Delay() { return {Op::Delay}; }
Step Won(int id, bool runs) { return {Op::Won, id, runs}; }
Step End() { return {Op::End}; }
Step SlotEnd(bool resumesNow) { return {Op::SlotEnd, 0, resumesNow}; }
Step Take(int id) { return {Op::Take, 0, id}; }
Step Ask() { return {Op::Ask}; }
Step Stay() { return {Op::Stay}; }
Step Pause() { return {Op::Pause}; }
Step Resume() { return {Op::Resume}; }
Step Left() { return {Op::Left}; }

struct Final {
  const char* held;
  int running = 0;  // the id under way, 0 for none
  size_t waiting = 0;
  int owed = 0;
  bool bingo = false;
  bool resumeDue = false;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  Final end;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Runs one step; the answer the holds gave, or kNoAnswer.
int Apply(RoundHolds& holds, const Step& step) {
  switch (step.op) {
    case Op::Bingo: holds.BingoFound(); break;
    case Op::SlotIn: holds.SlotShown(); break;
    case Op::Close: return holds.SlotClosed(step.arg != 0);
    case Op::Done: return holds.BingoDone(step.arg != 0);
    case Op::Delay: holds.ResumeDelayOver(); break;
    case Op::Won: return holds.ItemWon(GameItemMeta{step.arg, 1, true, false});
    case Op::End: holds.ItemEnded(); break;
    case Op::SlotEnd: return holds.SlotItemEnded();
    case Op::Take: {
      const std::optional<GameItemMeta> next = holds.TakeWaitingItem();
      return next ? next->id : 0;
    }
    case Op::Ask: holds.LeaveAsked(); break;
    case Op::Stay: holds.LeaveStayed(); break;
    case Op::Pause: holds.PrizePaused(); break;
    case Op::Resume: holds.PrizeResumed(); break;
    case Op::Left: holds.RoundLeft(); break;
  }
  return kNoAnswer;
}

constexpr int Triple = G::TripleItemId;
constexpr int Gold = G::AddGoldItemId;
constexpr int Cash = G::AddCashItemId;
constexpr int MoreCash = G::AddMoreCashItemId;

const std::vector<Case> kCases = {
    // --- bingo
    {"ABingoHoldsUntilASecondAfterItsMachineClosed",
     {Bingo().Held("Bingo"), SlotIn(), Close(true, true), Done(true, true).Held("Bingo"), Delay().Held("")},
     {""}},
    {"AFurtherLineAtTheCloseKeepsTheHoldForItsOwnMachine",
     {Bingo(), SlotIn(), Close(true, true), Bingo(), SlotIn().Held("Bingo"), Close(true, true), Done(true, true),
      Delay()},
     {""}},
    {"ABingoInTheResumeDelayIsNotEndedByTheLastMachinesResume",
     {Bingo(), SlotIn(), Close(true, true), Done(true, true), Bingo(), Delay().Held("Bingo")},
     {"Bingo", 0, 0, 0, true}},
    {"AMachineWithoutABingoHoldsUntilItClosed",
     {SlotIn().Held("Bingo"), Close(true, true), Done(true, true), Delay()},
     {""}},
    {"TheRoundCompleteAtTheCloseKeepsTheHold",
     {Bingo(), SlotIn(), Close(true, true)},
     {"Bingo", 0, 0, 0, true}},
    // --- power-ups
    {"APowerUpHoldsUntilItEndedOnEveryGrid",
     {Won(Triple, true).Held("GameItem"), End().Held(""), Take(0)},
     {""}},
    {"APowerUpWonWhileOneRunsWaitsAndKeepsTheHold",
     {Won(Triple, true), Won(Gold, false), End().Held("GameItem"), Take(Gold), End(), Take(0)},
     {""}},
    {"AWaitingPowerUpWaitsBehindABingoToo",
     {Won(Triple, true), Won(Gold, false), Bingo(), End().Held("Bingo,GameItem"), Take(0), SlotIn(),
      Close(true, true), Done(true, true), Take(Gold), Delay().Held("GameItem")},
     {"GameItem", Gold}},
    {"TheLastWaitingPowerUpsEndReleasesTheDraw",
     {Won(Triple, true), Won(Gold, false), Won(Triple, false), End(), Take(Gold), End().Held("GameItem"),
      Take(Triple), End().Held("")},
     {""}},
    // --- a machine closing without resume
    {"AMachineClosedWithoutResumeHandsItsHoldToItsPowerUp",
     {Bingo(), SlotIn(), Close(false, false), Done(false, false).Held("Bingo"), Delay().Held("Bingo"),
      Won(Cash, true).Held("Bingo,GameItem"), End().Held("Bingo"), SlotEnd(true), Close(true, true),
      Done(true, true), Delay()},
     {""}},
    {"AMachinesPowerUpEndingBeforeItClosedLetsTheCloseResume",
     {Bingo(), SlotIn(), Won(Cash, true), End(), SlotEnd(false), Close(false, true), Done(true, true), Delay()},
     {""}},
    {"TwoMachinesOwingPowerUpsResumeOnTheLastOnesEnd",
     {Bingo(), SlotIn(), Close(false, false), Done(false, false), Bingo(), SlotIn(), Close(false, false),
      Done(false, false), Won(Cash, true), Won(Cash, false), End(), SlotEnd(false).Held("Bingo,GameItem"),
      Take(Cash), End(), SlotEnd(true), Close(true, true), Done(true, true), Delay()},
     {""}},
    {"AMachinesPowerUpEndingUnderAFurtherBingoLeavesTheResumeToItsMachine",
     {Bingo(), SlotIn(), Close(false, false), Done(false, false), Won(Cash, true), Bingo(), End(),
      SlotEnd(false).Held("Bingo"), SlotIn(), Close(true, true), Done(true, true), Delay()},
     {""}},
    {"AResumingCloseWithAPowerUpStillOwedLeavesTheResumeToIt",
     {Bingo(), SlotIn(), Close(false, false), Done(false, false), Bingo(), SlotIn(), Close(true, true),
      Done(true, false).Held("Bingo"), Delay().Held("Bingo"), Won(MoreCash, true), End(), SlotEnd(true),
      Close(true, true), Done(true, true), Delay()},
     {""}},
    // --- the leave question
    {"TheLeaveQuestionHoldsUntilStay", {Ask().Held("LeaveDialog"), Stay().Held("")}, {""}},
    {"StayingWhileAMachineSlidesInEndsTheQuestionsHoldOnly",
     {Bingo(), Ask(), SlotIn(), Stay().Held("Bingo"), Close(true, true), Done(true, true), Delay()},
     {""}},
    {"APowerUpEndingUnderTheQuestionLeavesItsHold",
     {Won(Triple, true), Ask(), End().Held("LeaveDialog"), Stay()},
     {""}},
    {"TheResumeDelayLeavesTheQuestionsHold",
     {Bingo(), SlotIn(), Ask(), Close(true, true), Done(true, true), Delay().Held("LeaveDialog")},
     {"LeaveDialog"}},
    // --- the prize windows' pause and resume
    {"ThePrizeWindowsPausingTwiceAndResumingOnceRelease", {Pause(), Pause().Held("PrizeWindow"), Resume()}, {""}},
    {"APrizeResumeLeavesTheBingosHold", {Bingo(), Pause(), Resume().Held("Bingo")}, {"Bingo", 0, 0, 0, true}},
    {"APrizePauseOutlastsAPowerUp",
     {Won(Triple, true), Pause(), End().Held("PrizeWindow"), Resume()},
     {""}},
    {"TheResumeDelayLeavesThePrizeWindowsHold",
     {Bingo(), SlotIn(), Close(true, true), Done(true, true), Pause(), Delay().Held("PrizeWindow"), Resume()},
     {""}},
    // --- leaving
    {"LeavingDropsThePowerUpsAndTheDueResume",
     {Bingo(), SlotIn(), Close(true, true), Done(true, true), Won(Triple, true), Won(Gold, false), Left(),
      Take(0), Delay().Held("Bingo,GameItem")},
     {"Bingo,GameItem"}},
};

class RoundHoldsTest : public ::testing::TestWithParam<Case> {};

TEST_P(RoundHoldsTest, EventSequence) {
  const Case& c = GetParam();
  RoundHolds holds;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    const int answer = Apply(holds, step);
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + holds.ToString());
    if (step.answer != kNoAnswer) {
      ASSERT_EQ(answer, step.answer) << "the answer of step " << i + 1;
    }
    if (step.held) {
      ASSERT_EQ(holds.pause().ToString(), step.held) << "after step " << i + 1;
    }
  }
  SCOPED_TRACE(holds.ToString());
  EXPECT_EQ(holds.pause().ToString(), c.end.held);
  EXPECT_EQ(holds.IsHeld(), *c.end.held != '\0');
  EXPECT_EQ(holds.runningItem() ? holds.runningItem()->id : 0, c.end.running);
  EXPECT_EQ(holds.waitingItemCount(), c.end.waiting);
  EXPECT_EQ(holds.slotItemsOwed(), c.end.owed);
  EXPECT_EQ(holds.isBingoShowing(), c.end.bingo);
  EXPECT_EQ(holds.isResumeDue(), c.end.resumeDue);
}

INSTANTIATE_TEST_SUITE_P(Sequences, RoundHoldsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
