// Starting and leaving rounds: the page switch 0.25 s after the home
// page's "out" transition, a new round page per round, the way home.
#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "game/game_imports.h"
#include "game/home/home_page.h"
#include "support/event_log.h"
#include "game/round/game_page.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/transition.h"
#include "support/game/main_scene_test.h"
#include "support/game/rate_requests.h"

namespace maintest {

using testsupport::EventLog;
using testsupport::MainSceneTest;

namespace {

namespace Event = Constant::Event;
using Data::DataMgr;
using UI::Main::GameScript;

// Two runs bracket the delay: at 0.2 s the home page still holds, and at 0.3 s the 0.25 s mark has
// passed and the round page is in place.
TEST_F(MainSceneTest, PlaySwitchesToARoundPageAfterAQuarterSecond) {
  bool isPlayGaming = false;
  // The hook writes to a local by reference, so it must not be called after this test body ends.
  // The flag starts false, and the last check passes only if a tick has reported true.
  UI::Game::Imports().FissionSecondTick.Install([&isPlayGaming](bool playing) { isPlayGaming = playing; });
  StartMain();
  // Created after the scene has started, so it counts just the round starts that follow the press.
  EventLog starts(Event::OnGameStart);
  const int64_t startedBefore = DataMgr::Instance().Game->totalStartTime;
  ASSERT_TRUE(PressPlay());

  // The cards are spent and the home page's transition runs.
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 4);
  // Compared with the value read before the press, so the check doesn't depend on what the record
  // held at start.
  EXPECT_EQ(DataMgr::Instance().Game->totalStartTime, startedBefore + 1);
  EXPECT_TRUE(script()->homePage()->GetTransition("out")->playing());
  EXPECT_EQ(script()->page(), GameScript::kHomePage);

  Run(0.2);
  EXPECT_EQ(script()->page(), GameScript::kHomePage);
  EXPECT_EQ(script()->gamePage(), nullptr);
  EXPECT_EQ(starts.count(), 0);

  Run(0.1);
  EXPECT_EQ(script()->page(), GameScript::kGamePage);
  UI::Game::GamePage* round = script()->gamePage();
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(script()->gameHolder()->numChildren(), 1);
  // The page fills the screen.
  EXPECT_FLOAT_EQ(round->width(), 720);
  EXPECT_FLOAT_EQ(round->height(), 1280);
  // Ticks come once a second, so a full second gives the sharing hook a tick while the round is
  // on.
  Run(1.0);
  EXPECT_TRUE(isPlayGaming) << "the tick tells sharing a round is on";
}

// Signed overflow is undefined in C++, so the count has to stay at INT64_MAX: one more round must
// neither wrap it to a negative number nor add to it.
TEST_F(MainSceneTest, TheRoundsStartedStopAtTheLimitOfTheirCount) {
  StartMain();
  DataMgr::Instance().Game->totalStartTime = INT64_MAX;
  ASSERT_TRUE(PressPlay());
  EXPECT_EQ(DataMgr::Instance().Game->totalStartTime, INT64_MAX);
}

TEST_F(MainSceneTest, PlayingAgainReplacesTheRoundPageAfterAQuarterSecond) {
  StartMain();
  ASSERT_TRUE(PressPlay());
  Run(0.3);
  UI::Game::GamePage* first = script()->gamePage();
  ASSERT_NE(first, nullptr);
  // The reference turns false once the page is disposed, which lets the test ask about the old
  // page after the raw pointer has stopped being usable.
  gui::Ref<UI::Game::GamePage> firstRef = first->handleAs<UI::Game::GamePage>();
  // The first round has already started here, so the single start expected below belongs to the
  // second one.
  EventLog starts(Event::OnGameStart);

  // These arguments ask for another round with two cards, where ExitGame(0, 0, ...) in the tests
  // below goes home. The stock was 5, the first round took 1, and this takes 2 more, which leaves
  // 2.
  first->ExitGame(1, 2, false);
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 2) << "two more cards spent";
  Run(0.2);
  EXPECT_TRUE(firstRef) << "the old page stays until the switch";
  EXPECT_EQ(script()->gamePage(), first);

  Run(0.1);
  EXPECT_FALSE(firstRef) << "the old page is disposed at the switch";
  ASSERT_NE(script()->gamePage(), nullptr);
  // One child means the old page left the holder as the new one came in. A second child would be a
  // round page left behind.
  EXPECT_EQ(script()->gameHolder()->numChildren(), 1);
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(script()->page(), GameScript::kGamePage);
}

