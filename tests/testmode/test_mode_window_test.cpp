// The developer window from the round page's test button: its buttons in
// their order, and each button's action on the real records, events and
// forced outcomes, as a table.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "game/logic/ball_generator.h"
#include "game/logic/game_items_generator.h"
#include "game/round/game_page.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/list.h"
#include "platform/ui/test_driver.h"
#include "prize/real_data_mgr.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"
#include "rewards/logic/slot_reward_generator.h"
#include "support/app/windows_test.h"
#include "support/event_log.h"
#include "testmode/test_mode_window.h"

namespace settingstest {

using testsupport::LinkSdk;
using testsupport::WindowsTest;

namespace {

constexpr const char* kWindow = "testWindow";
constexpr const char* kTestButton = "main/game/game/testBtn";

// The titles in the window's order.
std::vector<std::string> ExpectedTitles() {
  // The titles are also the buttons' object names, by which Press finds them. The list comes to
  // 108 entries: 16 here, 75 balls and 17 after them.
  std::vector<std::string> t = {"+gold1000", "+gold10000", "+gold100000", "+usd1",  "+usd5",     "+usd15",
                                "+usd300",   "+cou1",      "+cou5",       "+cou10", "+cou20",    "+cou900",
                                "+amazon99", "+allIphone", "showSlot",    "passGame"};
  for (int n = 1; n <= 75; ++n) t.push_back("ball " + std::to_string(n));
  for (const char* s : {"slot-none", "slot-gold", "slot-cash", "slot-amz", "slot-iphone", "slot-bingo", "slot-db",
                        "slot-ds", "tripleItem", "addGoldItem", "anyDaubItem", "normal-item", "real-package",
                        "real-99", "real-90", "real-0", "real-prize"})
    t.push_back(s);
  return t;
}

// Starts a round, opens the window from it and presses buttons by their titles. StartRound has to
// come before the other helpers, because the test button sits on the round page.
class TestModeWindowTest : public WindowsTest {
 protected:
  // The forced slot type and item id are statics, so without this reset they would carry over into
  // the next test of the same process.
  void TearDown() override {
    UI::Slot::SlotRewardGenerator::ResetStatics();
    UI::Game::GameItemsGenerator::_testItemId = 0;
    WindowsTest::TearDown();
  }

  // A round on one grid, its first ball drawn.
  void StartRound() {
    StartWith();
    SkipTutorial();
    // Made before play is pressed, so the first drop cannot slip by before anyone listens.
    testsupport::EventLog drops(Constant::Event::OnNewBallDrop);
    ASSERT_TRUE(PressPlay());
    ASSERT_TRUE(clock_.RunUntil([&] { return drops.count() > 0; }, 10));
    ASSERT_NE(script()->gamePage(), nullptr);
  }
  UI::Game::GamePage* page() { return script()->gamePage(); }
  // Null when there is no such object or it is not a list. It is looked up on each call, because a
  // pointer from an earlier opening may no longer be the shown window's list.
  static gui::List* List() { return dynamic_cast<gui::List*>(gui::TestDriver::Find(std::string(kWindow) + "/list")); }

