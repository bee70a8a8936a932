// The game-over window: the tally row by row, "again" and "leave" with
// their one answer, the round counted once for the daily tasks, the pacing
// of the full-screen advertisement, the get-more-cards detour and the
// first tutorial round's pointer.
#include "game/dialogs/game_over_window.h"

#include <utility>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/dialogs/dialog_fixture.h"
#include "game/dialogs/game_over_rows.h"
#include "game/guide/guide_layer.h"
#include "game/home/home_page.h"
#include "platform/ui/list.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/screenshot.h"
#include "support/shot_image.h"

namespace dialogtest {
namespace {

using Constant::RewardType;
using UI::Game::Window::GameOverList;
using UI::Game::Window::GameOverRows;
using UI::Game::Window::GameOverWindow;

// One call of the window's OnGameOverDialogClick, kept for checking. In the tests below "again"
// arrives as type 1 with the number of cards the next round needs, and "leave" as type 0 with
// count 0.
struct Answer {
  int type, count;
  bool ad;
};

class GameOverWindowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Registers the tally as a listener, after the base set-up. The tests win rewards through the
    // static GameRewardMgr::AddReward, which names no tally, so without this line tally_ would
    // stay empty and the windows would have no rows.
    tally_.AddEvent();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order, so that tally_ is no longer registered when the fixture and
    // its members are destroyed.
    tally_.RemoveEvent();
    DialogTest::TearDown();
  }

  // Opens a window for a round of cardCount cards and lets 0.5 s pass, which counts towards the
  // delays the tests measure. Rewards have to be added before this call. The raw pointer returned
  // is good only while the window lives; after a close, ask window() instead.
  GameOverWindow* Open(int cardCount) {
    auto* window = gui::MakeWindow<GameOverWindow>(tally_, cardCount);
    // Set before the window shows, so no press can come ahead of it. It captures the fixture,
    // whose answers_ collects the answers of whichever windows a test opens.
    window->OnGameOverDialogClick = [this](int type, int count, bool ad) { answers_.push_back({type, count, ad}); };
    window->WrapperShow();
    // A handle rather than a pointer: the tests wait for window() to become null as the sign that
    // the window was dropped, which a raw pointer could not tell them.
    windowRef_ = window->handleAs<GameOverWindow>();
    Run(0.5);
    return window;
  }
  GameOverWindow* window() const { return windowRef_.get(); }
  // A reference into the shared record, not a copy: what a test writes here is what the window
  // reads when "again" is pressed.
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }

  Data::GameRewardMgr tally_;
  std::vector<Answer> answers_;
  gui::Ref<GameOverWindow> windowRef_;
};

TEST(GameOverRowsTest, RowsTakeTheirPositionsAndDelays) {
  const Data::RewardDict tally{{RewardType::RewardTypeGold, 1200}, {RewardType::RewardTypeCash, 5000}};
  const GameOverList list = GameOverRows::Build(tally);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.positions, 2);
  EXPECT_EQ(list.rows[0].title, "1,200");
  EXPECT_EQ(list.rows[0].page, 0);
  EXPECT_FLOAT_EQ(list.rows[0].delay, 0.65f);
  EXPECT_EQ(list.rows[1].title, "$0.500");
  EXPECT_EQ(list.rows[1].page, 1);
  EXPECT_FLOAT_EQ(list.rows[1].delay, 0.9f);
}

TEST(GameOverRowsTest, RewardsWithoutARowStillTakeTheirPlaceInTheRhythm) {
  // Coins, then coupons (no row), then gift-card points.
  const Data::RewardDict tally{{RewardType::RewardTypeGold, 30},
                                            {RewardType::RewardTypeCoupon, 2},
                                            {RewardType::RewardTypeAmazon, 7},
                                            {RewardType::RewardTypeBingoCard, 0},
                                            {RewardType::RewardTypeIPhone, -1}};
  // Five entries, three positions: the card entry of 0 and the piece entry of -1 are dropped
  // without taking a place, while the coupons keep position 2. The points therefore land on
  // position 3 and start at 0.4 + 3 x 0.25 = 1.15 s, not at 0.9 s.
  const GameOverList list = GameOverRows::Build(tally);
  EXPECT_EQ(list.positions, 3);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[1].type, RewardType::RewardTypeAmazon);
  EXPECT_EQ(list.rows[1].position, 3);
  EXPECT_FLOAT_EQ(list.rows[1].delay, 1.15f);
  EXPECT_TRUE(list.rows[1].sound);
}