TEST_F(MainSceneTest, LeavingReturnsHomeOnlyAfterTheReversedTransition) {
  StartMain();
  ASSERT_TRUE(PressPlay());
  Run(0.3);
  // Empties the log, so the rating requests counted below come from leaving the round and not from
  // the start.
  TakeLog();
  script()->gamePage()->ExitGame(0, 0, false);

  EXPECT_EQ(script()->page(), GameScript::kGamePage);
  EXPECT_TRUE(script()->homePage()->GetTransition("out")->playing());
  Run(0.15);
  EXPECT_EQ(script()->page(), GameScript::kGamePage);

  // This brings the time since leaving to 0.35 s. The page number changes between 0.15 s and here,
  // later than the exit call itself.
  Run(0.2);
  EXPECT_EQ(script()->page(), GameScript::kHomePage);
  EXPECT_EQ(script()->gameHolder()->numChildren(), 0);
  const std::string log = TakeLog();
  EXPECT_EQ(testsupport::RateRequests(log), 1) << "the rating prompt is considered";
  EXPECT_EQ(testsupport::RatePromptsShown(log), std::vector<std::string>{"game"});
  // The home page is back in full.
  EXPECT_FLOAT_EQ(Find("main/home/play_btn")->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Find("main/home/play_btn")->y(), 910.0f);
}

TEST_F(MainSceneTest, LeavingAfterAFullScreenAdSkipsTheRatingPrompt) {
  StartMain();
  ASSERT_TRUE(PressPlay());
  Run(0.3);
  TakeLog();
  // The third argument is the one difference from the exit in the test above, so it alone accounts
  // for the missing prompt.
  script()->gamePage()->ExitGame(0, 0, true);
  Run(0.4);
  EXPECT_EQ(script()->page(), GameScript::kHomePage);
  EXPECT_EQ(testsupport::RateRequests(TakeLog()), 0);
}

// The stand-in round page counts its updates; the real page drives its slot
// machine from the same call.
TEST_F(MainSceneTest, TheRoundPageIsUpdatedEveryFrameOnlyOnPageOne) {
  StartMain();
  ASSERT_TRUE(PressPlay());
  Run(0.3);
  UI::Game::GamePage* round = script()->gamePage();
  ASSERT_NE(round, nullptr);
  const int updates = round->updateCount();
  // Steps whole frames instead of a time span, so the number of updates is exact: 30 frames, 30
  // updates.
  clock_.StepFrames(30);
  EXPECT_EQ(round->updateCount(), updates + 30);
  round->ExitGame(0, 0, false);
  Run(0.4);
  ASSERT_EQ(script()->page(), GameScript::kHomePage);
  // With no round page held there is nothing left to update on the home page. The pointer taken
  // above is not used past the exit.
  EXPECT_EQ(script()->gamePage(), nullptr);
}

TEST_F(MainSceneTest, PlayWithTooFewCardsSpendsNothingAndStaysHome) {
  StartMain();
  DataMgr::Instance().Bingo->SetBingoCard(0);
  EventLog starts(Event::OnGameStart);
  ASSERT_TRUE(Click("main/home/play_btn"));
  // Twice the 0.25 s delay, so a switch set off by the click would have happened by now.
  Run(0.5);
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 0);
  EXPECT_EQ(script()->page(), GameScript::kHomePage);
  EXPECT_EQ(starts.count(), 0);
}

TEST_F(MainSceneTest, PlayClickedTwiceWithinTwoSecondsStartsOneRound) {
  StartMain();
  EventLog starts(Event::OnGameStart);
  ASSERT_TRUE(PressPlay());
  // The page is still home during the transition, but takes no press.
  script()->homePage()->GetTransition("out")->Stop();
  std::string error;
  // The transition was stopped first, so the refused click can't be put down to a running
  // animation.
  EXPECT_FALSE(gui::TestDriver::Click("main/home/play_btn", &error));
  Run(0.5);
  // The round starts although its transition was stopped, so the switch doesn't wait for the
  // animation to finish.
  EXPECT_EQ(starts.count(), 1);
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 4);
}

// The choice goes from one card to 2 and then to 4, where the add button is disabled. The same
// number is kept in the game record and is the price of the round: 5 in stock less 4 leaves 1.
TEST_F(MainSceneTest, TheCardCountChoiceDecidesTheRound) {
  StartMain();
  SkipTutorial();
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  EXPECT_EQ(Find("main/home/center/addCard_btn")->text(), "2");
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  EXPECT_EQ(Find("main/home/center/addCard_btn")->text(), "4");
  EXPECT_FALSE(Find("main/home/center/addCard_btn/add")->enabled()) << "4 is the most";
  EXPECT_EQ(DataMgr::Instance().Game->lastSelectCardCount, 4);
  ASSERT_TRUE(PressPlay());
  Run(0.3);
  ASSERT_NE(script()->gamePage(), nullptr);
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 1) << "four cards spent";
}

}  // namespace
}  // namespace maintest
