// How a round ends on its page: the extra-ball offer after the last ball
// (free the first time, never in the first tutorial round, never without
// offers left), the extra balls' draw, the round-over with its statistics
// and the game-over window, and the early leave.
#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "game/dialogs/dialog_fixture.h"
#include "game/logic/game_items_generator.h"
#include "platform/engine/log.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"

namespace roundendtest {
namespace {

namespace Event = Constant::Event;

// Plays rounds on the real page up to their end and checks what follows: offer, round-over,
// statistics or exit. SetUp puts the shared player records into a known state, and a test changes
// them further before StartRound. The usual path is then RunToFirstBall, PlayAllBalls and a wait
// for the window expected next. RoundEarlyEndTest takes another path: it forces the balls itself,
// so that the bingos end the round before the 27th.
class RoundEndTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Quicker frames: these rounds run their 27 balls.
    clock_.SetFrameSeconds(1.0 / 30.0);
    // The one-time guides are behind this player.
    Game().isShowSlotGuide = true;
    Bingo().isUseTripleItems = Bingo().isUseAddGoldItems = Bingo().isUseMustHitItems = Bingo().isUseAnyDaubItems = true;
    Bingo().isFirstFourCardMode = false;
  }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
  // Runs the draw of the round's 27 balls. A player who daubs everything
  // fills the grids before the end; this one daubs while `daubs` lasts.
  void PlayAllBalls(int daubs = 0) {
    // The cap of 400 half-second steps is 200 s, enough for 27 balls even on four grids (27 x 6 =
    // 162 s). Pop-ups are answered in every step because a modal window holds the draw. The test
    // for a maximum of 27 tells the normal draw from the extra one, whose maximum is the number of
    // extra balls.
    for (int i = 0; i < 400 && page() && !page()->hasExited(); ++i) {
      AnswerPopUps();
      // The budget is checked only between passes: one pass daubs whatever is shown, so the total
      // may exceed it a little.
      if (daubs > 0) daubs -= DaubAllShown();
      Run(0.5);
      if (page()->ballCount() >= page()->ballMax() && page()->ballMax() == 27) break;
    }
    ASSERT_EQ(page()->ballCount(), 27);
  }
  bool WaitFor(const std::string& path, double seconds = 15) {
    return clock_.RunUntil([&path] { return Shown(path); }, seconds);
  }
};

TEST_F(RoundEndTest, TheFirstOfferAfterTheLastBallIsFreeAndItsFiveMustHitBallsFollow) {
  StartRound(1);
  RunToFirstBall();
  PlayAllBalls();
  // Listening starts after the 27th ball, so this log holds extra balls only.
  roundui::EventLog drops(Event::OnNewBallDrop);
  // PlayAllBalls looks every half second and may return that much after the last ball; 6.5 s more
  // still ends no later than about 7 s after it.
  Run(6.5);
  EXPECT_FALSE(Shown("randomBallsWindow")) << "7 s after the 27th ball";
  ASSERT_TRUE(WaitFor("randomBallsWindow", 2))
      << "balls " << page()->ballCount() << "/" << page()->ballMax() << " paused " << page()->pause().ToString()
      << " routine " << page()->isBallRoutineRunning() << " over " << page()->isGameOver() << " modal "
      << gui::Root::Instance()->HasAnyModalWindow() << " top "
      << (gui::Root::Instance()->TopWindow() ? gui::Root::Instance()->TopWindow()->name() : "-");
  Run(0.5);
  DialogShot("round_extra_ball_offer");
  ASSERT_TRUE(Click("randomBallsWindow/bottom/btn"));
  // The row comes to rest, the balls fly in, "+5" shows.
  ASSERT_TRUE(WaitFor("game/top_layer/ballCountEffect", 6));
  EXPECT_EQ(gui::TestDriver::Text("game/top_layer/ballCountEffect/label/ball_count"), "+5");
  ASSERT_TRUE(clock_.RunUntil([&drops] { return drops.count() >= 5; }, 40));
  std::vector<int> indices;
  for (const std::any& obj : drops.objects()) indices.push_back(std::any_cast<UI::Game::BallDrop>(obj).index);
  EXPECT_EQ(indices, (std::vector<int>{28, 29, 30, 31, 32}));
  // The maximum now counts the extra batch alone, while the ball indices run on from 27 to 32.
  EXPECT_EQ(page()->ballMax(), 5);
  EXPECT_EQ(gui::TestDriver::Text("game/ball_container/ball_left/ballLeft_txt"), "0");
  // Then the round-over and the game-over window; no second offer.
  ASSERT_TRUE(WaitFor("gameOver", 12));
  EXPECT_EQ(drops.count(), 5);
  // Taking the free offer sets this flag and leaves the count of offers as it was.
  EXPECT_TRUE(Game().isAddedBall);
  EXPECT_EQ(Bingo().addBallCount, Data::BingoData::DefaultAddBallCount);
  Run(2);
  DialogShot("round_game_over");
}