// Builds a tally of one reward at a time, so each row stands first in its list and its page can
// come only from the reward type, not from the position.
TEST(GameOverRowsTest, EveryKindGetsItsIconAndText) {
  struct Case {
    RewardType type;
    int64_t value;
    int page;
    const char* title;
    // Bingo cards are the one kind here whose row arrives without a sound.
    bool sound;
  };
  const Case cases[] = {
      {RewardType::RewardTypeGold, 1234567, 0, "1,234,567", true},
      {RewardType::RewardTypeCash, 15000, 1, "$1.500", true},
      {RewardType::RewardTypeAmazon, 12, 2, "12", true},
      {RewardType::RewardTypeIPhone, 2, 3, "2", true},
      {RewardType::RewardTypeBingoCard, 3, 4, "3", false},
  };
  for (const Case& c : cases) {
    const GameOverList list = GameOverRows::Build({{c.type, c.value}});
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].page, c.page);
    EXPECT_EQ(list.rows[0].title, c.title);
    EXPECT_EQ(list.rows[0].sound, c.sound);
  }
  // Build itself gives an empty tally no position at all. The one position of an empty round,
  // tested further down, is added by the window for its "no result" row.
  EXPECT_EQ(GameOverRows::Build({}).positions, 0);
}

// The rows follow the order the round won the rewards, whatever the types.
TEST(GameOverRowsTest, RowsComeInTheOrderTheRewardsWereWon) {
  // The rewards go in through Add in the order of "won". "rows" and "delays" run in parallel and
  // must have the same length; "positions" can be larger, because a coupon counts there without
  // having a row.
  struct Case {
    const char* name;
    std::vector<std::pair<RewardType, int64_t>> won;
    std::vector<RewardType> rows;
    std::vector<float> delays;
    int positions;
  };
  // In the second case the dollars are won twice. The later 5000 joins the entry already there, so
  // dollars stay first at 0.65 s and the list has 2 positions, not 3.
  const Case cases[] = {
      {"coins, coupons, dollars",
       {{RewardType::RewardTypeGold, 1200}, {RewardType::RewardTypeCoupon, 1}, {RewardType::RewardTypeCash, 5000}},
       {RewardType::RewardTypeGold, RewardType::RewardTypeCash},
       {0.65f, 1.15f},
       3},
      {"dollars before coins",
       {{RewardType::RewardTypeCash, 5000}, {RewardType::RewardTypeGold, 30}, {RewardType::RewardTypeCash, 5000}},
       {RewardType::RewardTypeCash, RewardType::RewardTypeGold},
       {0.65f, 0.9f},
       2},
      {"cards, a piece, gift-card points, coins",
       {{RewardType::RewardTypeBingoCard, 2},
        {RewardType::RewardTypeIPhone, 1},
        {RewardType::RewardTypeAmazon, 1},
        {RewardType::RewardTypeGold, 40}},
       {RewardType::RewardTypeBingoCard, RewardType::RewardTypeIPhone, RewardType::RewardTypeAmazon,
        RewardType::RewardTypeGold},
       {0.65f, 0.9f, 1.15f, 1.4f},
       4},
  };
  for (const Case& c : cases) {
    Data::RewardDict tally;
    for (const auto& [type, value] : c.won) tally.Add(type, value);
    const GameOverList list = GameOverRows::Build(tally);
    EXPECT_EQ(list.positions, c.positions) << c.name;
    // Has to stop the test on a mismatch, since the loop below indexes list.rows by the expected
    // number of rows.
    ASSERT_EQ(list.rows.size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(list.rows[i].type, c.rows[i]) << c.name << " row " << i;
      EXPECT_FLOAT_EQ(list.rows[i].delay, c.delays[i]) << c.name << " row " << i;
    }
  }
}

