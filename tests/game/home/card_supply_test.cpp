// The card stock over time, on the virtual device clock: regeneration on
// the home page, the grant for time away after a pause and after a cold
// start, the cap, the clock moved either way, and the supply settings as
// the home page applies them (their rules: tests/data/records).
#include <string>

#include "data/records/data_mgr.h"
#include "game/home/home_fixture.h"
#include "platform/engine/application.h"
#include "platform/ui/root.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace hometest {
namespace {

using Data::DataMgr;
using UI::Home::HomePage;

constexpr int64_t kPeriod = 10 * HomeTest::kMinute;

TEST_F(HomeTest, AFirstLaunchStartsAtFiveAndRegeneratesToSix) {
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, HomePage::InitCardCount);
  EXPECT_EQ(HomePage::SMaxCardCount(), HomePage::MaxCardCount);
  EXPECT_EQ(CountdownText(), "+1 in 600s");
  EXPECT_EQ(Bingo().bingoCardCdTime, Now() + kPeriod);

  clock_.SetFrameSeconds(0.25);
  Run(300);
  EXPECT_EQ(Bingo().bingoCard, 5);
  EXPECT_EQ(CountdownText(), "+1 in 300s");
  Run(301);
  EXPECT_EQ(Bingo().bingoCard, 6);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "6");
  EXPECT_EQ(CountdownText(), "") << "no countdown at the maximum";
  EXPECT_EQ(Bingo().bingoCardCdTime, 0);
  Run(700);
  EXPECT_EQ(Bingo().bingoCard, 6) << "never above the maximum";
}

TEST_F(HomeTest, AFullStockShowsNoCountdownAndTheCounterOpensNothing) {
  StartMain();
  Bingo().SetBingoCard(6);
  Run(1.1);
  EXPECT_EQ(CountdownText(), "");
  ASSERT_TRUE(Click("main/home/card_count"));
  clock_.Step();
  EXPECT_FALSE(gui::Root::Instance()->HasAnyWindow());
}

// A countdown due `dueAfter` after leaving, away for `away`, a 10-minute
// period: the card that fell due plus one per full period since, capped.
TEST_F(HomeTest, ComingBackFromTheBackgroundPaysTheTimeAwayOnce) {
  struct Case {
    int stock;
    int dueAfterMin, awayMin;
    int expected;
  } cases[] = {
      {1, 5, 25, 4},   // 20 min past due: the due card and two periods
      {1, 5, 30, 4},   // 25 min past due: still 1 + 2, the due card counted once
      {1, 5, 4, 1},    // not yet due: nothing
      {4, 5, 60, 6},   // capped at the maximum
      {0, 0, 200, 6},
  };
  StartMain();
  for (const Case& c : cases) {
    Bingo().SetBingoCard(c.stock);
    Bingo().bingoCardCdTime = Now() + c.dueAfterMin * kMinute;
    AwayFor(c.awayMin * kMinute);
    EXPECT_EQ(Bingo().bingoCard, c.expected) << c.stock << " cards, away " << c.awayMin << " min";
    if (c.expected < HomePage::SMaxCardCount() && c.awayMin > c.dueAfterMin) {
      EXPECT_EQ(Bingo().bingoCardCdTime, Now() + kPeriod) << "a new full period starts on return";
    }
    clock_.Step();
  }
}

TEST_F(HomeTest, AColdStartPaysTheTimeSinceTheLastRun) {
  StartMain();
  Bingo().SetBingoCard(2);
  Bingo().bingoCardCdTime = Now() + 5 * kMinute;
  engine::Application::NotifyPause(true);  // saves, with lastSaveTime
  Restart();
  clock_.MoveDeviceTime(25 * kMinute);
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, 2 + 3);
  EXPECT_EQ(Bingo().bingoCardCdTime, Now() + kPeriod);
  EXPECT_EQ(CountdownText(), "+1 in 600s");
}

TEST_F(HomeTest, AColdStartWithoutASaveOrACountdownPaysNothing) {
  StartMain();
  Bingo().SetBingoCard(2);
  Bingo().bingoCardCdTime = 0;
  engine::Application::NotifyPause(true);
  Restart();
  clock_.MoveDeviceTime(60 * kMinute);
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, 2) << "no countdown was running";
  EXPECT_EQ(Bingo().bingoCardCdTime, Now() + kPeriod) << "the home page starts one";
}

TEST_F(HomeTest, PlayingFromAFullStockThenLeavingAtOnceGrantsNothing) {
  StartMain();
  SkipTutorial();
  Bingo().SetBingoCard(6);
  ASSERT_TRUE(Click("main/home/center/addCard_btn/add"));
  ASSERT_TRUE(Click("main/home/play_btn"));
  EXPECT_EQ(Bingo().bingoCard, 4);
  EXPECT_EQ(Bingo().bingoCardCdTime, 0) << "no countdown before the next tick";
  AwayFor(30 * kMinute);
  EXPECT_EQ(Bingo().bingoCard, 4);
}

TEST_F(HomeTest, TheClockMovedBackGrantsNothingAndRestartsThePeriod) {
  StartMain();
  Bingo().SetBingoCard(3);
  Run(1.1);
  const int64_t due = Bingo().bingoCardCdTime;
  ASSERT_GT(due, 0);
  // While away, the player puts the phone's clock back two hours.
  AwayFor(-120 * kMinute);
  EXPECT_EQ(Bingo().bingoCard, 3);
  clock_.SetFrameSeconds(0.25);
  Run(2);
  EXPECT_EQ(Bingo().bingoCard, 3);
  const int64_t left = Bingo().bingoCardCdTime - Now();
  EXPECT_GT(left, kPeriod - 3000) << "a fresh period, not two hours and ten minutes";
  EXPECT_LE(left, kPeriod);
  EXPECT_GE(CountdownSeconds(), 597) << CountdownText();
  EXPECT_LE(CountdownSeconds(), 600) << CountdownText();
  // Back on the home page without a pause: the day clock re-syncs every 30 s.
  clock_.MoveDeviceTime(-60 * kMinute);
  Run(40);
  EXPECT_EQ(Bingo().bingoCard, 3);
  EXPECT_LE(Bingo().bingoCardCdTime - Now(), kPeriod);
}

