// Whole rounds through the real page on the virtual clock, daubed by
// clicks, and the pacing of the draw.
#include <cmath>

#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "game/round/round_fixture.h"
#include "platform/engine/time.h"
#include "platform/ui/test_driver.h"

namespace roundui {
namespace {

namespace Event = Constant::Event;
using Constant::RewardType;
using UI::Game::BingoCard;
using UI::Game::CardGrid;

constexpr double kFrame = 1.0 / 60.0;

// Every number drawn in the round that lies on the grid is daubed, unless
// the grid made its three bingos (a full grid takes no part any more).
void ExpectDrawnNumbersDaubed(const CardGrid* grid, const std::vector<int>& drawn) {
  if (grid->IsFullBingo()) return;
  for (int number : drawn) {
    const UI::Game::ItemData* cell = grid->logic().CellWithNumber(number);
    if (cell) {
      EXPECT_TRUE(cell->isCover) << "grid " << static_cast<int>(grid->cardIndex()) << " number " << number;
    }
  }
}

// Plays until the page leaves, daubing what is drawn and, with flips,
// turning the cards now and then so the backs are daubed too.
int PlayOut(RoundTest* test, bool flips, const std::function<void()>& run, const std::function<int()>& daub,
            const std::function<bool()>& over) {
  int clicks = 0;
  int step = 0;
  for (double t = 0; t < 600 && !over(); t += 0.5) {
    if (test->LeaveFromGameOver()) continue;
    clicks += daub();
    if (flips && ++step % 3 == 0) {
      std::string error;
      if (gui::TestDriver::Find("game/switch") && gui::TestDriver::Find("game/switch")->IsShownInHierarchy())
        gui::TestDriver::Click("game/switch", &error);
      clicks += daub();
    }
    run();
  }
  return clicks;
}

TEST_F(RoundTest, AWholeOneGridRoundPlaysToTheEndAndGoesHome) {
  Data::RewardData& reward = *Data::DataMgr::Instance().Reward;
  const int64_t goldBefore = reward.gold, dollarBefore = reward.dollar;
  EventLog drops(Event::OnNewBallDrop);
  UI::Game::GamePage* round = StartRound(1);
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round->cards().size(), 1u);
  EXPECT_EQ(round->cardCount(), 1);
  CardGrid* grid = round->cards().front()->frontGrid();
  EXPECT_FALSE(round->cards().front()->backGrid()->isBindData()) << "one card plays its front only";
  EXPECT_EQ(gui::TestDriver::Text("game/ball_container/ball_left/ballLeft_txt"), "27");

  const int clicks = PlayOut(
      this, false, [this] { Run(0.5); }, [this] { return DaubAllShown(); }, [this] { return !gameOvers_.empty(); });