// Follows four rewards from AddReward through the registered tally into the rows on screen, with a
// coupon in second place to leave a gap in the numbering.
TEST_F(GameOverWindowTest, ListsTheTallyRowByRowAndSizesTheListToItsPositions) {
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeGold, 1200);
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCoupon, 1);
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCash, 5000);
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeAmazon, 3);
  Open(2);
  ASSERT_NE(window(), nullptr);
  auto* list = dynamic_cast<gui::List*>(gui::TestDriver::Find("gameOver/list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->numChildren(), 3) << "coupons take a place but show no row";
  EXPECT_EQ(window()->positions(), 4);
  // The height counts positions, not children: three rows are shown, but the list is as tall as
  // four.
  EXPECT_FLOAT_EQ(list->height(), 4 * list->GetChildAt(0)->height());
  // The last row, at position 4, starts at 0.4 + 4 x 0.25 = 1.4 s. With the 0.5 s spent in Open,
  // 2.5 s have gone by here, so the screenshot shows the rows arrived.
  Run(2.0);
  // In the order won: coins, coupons (a place, no row), dollars, points.
  EXPECT_EQ(gui::TestDriver::Text("gameOver/list/reward1/title"), "1,200");
  // Row names carry the position, not the child index, so the coupon's number 2 is skipped and the
  // second child is "reward3".
  EXPECT_EQ(gui::TestDriver::Find("gameOver/list/reward2"), nullptr);
  EXPECT_EQ(gui::TestDriver::Text("gameOver/list/reward3/title"), "$0.500");
  EXPECT_EQ(gui::TestDriver::Text("gameOver/list/reward4/title"), "3");
  ASSERT_EQ(list->numChildren(), 3);
  EXPECT_EQ(list->GetChildAt(1)->name(), "reward3") << "the dollar row comes second, after coins";
  EXPECT_EQ(gui::TestDriver::Text("gameOver/again_btn/cards"), "x2");
  // The window holds the buttons below the list, on screen.
  const gui::Rect again = UI::Game::Guide::RootRectOf(gui::TestDriver::Find("gameOver/again_btn"));
  EXPECT_GT(again.y, UI::Game::Guide::RootRectOf(list).y + list->height());
  EXPECT_LT(again.y + again.height, 1280 - 24);
  DialogShot("game_over");
}

TEST_F(GameOverWindowTest, AnEmptyRoundShowsTheNoResultRow) {
  Open(1);
  EXPECT_TRUE(Shown("gameOver/list/noResult"));
  // One position although the tally is empty: it gives the "no result" row its space, and the
  // tutorial pointer's delay is counted from the same number.
  EXPECT_EQ(window()->positions(), 1);
  Run(1.0);
  DialogShot("game_over_empty");
}

TEST_F(GameOverWindowTest, TheRowsArriveOneAfterTheOther) {
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeGold, 1200);
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCash, 5000);
  // Built by hand because Open would already let 0.5 s pass. Here the times count from
  // WrapperShow. No answer callback is needed, as no button is pressed.
  auto* window = gui::MakeWindow<GameOverWindow>(tally_, 1);
  window->WrapperShow();
  Run(0.6);  // before the first row's 0.65 s
  // Both rows exist before their time has come. They are held back by their alpha alone, so a
  // lookup by name finds them from the start.
  gui::Object* coin = gui::TestDriver::Find("gameOver/list/reward1/title");
  gui::Object* cash = gui::TestDriver::Find("gameOver/list/reward2/title");
  ASSERT_TRUE(coin && cash);
  EXPECT_LT(coin->alpha(), 0.01f);
  Run(0.3);  // 0.9 s: the first row is coming, the second starts now
  EXPECT_GT(coin->alpha(), 0.5f);
  EXPECT_LT(cash->alpha(), 0.5f);
  // 1.5 s in all, 0.6 s after the second row's start, by which time its fade is complete.
  Run(0.6);
  EXPECT_FLOAT_EQ(cash->alpha(), 1.0f);
}