TEST_F(RoundEndTest, ARefusedOfferGoesStraightToTheRoundOver) {
  // With the flag set, the free first offer counts as already used.
  Game().isAddedBall = true;
  StartRound(1);
  RunToFirstBall();
  PlayAllBalls();
  ASSERT_TRUE(WaitFor("randomBallsWindow", 9));
  ASSERT_TRUE(Click("randomBallsWindow/close"));
  Run(0.5);
  EXPECT_TRUE(page()->isGameOver());
  ASSERT_TRUE(WaitFor("gameOver", 5));
  // Refusing costs no offer either.
  EXPECT_EQ(Bingo().addBallCount, Data::BingoData::DefaultAddBallCount);
}

TEST_F(RoundEndTest, NoOffersLeftTodayEndsTheRoundAfterTheLastBall) {
  Bingo().addBallCount = 0;
  StartRound(2);
  RunToFirstBall();
  PlayAllBalls();
  // 12 s covers the 7 s wait after the last ball and the round-over banner before the window.
  ASSERT_TRUE(WaitFor("gameOver", 12));
  EXPECT_EQ(gui::TestDriver::Find("randomBallsWindow"), nullptr);
}

TEST_F(RoundEndTest, TheFirstTutorialRoundNeverOffersExtraBalls) {
  // Stage 0 is what makes this the first tutorial round; it has to be set before the page starts.
  Game().guideStage = 0;
  StartRound(1);
  RunToFirstBall();
  ASSERT_TRUE(ClickNumber(page()->cards().front()->frontGrid(), 8));
  PlayAllBalls(6);
  ASSERT_TRUE(WaitFor("gameOver", 12));
  EXPECT_EQ(gui::TestDriver::Find("randomBallsWindow"), nullptr);
  EXPECT_EQ(gui::TestDriver::Text("gameOver/again_btn/cards"), "x2");
}

TEST_F(RoundEndTest, TheRoundOverSendsEachGridsStatusThenTheSummary) {
  Bingo().addBallCount = 0;
  // Read before the round: the statistics must carry this value plus one, which shows that the
  // count goes up before the lines are sent.
  const int64_t played = Game().totalPlayTime;
  StartRound(4);
  RunToFirstBall();
  PlayAllBalls(10);
  // Discards the lines collected so far, leaving only those of the round-over for the next call.
  TakeStatistics();
  ASSERT_TRUE(clock_.RunUntil([this] { return page()->isGameOver(); }, 12));
  const auto lines = TakeStatistics();
  const auto status = Only(lines, "card_status");
  ASSERT_EQ(status.size(), 4u);
  // Card by card, each front then its back.
  const int order[] = {1, 3, 2, 4};
  for (size_t i = 0; i < 4; ++i) {
    // Only the head is compared, since the text after "bingo=" depends on the draw. For the second
    // line it begins with ebk1:4 ebk2:3, the back grid of the first card.
    const std::string head = "Statics512,card_status ebk1:4 ebk2:" + std::to_string(order[i]) +
                             " expands:g_level=" + std::to_string(played + 1) + ";bingo=";
    EXPECT_EQ(status[i].rfind(head, 0), 0u) << status[i];
  }
  const auto summary = Only(lines, "game_summary");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0].rfind(
                "Statics512,game_summary ebk1:4 ebk2: expands:g_level=" + std::to_string(played + 1) + ";coin=", 0),
            0u)
      << summary[0];
  EXPECT_NE(summary[0].find(";powerup="), std::string::npos);
  EXPECT_EQ(Game().totalPlayTime, played + 1);
}

TEST_F(RoundEndTest, TheGameOverWindowsAnswersLeaveTheRoundThroughItsExit) {
  Bingo().addBallCount = 0;
  Bingo().bingoCard = 3;
  StartRound(2);
  RunToFirstBall();
  PlayAllBalls();
  ASSERT_TRUE(WaitFor("gameOver/again_btn", 15));
  Run(1.5);
  ASSERT_TRUE(Click("gameOver/again_btn"));
  ASSERT_EQ(gameOvers_.size(), 1u);
  // Type 1 with two cards asks for another round of the same size; going home gives type 0 and no
  // cards.
  EXPECT_EQ(gameOvers_[0].type, 1);
  EXPECT_EQ(gameOvers_[0].cardCount, 2);
  EXPECT_TRUE(page()->hasExited());
}

TEST_F(RoundEndTest, TheRoundsPlayedStopAtTheLimitOfTheirCount) {
  Bingo().addBallCount = 0;
  // One more would overflow the signed 64-bit count, so the round-over has to leave it unchanged.
  Game().totalPlayTime = INT64_MAX;
  StartRound(1);
  RunToFirstBall();
  PlayAllBalls(10);
  ASSERT_TRUE(clock_.RunUntil([this] { return page()->isGameOver(); }, 12));
  EXPECT_EQ(Game().totalPlayTime, INT64_MAX);
}

