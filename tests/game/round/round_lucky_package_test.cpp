// The round tells the prize module when its slot machine shows and when it
// has gone: the lucky package freezes meanwhile. "Gone" comes after the
// slide-out and after "OnSlotFinish"; a round left with its machine up lets
// the package go on as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/game_imports.h"
#include "game/logic/game_items_generator.h"
#include "game/round/round_fixture.h"
#include "platform/engine/time.h"

namespace roundui {
namespace {

namespace Event = Constant::Event;

class RoundLuckyPackageTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    UI::Game::GameImports& imports = UI::Game::Imports();
    imports.PrizeOnSlotShow.Install([this] { calls_.push_back("show"); });
    imports.PrizeOnSlotHide.Install([this] { calls_.push_back("hide"); });
    finishes_ = std::make_unique<EventLog>(Event::OnSlotFinish, [this](const std::any&) { calls_.push_back("finish"); });
  }
  void TearDown() override {
    finishes_.reset();
    RoundTest::TearDown();
  }
  // A one-grid round with its first row daubed: a bingo.
  void MakeBingo() {
    UI::Game::GameItemsGenerator::_testItemId = UI::Game::GameItemsGenerator::TripleItemId;
    ASSERT_NE(StartRound(1), nullptr);
    RunToFirstBall();
    UI::Game::CardGrid* grid = page()->cards().front()->frontGrid();
    for (int number : RowNumbers(grid, 1)) {
      ForceNextBall(number);
      ASSERT_TRUE(RunToNextBall(15));
      ASSERT_TRUE(ClickNumber(grid, number));
    }
  }

  std::vector<std::string> calls_;
  std::unique_ptr<EventLog> finishes_;
};

TEST_F(RoundLuckyPackageTest, TheMachineFreezesThePackageUntilItHasSlidOutAndFinished) {
  MakeBingo();
  ASSERT_TRUE(clock_.RunUntil([&] { return !calls_.empty(); }, 5));
  EXPECT_EQ(calls_, std::vector<std::string>{"show"});
  ASSERT_TRUE(clock_.RunUntil([&] { return calls_.size() >= 3; }, 15));
  EXPECT_EQ(calls_, (std::vector<std::string>{"show", "finish", "hide"}));
  Run(2);
  EXPECT_EQ(calls_.size(), 3u) << "told once each";
}

TEST_F(RoundLuckyPackageTest, ARoundLeftWithItsMachineUpLetsThePackageGoOn) {
  MakeBingo();
  ASSERT_TRUE(clock_.RunUntil([&] { return !calls_.empty(); }, 5));
  page()->ExitGame(0, 0, false);
  EXPECT_EQ(calls_, (std::vector<std::string>{"show", "hide"}));
  Run(2);
  EXPECT_EQ(calls_.size(), 2u);
}

}  // namespace
}  // namespace roundui