TEST_F(HomeTest, AColdStartWithTheClockBackGrantsNothing) {
  StartMain();
  Bingo().SetBingoCard(2);
  Bingo().bingoCardCdTime = Now() + 5 * kMinute;
  engine::Application::NotifyPause(true);
  Restart();
  clock_.MoveDeviceTime(-90 * kMinute);
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, 2);
  EXPECT_EQ(Bingo().bingoCardCdTime, Now() + kPeriod);
}

TEST_F(HomeTest, TheClockMovedForwardOnTheHomePagePaysThePeriodsPassed) {
  StartMain();
  Bingo().SetBingoCard(2);
  Run(1.1);
  const int64_t due = Bingo().bingoCardCdTime;
  clock_.MoveDeviceTime(35 * kMinute);
  clock_.SetFrameSeconds(0.25);
  // At the next re-sync of the day clock (within 30 s) the countdown is
  // 25 minutes overdue and more: the due card and two full periods.
  Run(31);
  EXPECT_EQ(Bingo().bingoCard, 5);
  EXPECT_GT(Bingo().bingoCardCdTime, due + 35 * kMinute - kPeriod);
}

TEST_F(HomeTest, AtLocalMidnightTheStockAndTheFreeGrantsAreRefilled) {
  StartAtLocal("Europe/Berlin", 23, 59, 40);
  StartMain();
  Bingo().SetBingoCard(1);
  Bingo().freeAddBingoCardCount = 0;
  Bingo().allCardCdTime = Now() + 20000;
  clock_.SetFrameSeconds(0.25);
  Run(15);
  EXPECT_EQ(Bingo().bingoCard, 1) << "still the old day";
  Run(10);
  EXPECT_EQ(Bingo().bingoCard, HomePage::MaxCardCount);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "6");
  EXPECT_EQ(Bingo().freeAddBingoCardCount, Data::BingoData::DefaultFreeAddBingoCardCount);
  EXPECT_EQ(Bingo().allCardCdTime, 0);
  EXPECT_EQ(CountdownText(), "");
}

TEST_F(HomeTest, TheClockSetBackOverMidnightRefillsNothingAgain) {
  StartAtLocal("Europe/Berlin", 23, 59, 40);
  StartMain();
  clock_.SetFrameSeconds(0.25);
  Run(25);
  ASSERT_EQ(Bingo().bingoCard, HomePage::MaxCardCount) << "the midnight's refill";
  Bingo().SetBingoCard(1);
  Bingo().freeAddBingoCardCount = 3;
  engine::Application::NotifyPause(true);  // saves everything

  // The device clock set back before that midnight, and the game started.
  clock_.MoveDeviceTime(-2 * kMinute);
  Restart();
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, 1);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "1");
  clock_.SetFrameSeconds(0.25);
  Run(150);  // through the same midnight again
  EXPECT_EQ(Bingo().bingoCard, 1);
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 3);
}

TEST_F(HomeTest, ARegainOfFiveMinutesGivesA300SecondPeriod) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", "{\"card_regain_num\":5,\"card_start_num\":3}");
  StartMain();
  EXPECT_EQ(Home().cardCountdownDuration(), 300);
  EXPECT_EQ(Bingo().bingoCard, 3) << "card_start_num on the first launch";
  EXPECT_EQ(CountdownText(), "+1 in 300s");
  EXPECT_EQ(HomePage::SMaxCardCount(), HomePage::MaxCardCount) << "a missing member keeps its default";
}

TEST_F(HomeTest, ACardMaximumBelowFourIsRaisedToFourHereAndInTheRecord) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", "{\"card_max_num\":2}");
  TakeLog();
  StartMain();
  EXPECT_EQ(HomePage::SMaxCardCount(), 4);
  EXPECT_EQ(Bingo().GetMaxBingoCard(), 4);
  const std::string log = TakeLog();
  EXPECT_NE(log.find("card_max_num 2 is below 4"), std::string::npos) << log;
  // The four-card round stays possible.
  Bingo().SetBingoCard(0);
  Bingo().bingoCardCdTime = Now() - 1;
  Run(1.1);
  EXPECT_EQ(Bingo().bingoCard, 1);
  Bingo().AddBingoCard(10);
  EXPECT_EQ(Bingo().bingoCard, 4);
}

TEST_F(HomeTest, AGrantOfNoCardsPaysTheDefaultGrant) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", "{\"card_add_num\":-2,\"card_start_num\":-4}");
  StartMain();
  EXPECT_EQ(Bingo().bingoCard, HomePage::InitCardCount) << "never a negative stock";
  Bingo().SetBingoCard(2);
  ASSERT_TRUE(Click("main/home/card_count"));
  clock_.StepFrames(20);
  EXPECT_EQ(Find("getMoreCardsWindow/count")->text(), "x3");
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  clock_.StepFrames(30);
  EXPECT_EQ(Bingo().bingoCard, 4) << "three cards in, then one spent on the round the grant starts";
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 19);
}

}  // namespace
}  // namespace hometest