TEST_F(GameOverWindowTest, AgainWithEnoughCardsAnswersOnceAndCountsTheRoundOnce) {
  // More than the 2 cards the round needs, so "again" answers directly with no detour through the
  // get-more-cards window.
  Bingo().bingoCard = 5;
  const int roundsBefore = Data::DataMgr::Instance().TaskData->playRoundCount;
  Open(2);
  ASSERT_TRUE(Click("gameOver/again_btn"));
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].type, 1);
  EXPECT_EQ(answers_[0].count, 2);
  EXPECT_FALSE(answers_[0].ad);
  // The window stays until the next round starts, but answers no more.
  gui::TestDriver::Click("gameOver/leave");
  // These two presses use the driver directly and ignore its result: whether the button still
  // takes a press does not matter here, only that no second answer follows.
  gui::TestDriver::Click("gameOver/again_btn");
  EXPECT_EQ(answers_.size(), 1u);
  // One round, although three presses were made.
  EXPECT_EQ(Data::DataMgr::Instance().TaskData->playRoundCount, roundsBefore + 1);
  // Stands for the next round starting. After "again" the window waits for this event before it
  // goes, whereas "leave" closes it without one.
  Tavel::EventManager::TriggerEvent(Constant::Event::OnGameStart);
  Run(0.5);
  EXPECT_EQ(window(), nullptr) << "the next round's start hid and dropped the window";
}

TEST_F(GameOverWindowTest, LeaveAnswersHomeHidesAndSendsItsStatistics) {
  // An easily recognised number, expected back as g_level_start=7 in the statistics for both
  // showing and leaving.
  Game().totalStartTime = 7;
  // Discards what was recorded so far, so that the counts below belong to this window alone.
  TakeStatistics();
  Open(4);
  const auto shown = TakeStatistics();
  ASSERT_EQ(Only(shown, "s_over").size(), 1u);
  // The first extra field holds the round's card count, the 4 given to Open; the second stays
  // empty.
  EXPECT_NE(Only(shown, "s_over")[0].find("ebk1:4 ebk2: expands:g_level_start=7"), std::string::npos)
      << Only(shown, "s_over")[0];
  ASSERT_EQ(Only(shown, "g_level_up").size(), 1u);
  EXPECT_NE(Only(shown, "g_level_up")[0].find("Statics513,g_level_up ebk1: ebk2: expands:g_level="), std::string::npos);
  // Nothing was won, so the reward figures must be present as zeros rather than left out. Time and
  // cards are checked by name only, as their values are not fixed by this test.
  for (const char* key :
       {"g_game_time=", "g_cash=$0.000", "g_coin=0", "g_amazon=0", "g_iphone=0", "g_bingocard=", "g_ad_rewards_all=0"})
    EXPECT_NE(Only(shown, "g_level_up")[0].find(key), std::string::npos) << key;

  ASSERT_TRUE(Click("gameOver/leave"));
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].type, 0);
  EXPECT_EQ(answers_[0].count, 0);
  const auto left = TakeStatistics();
  ASSERT_EQ(Only(left, "c_byn_home").size(), 1u);
  EXPECT_NE(Only(left, "c_byn_home")[0].find("ebk1:4 ebk2: expands:g_level_start=7"), std::string::npos);
  Run(0.5);
  EXPECT_EQ(window(), nullptr);
}

