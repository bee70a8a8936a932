// A round as the game plays it: the home page's play button, the main
// scene's switch to a new round page, a whole round daubed by clicks, and
// the way back home.
#include "data/records/data_mgr.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "platform/ui/test_driver.h"
#include "support/game/main_scene_test.h"
#include "support/game/round_page.h"

namespace roundui {
namespace {

using UI::Main::GameScript;

class RoundFromHomeTest : public testsupport::MainSceneTest {
 protected:
  // Daubs every drawn number of the shown grids; a click that cannot land
  // fails the test.
  static int DaubAllShown(UI::Game::GamePage* round) {
    std::vector<std::string> missed;
    const int clicks = testsupport::DaubAllShown(round, &missed);
    for (const std::string& miss : missed) ADD_FAILURE() << miss;
    return clicks;
  }
};

TEST_F(RoundFromHomeTest, PlayStartsARoundThatPlaysToTheEndAndReturnsHome) {
  StartMain();
  // A player past the tutorial and the one-time explanations, with no
  // extra-ball offer left today.
  Data::GameData& game = *Data::DataMgr::Instance().Game;
  game.guideStage = 3;
  game.isShowSlotGuide = true;
  Data::BingoData& bingo = *Data::DataMgr::Instance().Bingo;
  bingo.isUseTripleItems = bingo.isUseAddGoldItems = bingo.isUseMustHitItems = bingo.isUseAnyDaubItems = true;
  bingo.addBallCount = 0;
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  ASSERT_EQ(script()->page(), GameScript::kGamePage);
  UI::Game::GamePage* round = script()->gamePage();
  ASSERT_NE(round, nullptr);
  gui::Ref<UI::Game::GamePage> roundRef = round->handleAs<UI::Game::GamePage>();
  EXPECT_EQ(round->cards().size(), 1u);
  const int64_t playedBefore = Data::DataMgr::Instance().Game->totalPlayTime;

  int clicks = 0;
  for (double t = 0; t < 500 && roundRef && script()->page() == GameScript::kGamePage; t += 0.5) {
    if (UI::Game::GamePage* shown = roundRef.get(); shown && !shown->hasExited() && !shown->isGameOver())
      clicks += DaubAllShown(shown);
    // The game-over window's way home.
    if (gui::Object* leave = Find("gameOver/leave"); leave && leave->IsShownInHierarchy()) Click("gameOver/leave");
    Run(0.5);
  }
  Run(1.0);
  EXPECT_EQ(script()->page(), GameScript::kHomePage) << "the round ended and the page went home";
  EXPECT_EQ(script()->gameHolder()->numChildren(), 0);
  EXPECT_FALSE(roundRef) << "the round page was disposed";
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(Data::DataMgr::Instance().Game->totalPlayTime, playedBefore + 1);
}

}  // namespace
}  // namespace roundui