  void OpenWindow() {
    ASSERT_TRUE(Click(kTestButton));
    Run(0.4);
    ASSERT_TRUE(WindowShown(kWindow));
    ASSERT_NE(List(), nullptr);
  }
  // Opens the window, brings the button into view and presses it; the
  // window is gone afterwards.
  void Press(const std::string& title) {
    OpenWindow();
    gui::List* list = List();
    int index = -1;
    for (int i = 0; i < list->numChildren(); ++i)
      if (list->GetChildAt(i)->name() == title) index = i;
    // The index is still -1 when no child bears the title; stopping here keeps it out of
    // ScrollToView.
    ASSERT_GE(index, 0) << title;
    // The click goes through hit-testing, so a button outside the visible part of the list could
    // not be hit.
    list->ScrollToView(index);
    ASSERT_TRUE(Click(std::string(kWindow) + "/list/" + title));
    Run(0.4);
    EXPECT_FALSE(WindowShown(kWindow)) << title << " hides the window";
  }
  static Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }
};

// Compares the whole list at once, so a missing, extra or swapped button fails the test.
TEST_F(TestModeWindowTest, TheRoundPagesTestButtonOpensEveryButtonInOrder) {
  StartRound();
  ASSERT_TRUE(Find(kTestButton)->IsShownInHierarchy()) << "the desktop SDK's log switch is on";
  OpenWindow();
  gui::List* list = List();
  std::vector<std::string> titles;
  for (int i = 0; i < list->numChildren(); ++i) {
    gui::Object* button = list->GetChildAt(i);
    // Press searches by name while the expected titles are compared with the texts, so the two
    // must agree.
    EXPECT_EQ(button->text(), button->name());
    titles.push_back(button->text());
  }
  EXPECT_EQ(titles, ExpectedTitles());
  Shot("test_window");
  list->SetScrollPos(0, list->maxScrollY());
  Run(0.2);
  Shot("test_window_end");
  ASSERT_TRUE(Click(std::string(kWindow) + "/close"));
  Run(0.4);
  EXPECT_FALSE(WindowShown(kWindow));
  // A later press makes a new window.
  OpenWindow();
}

TEST_F(TestModeWindowTest, WithTheLogSwitchOffThereIsNoTestButton) {
  // Set before the round starts, so that the page is made with the switch already off. The button
  // is still expected in the tree, only not shown.
  LinkSdk::logSwitch = false;
  StartRound();
  EXPECT_FALSE(Find(kTestButton)->IsShownInHierarchy());
}

// Each case measures its balance just before and just after its own press, so the amounts left by
// earlier cases do not matter.
TEST_F(TestModeWindowTest, EachBalanceButtonGoesThroughTheRecords) {
  StartRound();
  struct Case {
    const char* title;
    std::function<int64_t()> value;
    const char* event;
    int64_t added;
  };
  // Dollars are counted in ten-thousandths: +usd5 adds 50000 and +usd300 adds 3000000. Gold,
  // coupons and the amazon card go up by the number in the title. A null event means that the case
  // checks the balance alone, as the coupon cases do.
  const std::vector<Case> cases = {
      {"+gold1000", [] { return Reward().gold; }, Constant::Event::OnGoldChanged, 1000},
      {"+gold10000", [] { return Reward().gold; }, Constant::Event::OnGoldChanged, 10000},
      {"+gold100000", [] { return Reward().gold; }, Constant::Event::OnGoldChanged, 100000},
      {"+usd1", [] { return Reward().dollar; }, Constant::Event::OnDollarChanged, 10000},
      {"+usd5", [] { return Reward().dollar; }, Constant::Event::OnDollarChanged, 50000},
      {"+usd15", [] { return Reward().dollar; }, Constant::Event::OnDollarChanged, 150000},
      {"+usd300", [] { return Reward().dollar; }, Constant::Event::OnDollarChanged, 3000000},
      {"+cou1", [] { return Reward().couponCount; }, nullptr, 1},
      {"+cou5", [] { return Reward().couponCount; }, nullptr, 5},
      {"+cou10", [] { return Reward().couponCount; }, nullptr, 10},
      {"+cou20", [] { return Reward().couponCount; }, nullptr, 20},
      {"+cou900", [] { return Reward().couponCount; }, nullptr, 900},
      {"+amazon99", [] { return Reward().amazonCard; }, Constant::Event::OnAmazonCardChanged, 99},
  };
  for (const Case& c : cases) {
    const int64_t before = c.value();
    std::unique_ptr<testsupport::EventLog> probe;
    // A new log for each case, made before the press, so that a count of 1 covers this press and
    // no other.
    if (c.event) probe = std::make_unique<testsupport::EventLog>(c.event);
    Press(c.title);
    EXPECT_EQ(c.value(), before + c.added) << c.title;
    if (probe) {
      EXPECT_EQ(probe->count(), 1) << c.title;
    }
  }
  // Coupons are stored as they are added.
  const std::string stored = prefs::PlayerPrefs::GetString("PlayerPrefs_Persist_Data_RewardData", "");
  // The five coupon presses add 1 + 5 + 10 + 20 + 900 = 936 to what was there; the stored text
  // must hold the resulting total without any explicit save in the test.
  EXPECT_NE(stored.find("\"couponCount\":" + std::to_string(Reward().couponCount)), std::string::npos) << stored;
}

TEST_F(TestModeWindowTest, AllIphoneFillsThePhonePuzzle) {
  StartRound();
  Data::IphonePuzzleData& puzzle = *Data::DataMgr::Instance().IphonePuzzleData;
  const int32_t before = puzzle.Count();
  Press("+allIphone");
  // Shows that the puzzle was not already full, which the total below could not tell.
  EXPECT_GT(puzzle.Count(), before);
  EXPECT_EQ(puzzle.Count(), 2 * Data::IphonePuzzleData::kSideCount) << "every piece of both sides";
}

// Covers two things: each press raises OnNextBall once with its own number, and the forced ball is
// really the one that drops next.
TEST_F(TestModeWindowTest, EachBallButtonMakesItsBallTheNextOne) {
  StartRound();
  for (int n = 1; n <= 75; ++n) {
    testsupport::EventLog next(Constant::Event::OnNextBall);
    Press("ball " + std::to_string(n));
    ASSERT_EQ(next.count(), 1) << n;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload fails the assertion below.
    const auto* ball = std::any_cast<UI::Game::BallGenerator::Ball>(&next.last());
    ASSERT_NE(ball, nullptr) << n;
    EXPECT_EQ(ball->number, n);
  }
  // A ball not drawn yet is drawn next (which balls the presses let through
  // depends on the round's random draw).
  int forced = 27;
  while (forced <= 75 && page()->ballGenerator().IsDrawn(forced)) ++forced;
  // The search runs upwards from 27 and reaches 76 only if every ball from there to 75 has been
  // drawn, which leaves nothing to force.
  ASSERT_LE(forced, 75);
  testsupport::EventLog drops(Constant::Event::OnNewBallDrop);
  Press("ball " + std::to_string(forced));
  // A drop during the press could have used up the forced ball, and the wait below would then
  // return at once with that earlier drop.
  ASSERT_EQ(drops.count(), 0) << "pressed between two draws";
  ASSERT_TRUE(page()->ballGenerator().testBall().has_value());
  // 0 is not a ball number, so a drop with another payload type fails the comparison instead of
  // passing unseen.
  int drawn = 0;
  ASSERT_TRUE(clock_.RunUntil([&] { return drops.count() > 0; }, 10));
  if (const auto* drop = std::any_cast<UI::Game::BallDrop>(&drops.last())) drawn = drop->number;
  EXPECT_EQ(drawn, forced);
}

TEST_F(TestModeWindowTest, EachSlotAndItemButtonForcesItsOutcome) {
  StartRound();
  // The slot types run from 1 to 8 in the order of the buttons. Each press must replace the type
  // left by the one before.
  const std::pair<const char*, int> slots[] = {{"slot-none", 1}, {"slot-gold", 2}, {"slot-cash", 3},
                                               {"slot-amz", 4},  {"slot-iphone", 5}, {"slot-bingo", 6},
                                               {"slot-db", 7},   {"slot-ds", 8}};
  for (const auto& [title, type] : slots) {
    Press(title);
    EXPECT_EQ(UI::Slot::SlotRewardGenerator::_testSlotType, type) << title;
  }
  // normal-item comes last on purpose: it must bring the id back to 0, and that proves something
  // only after another button has set it, here 1006 from anyDaubItem.
  const std::pair<const char*, int> items[] = {{"tripleItem", 1001}, {"addGoldItem", 1002}, {"anyDaubItem", 1006},
                                               {"normal-item", 0}};
  for (const auto& [title, id] : items) {
    Press(title);
    EXPECT_EQ(UI::Game::GameItemsGenerator::_testItemId, id) << title;
  }
}

TEST_F(TestModeWindowTest, ThePrizeButtonsSetThePrizeRecord) {
  StartRound();
  Real::RealMgr& real = Real::RealMgr::Instance();
  Real::data::RewardSaveData* save = real.SaveData();
  ASSERT_NE(save, nullptr) << "the prize module was set up with the main scene";
  ASSERT_NE(real.DataMgr, nullptr);

  // Starts away from zero, so the 0 checked below can only come from the press.
  save->luckyPackageCd = 500;
  Press("real-package");
  EXPECT_EQ(save->luckyPackageCd, 0) << "the lucky package is due now";

  // Each prize is set to a share of its own target: with a target of 200, real-99 gives 198 and
  // real-90 gives 180. The ids run from 1 up to and including PrizeId_Ball.
  for (const auto& [title, per] : {std::pair{"real-99", 0.99f}, std::pair{"real-90", 0.9f}}) {
    Press(title);
    for (int id = 1; id <= Real::RealMgr::PrizeId_Ball; ++id) {
      EXPECT_FLOAT_EQ(real.DataMgr->GetCurPrizeCount(id), static_cast<float>(real.DataMgr->GetTargetPrizeCount(id)) * per)
          << title << " prize " << id;
    }
  }
  Press("real-0");
  for (int id = 1; id <= Real::RealMgr::PrizeId_Ball; ++id) EXPECT_FLOAT_EQ(real.DataMgr->GetCurPrizeCount(id), 0) << id;
  // Pressed straight after real-0, when the counts are all 0, so prize 1 still at 0 shows that
  // this button left it alone.
  Press("real-prize");
  EXPECT_FLOAT_EQ(real.DataMgr->GetCurPrizeCount(Real::RealMgr::PrizeId_Ball), 100);
  EXPECT_FLOAT_EQ(real.DataMgr->GetCurPrizeCount(1), 0) << "only the ball prize";
}

// The slot machine must appear inside the round page's own holder, with the round paused behind
// it.
TEST_F(TestModeWindowTest, ShowSlotOpensTheSlotMachineOnTheRound) {
  StartRound();
  Press("showSlot");
  Run(1.0);
  EXPECT_NE(Find("main/game/game/slot_holder/slotMain"), nullptr);
  EXPECT_TRUE(page()->IsRoundPaused());
}

TEST_F(TestModeWindowTest, PassGameEndsTheRound) {
  StartRound();
  // Rules out a round that was over before the press. The second check follows without further
  // waiting, so the round has to end within the 0.4 s that Press runs after its click.
  EXPECT_FALSE(page()->isGameOver());
  Press("passGame");
  EXPECT_TRUE(page()->isGameOver());
}

}  // namespace
}  // namespace settingstest