TEST_F(RoundEndTest, LeavingEarlyAsksFirstAndStayingResumesTheDraw) {
  // This value comes back as g_level_start=3 in the c_over line.
  Game().totalStartTime = 3;
  StartRound(2);
  RunToFirstBall();
  ASSERT_TRUE(Click("game/nav_bar/close_icon"));
  Run(0.5);
  ASSERT_TRUE(Shown("LeaveTipsWindow"));
  const int balls = page()->ballCount();
  // Two grids draw every 5 s, so 8 s would have brought a ball had the draw not been held.
  Run(8);
  EXPECT_EQ(page()->ballCount(), balls) << "the draw is held while the question shows";
  ASSERT_TRUE(Click("LeaveTipsWindow/base_dialog2/right_button"));
  ASSERT_TRUE(RunToNextBall());
  EXPECT_TRUE(gameOvers_.empty());

  ASSERT_TRUE(Click("game/nav_bar/close_icon"));
  Run(0.5);
  // Empties the statistics, so the c_over line found below stems from this exit.
  TakeStatistics();
  ASSERT_TRUE(Click("LeaveTipsWindow/base_dialog2/left_button"));
  ASSERT_EQ(gameOvers_.size(), 1u);
  EXPECT_EQ(gameOvers_[0].type, 0);
  EXPECT_EQ(gameOvers_[0].cardCount, 0);
  EXPECT_FALSE(gameOvers_[0].isFullAdShow);
  const auto over = Only(TakeStatistics(), "c_over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0], "Statics512,c_over ebk1:2 ebk2: expands:g_level_start=3;g_ad_rewards_all=0");
}

// Three lines per grid with few balls: the middle row and both diagonals
// (the corners come with the last diagonal, as a fourth line never paid).
std::vector<std::pair<int, int>> ThreeLines() {
  // Pairs are column, then row. The centre (3, 3) is left out because the lines close without a
  // daub there, so each group of four completes one line with its last cell, and the twelve cells
  // give three bingos.
  return {{1, 3}, {2, 3}, {4, 3}, {5, 3},   // row 3 with the centre
          {1, 1}, {2, 2}, {4, 4}, {5, 5},   // the diagonal
          {2, 4}, {4, 2}, {1, 5}, {5, 1}};  // the other one
}

class RoundEarlyEndTest : public RoundEndTest, public ::testing::WithParamInterface<int> {};

// Completes the grids one after another, forcing each number still needed, and waits out the slot
// machine after every line. Two grids need at most 24 forced balls; with the first ball that makes
// 25, which leaves the round short of its 27.
TEST_P(RoundEarlyEndTest, TheThirdBingoOfTheLastGridEndsTheRoundAtOnceWithoutAnOffer) {
  // Triples only: no power-up daubs a line of its own.
  UI::Game::GameItemsGenerator::_testItemId = UI::Game::GameItemsGenerator::TripleItemId;
  ASSERT_GT(Bingo().addBallCount, 0) << "an offer would be possible after the 27th ball";
  StartRound(GetParam());
  RunToFirstBall();
  const std::vector<UI::Game::CardGrid*> grids = page()->Grids();
  ASSERT_EQ(static_cast<int>(grids.size()), GetParam());
  roundui::EventLog slotFinishes(Event::OnSlotFinish), drops(Event::OnNewBallDrop);
  for (UI::Game::CardGrid* grid : grids) {
    for (const auto& [column, row] : ThreeLines()) {
      const int number = grid->logic().CellAt(column, row)->meta().number;
      // A number may be out already, as the first ball or through the other grid; then only the
      // daub is left to do.
      if (!page()->ballGenerator().IsDrawn(number)) {
        ForceNextBall(number);
        ASSERT_TRUE(clock_.RunUntil(
            [&] {
              // Answered inside the condition, because an open window would hold the draw and the
              // forced ball would not come.
              AnswerPopUps();
              return page()->ballGenerator().IsDrawn(number);
            },
            30))
            << number;
      }
      // Daubs wait for the machine of the line before.
      ASSERT_TRUE(clock_.RunUntil([&] { return !grid->isDaubDisable(); }, 15));
      ASSERT_TRUE(ClickNumber(grid, number));
    }
  }
  // One machine per bingo: 3 for one grid, 6 for two.
  const int lines = 3 * GetParam();
  ASSERT_TRUE(clock_.RunUntil([&] { return slotFinishes.count() == lines; }, 20))
      << slotFinishes.count() << " machines closed, bingos " << page()->totalBingoCount();
  EXPECT_EQ(page()->totalBingoCount(), lines);
  EXPECT_TRUE(page()->isGameOver()) << "the round-over follows the last machine at once";
  EXPECT_FALSE(page()->isBallRoutineRunning());
  const int balls = page()->ballCount();
  EXPECT_LT(balls, 27);
  const int dropsAtEnd = drops.count();
  ASSERT_TRUE(WaitFor("gameOver", 6));
  // Longer than the 7 s wait after a last ball, so a late draw or offer would show up here.
  Run(10);
  EXPECT_EQ(drops.count(), dropsAtEnd) << "no ball after the last machine";
  EXPECT_EQ(page()->ballCount(), balls);
  EXPECT_EQ(gui::TestDriver::Find("randomBallsWindow"), nullptr) << "no extra-ball offer";
  EXPECT_TRUE(Shown("gameOver"));
}

INSTANTIATE_TEST_SUITE_P(Grids, RoundEarlyEndTest, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Grids"; });

}  // namespace
}  // namespace roundendtest