// With an interval of 2, two round ends pass and the third is due. Each pass builds a new window,
// so the count has to live outside the window for this to work.
TEST_F(GameOverWindowTest, TheFullScreenAdvertisementIsDueEverySlotIntervalsRoundEnds) {
  // Set before the first window opens, so that all four windows are paced by the same content.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"slot_intervals":2})");
  std::vector<bool> due;
  for (int end = 0; end < 4; ++end) {
    GameOverWindow* w = Open(1);
    // Read before Close, while the raw pointer from Open is still good.
    due.push_back(w->adDue());
    w->Close();
    Run(0.5);
  }
  // The desktop never shows one, so the count is never started again.
  EXPECT_EQ(due, (std::vector<bool>{false, false, true, true}));
}

TEST_F(GameOverWindowTest, UnreadablePacingContentPacesAtOne) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", "not json");
  std::vector<bool> due;
  for (int end = 0; end < 2; ++end) {
    GameOverWindow* w = Open(1);
    due.push_back(w->adDue());
    w->Close();
    Run(0.5);
  }
  // With an interval of 1, one round end passes and the second is due. Broken content thus neither
  // stops the advertisement nor makes it due at the first round end.
  EXPECT_EQ(due, (std::vector<bool>{false, true}));
}

TEST_F(GameOverWindowTest, AgainWithTooFewCardsGoesThroughGetMoreCardsFirst) {
  Bingo().bingoCard = 0;
  // The grants left today. Closing the get-more-cards window costs none; the one video watched
  // later brings this down to 4.
  Bingo().freeAddBingoCardCount = 5;
  Open(2);
  ASSERT_TRUE(Click("gameOver/again_btn"));
  EXPECT_TRUE(answers_.empty()) << "no answer before the cards are there";
  Run(0.5);
  ASSERT_TRUE(Shown("getMoreCardsWindow")) << gui::TestDriver::DumpTree("", true);
  DialogShot("game_over_get_more_cards");
  // Closing it changes nothing; the game-over window is still there.
  ASSERT_TRUE(Click("getMoreCardsWindow/close_button"));
  Run(0.5);
  EXPECT_TRUE(answers_.empty());
  EXPECT_TRUE(Shown("gameOver/again_btn"));
  // Again, and this time the video is watched (the desktop grants at once).
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  Run(0.5);
  // Still at least 2 after the answer has gone out: the window checks the stock but does not take
  // the round's cards from it.
  EXPECT_GE(Bingo().bingoCard, 2);
  // The claim by itself completes the earlier press: the answer comes without "again" being
  // pressed a second time.
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].type, 1);
  EXPECT_EQ(answers_[0].count, 2);
  EXPECT_EQ(Bingo().freeAddBingoCardCount, 4);
}

TEST_F(GameOverWindowTest, AGrantStillShortOfAFourCardRoundKeepsTheWindowOpen) {
  // Maximum 6 and a grant of 3: from 0 cards only 3 arrive.
  Bingo().bingoCard = 0;
  // Needs 4 cards. The first grant brings the stock to 3, one short; the second brings it to 6,
  // and the round can start. The day's grant count is left at its starting value, which must allow
  // for two.
  Open(4);
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  Run(0.5);
  EXPECT_EQ(Bingo().bingoCard, 3);
  EXPECT_TRUE(answers_.empty()) << "a round the stock cannot pay for does not start";
  // A press that ended without an answer does not use up the window's single answer, so "again"
  // works and leads through the detour once more.
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  Run(0.5);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].count, 4);
}

TEST_F(GameOverWindowTest, WithoutGrantsLeftTodayOnlyTheCountDownShowsAndLeaveStillWorks) {
  Bingo().bingoCard = 0;
  // With no grant left the get-more-cards window would have nothing to offer, so the press opens
  // the count-down in its place.
  Bingo().freeAddBingoCardCount = 0;
  Open(1);
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  EXPECT_TRUE(Shown("countDownWindow"));
  EXPECT_FALSE(Shown("getMoreCardsWindow"));
  ASSERT_TRUE(Click("countDownWindow/close_button"));
  Run(0.5);
  EXPECT_TRUE(answers_.empty());
  ASSERT_TRUE(Click("gameOver/leave"));
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].type, 0);
}