  ASSERT_EQ(gameOvers_.size(), 1u) << "the round ended and left the page";
  EXPECT_EQ(gameOvers_[0].type, 0) << "back home";
  EXPECT_TRUE(round->isGameOver());
  EXPECT_GT(clicks, 0);
  EXPECT_GE(grid->GetDaubCount(), clicks) << "every click daubed a cell";
  const bool fullEnd = round->totalBingoCount() >= 3;
  if (!fullEnd) {
    EXPECT_EQ(round->ballCount(), 27);
  }
  EXPECT_EQ(drops.count(), round->ballCount());
  // The indices run 1, 2, 3 ... with the draw.
  for (int i = 0; i < drops.count(); ++i)
    EXPECT_EQ(std::any_cast<UI::Game::BallDrop>(drops.objects()[i]).index, i + 1);
  EXPECT_EQ(gui::TestDriver::Text("game/ball_container/ball_left/ballLeft_txt"),
            std::to_string(27 - round->ballCount()));
  ExpectDrawnNumbersDaubed(grid, round->ballGenerator().removedBallList());
  // What the balances gained is the round's tally.
  const auto& tally = round->gameRewardMgr().rewardDict();
  const auto gold = tally.find(RewardType::RewardTypeGold);
  const auto cash = tally.find(RewardType::RewardTypeCash);
  EXPECT_EQ(reward.gold - goldBefore, gold == tally.end() ? 0 : gold->second);
  EXPECT_EQ(reward.dollar - dollarBefore, cash == tally.end() ? 0 : cash->second);
}

TEST_F(RoundTest, AWholeFourGridRoundPlaysBothSidesOfTwoCards) {
  UI::Game::GamePage* round = StartRound(4);
  ASSERT_NE(round, nullptr);
  ASSERT_EQ(round->cards().size(), 2u);
  EXPECT_EQ(round->cardCount(), 4);
  EXPECT_TRUE(round->isDoubleMode());
  ASSERT_NE(gui::TestDriver::Find("game/switch"), nullptr);
  EXPECT_TRUE(gui::TestDriver::Find("game/switch")->IsShownInHierarchy());
  const std::vector<CardGrid*> grids = round->Grids();
  ASSERT_EQ(grids.size(), 4u);
  EXPECT_EQ(static_cast<int>(grids[0]->cardIndex()), 1);
  EXPECT_EQ(static_cast<int>(grids[1]->cardIndex()), 3);
  EXPECT_EQ(static_cast<int>(grids[2]->cardIndex()), 2);
  EXPECT_EQ(static_cast<int>(grids[3]->cardIndex()), 4);

  const int clicks = PlayOut(
      this, true, [this] { Run(0.5); }, [this] { return DaubAllShown(); }, [this] { return !gameOvers_.empty(); });

  ASSERT_EQ(gameOvers_.size(), 1u);
  EXPECT_EQ(gameOvers_[0].type, 0);
  EXPECT_GT(clicks, 0);
  if (round->totalBingoCount() < 12) {
    EXPECT_EQ(round->ballCount(), 27);
  }
  int daubed = 0;
  for (CardGrid* grid : grids) {
    EXPECT_GT(grid->GetDaubCount(), 0) << "grid " << static_cast<int>(grid->cardIndex());
    daubed += grid->GetDaubCount();
    ExpectDrawnNumbersDaubed(grid, round->ballGenerator().removedBallList());
  }
  EXPECT_GE(daubed, clicks);
}

// The wait after a ball: 4, 5 or 6 s for one, two or four grids, 7 s after
// the last ball before the round ends.
struct PacingCase {
  int cards;
  double interval;
};

class RoundPacingTest : public RoundTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(RoundPacingTest, BallsComeAtTheirIntervalAndTheRoundEndsSevenSecondsAfterTheLast) {
  const PacingCase c = GetParam();
  std::vector<double> times;
  Tavel::EventManager::AddListener(Event::OnNewBallDrop,
                                   Tavel::CallBackFunc(this, "times", [&times](const std::any&) {
                                     times.push_back(engine::Time::timeAsDouble());
                                   }));
  UI::Game::GamePage* round = StartRound(c.cards);
  ASSERT_NE(round, nullptr);
  // Nobody daubs: no bingo, no power-up, nothing holds the draw.
  ASSERT_TRUE(clock_.RunUntil([&] { return round->ballCount() == 27; }, 27 * c.interval + 5));
  ASSERT_EQ(times.size(), 27u);
  for (size_t i = 1; i < times.size(); ++i)
    EXPECT_NEAR(times[i] - times[i - 1], c.interval, kFrame + 1e-6) << "after ball " << i;
  const double last = times.back();
  ASSERT_TRUE(clock_.RunUntil([&] { return round->isGameOver(); }, 8));
  EXPECT_NEAR(engine::Time::timeAsDouble() - last, 7.0, kFrame + 1e-6);
  EXPECT_EQ(round->ballCount(), 27);
  ASSERT_TRUE(RunToGameOverAndLeave(5)) << "the round-over banner, the game-over window, then home";
  Tavel::EventManager::RemoveListenersOf(this);
}

INSTANTIATE_TEST_SUITE_P(Grids, RoundPacingTest,
                         ::testing::Values(PacingCase{1, 4}, PacingCase{2, 5}, PacingCase{4, 6}),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Grids"; });


// The flip turns every card to its back grid and back again; the labels
// name the grids shown, and daubs land on the shown side only.
TEST_F(RoundTest, TheFlipTurnsBothCardsToTheirBacksAndBackToTheirFronts) {
  UI::Game::GamePage* round = StartRound(4);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  const auto labels = [] {
    return std::make_pair(gui::TestDriver::Text("game/switch/card_top").value_or("?"),
                          gui::TestDriver::Text("game/switch/card_bottom").value_or("?"));
  };
  const auto sides = [round](bool front) {
    for (BingoCard* card : round->cards()) {
      if (card->IsFront() != front) return false;
      if (card->GetShowCard() != (front ? card->frontGrid() : card->backGrid())) return false;
      if (card->frontGrid()->isOnShow() != front || card->backGrid()->isOnShow() == front) return false;
    }
    return true;
  };
  EXPECT_TRUE(sides(true));
  const std::pair<std::string, std::string> fronts{"1", "2"}, backs{"3", "4"};
  for (int flip = 1; flip <= 4; ++flip) {
    SCOPED_TRACE(flip);
    ASSERT_TRUE(gui::TestDriver::Click("game/switch"));
    Run(0.5);
    const bool front = flip % 2 == 0;
    EXPECT_TRUE(sides(front));
    EXPECT_EQ(labels(), front ? fronts : backs);
    // A drawn number on a shown grid takes a tap; one on a hidden grid
    // cannot be reached.
    ASSERT_TRUE(RunToNextBall());
    const int number = round->lastBall()->number;
    for (BingoCard* card : round->cards()) {
      CardGrid* hidden = front ? card->backGrid() : card->frontGrid();
      if (const UI::Game::ItemData* cell = hidden->logic().CellWithNumber(number)) {
        EXPECT_FALSE(gui::TestDriver::Click(gui::TestDriver::PathOf(hidden->CellButton(cell))));
        EXPECT_FALSE(cell->isCover);
      }
    }
  }
}


// Every ball but the one shown big goes into the history, newest first.
TEST_F(RoundTest, TheHistoryKeepsEveryEarlierBallNewestFirst) {
  UI::Game::GamePage* round = StartRound(1);
  ASSERT_NE(round, nullptr);
  RunToFirstBall();
  while (round->ballCount() < 16) ASSERT_TRUE(RunToNextBall());
  auto* history = dynamic_cast<gui::Component*>(gui::TestDriver::Find("game/ball_container/list"));
  ASSERT_NE(history, nullptr);
  const std::vector<int>& drawn = round->ballGenerator().removedBallList();
  ASSERT_EQ(drawn.size(), 16u);
  ASSERT_EQ(history->numChildren(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(history->GetChildAt(i)->text(), std::to_string(drawn[14 - i])) << i;
  EXPECT_EQ(round->lastBall()->number, drawn.back());
}

}  // namespace
}  // namespace roundui
