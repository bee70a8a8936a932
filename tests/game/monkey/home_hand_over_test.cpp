// The moment between play and the round: the home page plays out while the
// round page is made. A tap on the card stock then must not open the
// get-more-cards window, whose grant would start a second round over the
// first (its cards spent twice, the first tutorial round skipped).
#include <gtest/gtest.h>

#include "data/records/data_mgr.h"
#include "game/home/home_page.h"
#include "game/logic/guide_stage.h"
#include "game/main/game_script.h"
#include "game/round/game_page.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/transition.h"
#include "support/app/game_run.h"
#include "support/ui_lookup.h"

namespace monkey {

using testsupport::GameRun;
namespace {

using UI::Main::GameScript;
using testsupport::ShownAt;

TEST(HomeHandOverTest, TheCardStockTakesNoTapWhileThePlayedRoundTakesOver) {
  GameRun run(5, 1.0 / 60);
  ASSERT_TRUE(run.RunToHome());
  GameScript* main = GameRun::script();
  UI::Home::HomePage* home = main->homePage();
  const int64_t cards = Data::DataMgr::Instance().Bingo->bingoCard;
  ASSERT_TRUE(gui::TestDriver::Click("main/home/play_btn"));
  // The spent card flies off; then the page plays out.
  ASSERT_TRUE(run.RunUntil([&] { return home->GetTransition("out")->playing(); }, 5));
  EXPECT_FALSE(gui::TestDriver::Click("main/home/card_count")) << "the stock takes a tap";
  run.Advance(0.2);
  if (ShownAt("getMoreCardsWindow/claim_button")) gui::TestDriver::Click("getMoreCardsWindow/claim_button");
  ASSERT_TRUE(run.RunUntil([&] { return main->gamePage() != nullptr; }, 3));
  UI::Game::GamePage* round = main->gamePage();
  run.Advance(5);
  EXPECT_EQ(main->gamePage(), round) << "a second round took the first one's place";
  EXPECT_FALSE(round->hasExited());
  EXPECT_EQ(UI::Game::BingoGuideMgr::GetGuideStage(), UI::Game::GuideStage::GuideStageOne);
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, cards - 1) << "one card spent, once";
  EXPECT_FALSE(ShownAt("getMoreCardsWindow"));
}

TEST(HomeHandOverTest, BackHomeThePageTakesTapsAgain) {
  GameRun run(6, 1.0 / 60);
  ASSERT_TRUE(run.RunToHome());
  GameScript* main = GameRun::script();
  ASSERT_TRUE(gui::TestDriver::Click("main/home/play_btn"));
  ASSERT_TRUE(run.RunUntil([&] { return main->gamePage() != nullptr; }, 5));
  main->gamePage()->ExitGame(0, 0, false);
  ASSERT_TRUE(run.RunUntil([&] { return main->page() == GameScript::kHomePage && !main->gamePage(); }, 5));
  run.Advance(1);
  // The first round left for home asks for a rating; the player says no.
  ASSERT_NE(gui::TestDriver::Find("rateWindow/close"), nullptr);
  ASSERT_TRUE(gui::TestDriver::Click("rateWindow/close"));
  run.Advance(1);
  EXPECT_TRUE(main->homePage()->touchable());
  EXPECT_TRUE(gui::TestDriver::Click("main/home/card_count"));
}

}  // namespace
}  // namespace monkey