TEST_F(GameOverWindowTest, TheFirstTutorialRoundPointsAtAgainWhichAsksForTwoCards) {
  Game().guideStage = 1;
  Bingo().bingoCard = 5;
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeGold, 80);
  TakeStatistics();
  // Opened for 1 card on purpose: the tutorial stage overrides it. The button's "x2" and the
  // answer's count of 2 match what BingoGuideMgr::GetGuideCardCount gives for stage one.
  Open(1);
  EXPECT_EQ(gui::TestDriver::Text("gameOver/again_btn/cards"), "x2");
  // One position: the pointer comes after 1 x 0.25 + 0.4 + 1 s.
  Run(1.0);
  EXPECT_EQ(window()->guideLayer(), nullptr);
  Run(0.3);
  UI::Game::Guide::GuideLayer* guide = window()->guideLayer();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->IsShownInHierarchy());
  // The window sits over the "again" button.
  const gui::Rect again = UI::Game::Guide::RootRectOf(gui::TestDriver::Find("gameOver/again_btn"));
  const gui::Rect lit = guide->WindowRect();
  EXPECT_NEAR(lit.x, again.x, 1);
  EXPECT_NEAR(lit.y, again.y, 1);
  EXPECT_NEAR(lit.width, again.width, 1);
  EXPECT_EQ(Only(TakeStatistics(), "s_guide").size(), 1u);
  // Also saves the picture that the block below reads back, so it must come first and keep this
  // name.
  DialogShot("game_over_tutorial_pointer");
  {
    // The cut-out follows the pill: its corners are dimmed like the rest,
    // only the button itself is lit.
    const testsupport::Image shot(testsupport::ShotPath("dialogs/game_over_tutorial_pointer.png"));
    ASSERT_TRUE(shot.ok());
    const gui::Rect r = UI::Game::Guide::RootRectOf(guide->window());
    // Sample points three pixels inside the rectangle. The far side needs 4, because x + width is
    // already the first pixel outside: with x = 0 and width 100 the samples are 3 and 96, each
    // with three pixels between it and the edge.
    const int x0 = static_cast<int>(r.x) + 3, y0 = static_cast<int>(r.y) + 3;
    const int x1 = static_cast<int>(r.x + r.width) - 4, y1 = static_cast<int>(r.y + r.height) - 4;
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}}) {
      const testsupport::Pixel p = shot.At(x, y);
      // The sum of the three channels stands for brightness, with an average below 140 counting as
      // dimmed.
      EXPECT_LT(p.r + p.g + p.b, 3 * 140) << "a bright corner at " << x << "," << y;
    }
    // Half way across and 12 pixels below the top edge, away from the rounded ends sampled above.
    const testsupport::Pixel face = shot.At(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + 12));
    EXPECT_GT(face.g, 150) << "the button is lit";
  }
  // "Again" can be pressed through the pointer's window.
  ASSERT_TRUE(Click("gameOver/again_btn"));
  // The press removes the pointer as well as giving the answer, while the window itself stays.
  EXPECT_EQ(window()->guideLayer(), nullptr);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].count, 2);
}

TEST_F(GameOverWindowTest, TappingBesideThePointerRemovesIt) {
  Game().guideStage = 1;
  Open(1);
  // No reward was won, but the "no result" row counts as one position, so the pointer is due at
  // 1.65 s here too; 2.5 s have passed.
  Run(2.0);
  ASSERT_NE(window()->guideLayer(), nullptr);
  // The dimmed area around the cut-out takes presses itself. One there takes the pointer away
  // without reaching the buttons beneath, so no answer is given.
  ASSERT_TRUE(Click("gameOverGuide/btn/mask_top"));
  EXPECT_EQ(window()->guideLayer(), nullptr);
  EXPECT_TRUE(answers_.empty());
}

}  // namespace
}  // namespace dialogtest
