// The loop a player goes through, from the home page through whole rounds
// and back, as the game runs it (the main scene, the home page, the round
// page and its dialogs): a new install's two tutorial rounds, a returning
// player whose "again" finds too few cards, and a run in audit mode.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "data/records/data_mgr.h"
#include "framework/utils/utils.h"
#include "game/home/home_page.h"
#include "game/logic/guide_stage.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "platform/ui/button.h"
#include "platform/ui/test_driver.h"
#include "support/data/records_world.h"
#include "support/game/main_scene_test.h"
#include "support/game/round_page.h"
#include "support/ui_lookup.h"

namespace roundendtest {
namespace {

using UI::Game::GamePage;
using UI::Main::GameScript;
using testsupport::ShownAt;

class RoundLoopTest : public testsupport::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    testsupport::SetAuditMode(false);
    clock_.SetFrameSeconds(1.0 / 30.0);
  }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
  // Plays the shown round as a keen player until its game-over window:
  // daubs every ball, answers the explanations, taps through the guides
  // and takes the extra balls when they are offered.
  // watch, when given, looks at the screen every half second.
  bool PlayToGameOver(double maxSeconds, const std::function<void()>& watch = nullptr) {
    for (double t = 0; t < maxSeconds; t += 0.5) {
      if (watch) watch();
      if (ShownAt("gameOver/again_btn")) {
        Run(2.0);  // the rows come in
        return true;
      }
      if (ShownAt("getItemsWindow/base_dialog/dialog_button"))
        gui::TestDriver::Click("getItemsWindow/base_dialog/dialog_button");
      if (ShownAt("transparentBtn")) gui::TestDriver::Click("transparentBtn");
      if (ShownAt("slotGuideLayer")) gui::TestDriver::Click("slotGuideLayer");
      if (ShownAt("randomBallsWindow/bottom/btn")) {
        ++offers_;
        gui::TestDriver::Click("randomBallsWindow/bottom/btn");
      }
      if (GamePage* round = script()->gamePage(); round && !round->hasExited() && !round->IsRoundPaused())
        testsupport::DaubAllShown(round);
      Run(0.5);
    }
    return false;
  }
  // The texts of the game-over rows.
  static std::vector<std::string> RowTitles() {
    std::vector<std::string> titles;
    for (int i = 1; i <= 8; ++i)
      if (auto text = gui::TestDriver::Text("gameOver/list/reward" + std::to_string(i) + "/title"))
        titles.push_back(*text);
    return titles;
  }

  int offers_ = 0;
};

// The first round ends on its card's third bingo: the grid stays shaded as
// finished, but its "BINGO!" banner has gone before "ROUND OVER" comes.
TEST_F(RoundLoopTest, TheFirstRoundsBingoBannerHasGoneWhenTheRoundIsOver) {
  StartMain();
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  int overSeen = 0, bannersSeen = 0;
  ASSERT_TRUE(PlayToGameOver(300, [&] {
    const auto layers = gui::TestDriver::FindAll("gridTopLayer");
    for (const std::string& layer : layers)
      if (gui::Object* banner = gui::TestDriver::Find(layer + "/effect/banner"))
        bannersSeen += banner->IsShownInHierarchy() && banner->WorldAlpha() > 0.01f;
    if (!ShownAt("game/top_layer/roundOver") && gui::TestDriver::FindAll("roundOver").empty()) return;
    if (overSeen++ == 0) Shot("loop_tutorial_round_over");
    for (const std::string& layer : layers) {
      gui::Object* banner = gui::TestDriver::Find(layer + "/effect/banner");
      ASSERT_NE(banner, nullptr);
      EXPECT_FALSE(banner->IsShownInHierarchy() && banner->WorldAlpha() > 0.01f) << "the banner under the round's end";
      gui::Object* shade = gui::TestDriver::Find(layer + "/effect/shade");
      ASSERT_NE(shade, nullptr);
      EXPECT_GT(shade->WorldAlpha(), 0.2f) << "the finished grid stays shaded";
    }
    EXPECT_FALSE(layers.empty()) << "the third bingo's layer stays over its grid";
  }));
  EXPECT_GT(overSeen, 0) << "the round-over banner was seen";
  EXPECT_GT(bannersSeen, 0) << "the bingo banners showed during the round";
}

TEST_F(RoundLoopTest, ANewInstallPlaysBothTutorialRoundsAndIsThenFree) {
  StartMain();
  ASSERT_EQ(Game().guideStage, 0);
  EXPECT_EQ(gui::TestDriver::Text("main/home/center/addCard_btn/title"), "1") << "the first round is a one-card round";
  const int tasksBefore = Data::DataMgr::Instance().TaskData->playRoundCount;

  // Round one: one card, the scripted balls, the hint, no power-up bar.
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  GamePage* first = script()->gamePage();
  EXPECT_EQ(first->cards().size(), 1u);
  EXPECT_EQ(UI::Game::BingoGuideMgr::GetGuideStage(), UI::Game::GuideStage::GuideStageOne);
  ASSERT_TRUE(clock_.RunUntil([first] { return first->ballCount() == 1; }, 6));
  EXPECT_EQ(first->lastBall()->number, 8);
  EXPECT_FALSE(first->gameItems()->visible());
  ASSERT_TRUE(clock_.RunUntil([] { return ShownAt("oneStageGuide"); }, 2));
  Shot("loop_tutorial_hint");
  ASSERT_TRUE(PlayToGameOver(300));
  EXPECT_EQ(offers_, 0) << "no extra balls in the first round";
  EXPECT_EQ(gui::TestDriver::Text("gameOver/again_btn/cards"), "x2");
  ASSERT_TRUE(clock_.RunUntil([] { return ShownAt("gameOverGuide"); }, 3)) << "the pointer at \"again\"";
  Shot("loop_tutorial_game_over");

  // Round two: "again" plays two cards, starting with the bar guide.
  ASSERT_TRUE(Click("gameOver/again_btn"));
  ASSERT_TRUE(clock_.RunUntil([this, first] { return script()->gamePage() && script()->gamePage() != first; }, 5));
  GamePage* second = script()->gamePage();
  EXPECT_EQ(second->cards().size(), 2u);
  EXPECT_EQ(UI::Game::BingoGuideMgr::GetGuideStage(), UI::Game::GuideStage::GuideStageTwo);
  Run(0.3);
  EXPECT_EQ(gui::TestDriver::Find("gameOver"), nullptr) << "the window went when the next round started";
  ASSERT_TRUE(clock_.RunUntil([] { return ShownAt("twoStageGuide"); }, 2));
  ASSERT_TRUE(Click("transparentBtn"));
  ASSERT_TRUE(clock_.RunUntil([second] { return second->ballCount() == 1; }, 6));
  EXPECT_EQ(second->lastBall()->number, 19);
  ASSERT_TRUE(PlayToGameOver(400));
  Shot("loop_tutorial_second_game_over");
  ASSERT_TRUE(Click("gameOver/leave"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->page() == GameScript::kHomePage; }, 5));
  Run(1.0);
  EXPECT_EQ(Data::DataMgr::Instance().TaskData->playRoundCount, tasksBefore + 2);
  // The first round left for home asks for a rating; the player says no.
  ASSERT_TRUE(Click("rateWindow/close"));
  Run(0.5);

  // From the third round on the player chooses.
  auto* add = dynamic_cast<gui::Button*>(gui::TestDriver::Find("main/home/center/addCard_btn/add"));
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->enabled());
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  EXPECT_EQ(Game().guideStage, 3);
}

TEST_F(RoundLoopTest, AgainWithTooFewCardsGoesThroughGetMoreCardsAndTheRoundCountsOnce) {
  StartMain();
  // A returning player with one card left.
  Game().guideStage = 3;
  Game().isShowSlotGuide = true;
  Bingo().bingoCard = 1;
  Bingo().addBallCount = 0;
  script()->homePage()->UpdateAddCardCountTxt();
  const int tasksBefore = Data::DataMgr::Instance().TaskData->playRoundCount;
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  GamePage* round = script()->gamePage();
  gui::Ref<GamePage> roundRef = round->handleAs<GamePage>();
  EXPECT_EQ(Bingo().bingoCard, 0);
  ASSERT_TRUE(PlayToGameOver(300));

  // "Again": no cards, so the get-more-cards window first; closing it
  // leaves everything as it was.
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  ASSERT_TRUE(ShownAt("getMoreCardsWindow"));
  Shot("loop_get_more_cards");
  ASSERT_TRUE(Click("getMoreCardsWindow/close_button"));
  Run(0.5);
  EXPECT_EQ(script()->gamePage(), round);
  EXPECT_FALSE(round->hasExited());
  // Again, and the video is watched: the cards come, the next round starts.
  ASSERT_TRUE(Click("gameOver/again_btn"));
  Run(0.5);
  ASSERT_TRUE(Click("getMoreCardsWindow/claim_button"));
  ASSERT_TRUE(clock_.RunUntil([this, round] { return script()->gamePage() && script()->gamePage() != round; }, 5));
  EXPECT_FALSE(roundRef) << "the old round page is gone";
  EXPECT_EQ(script()->gamePage()->cards().size(), 1u);
  EXPECT_EQ(Bingo().bingoCard, 2) << "3 granted, 1 spent";
  Run(0.5);
  EXPECT_FALSE(ShownAt("gameOver"));
  EXPECT_EQ(Data::DataMgr::Instance().TaskData->playRoundCount, tasksBefore + 1)
      << "two presses of \"again\", one finished round";
}

TEST_F(RoundLoopTest, AnAuditModeRunPaysItsFixedRewardsWithoutTheTutorial) {
  testsupport::SetAuditMode(true);
  StartMain();
  ASSERT_TRUE(Click("main/home/play_btn"));
  ASSERT_TRUE(clock_.RunUntil([this] { return script()->gamePage() != nullptr; }, 5));
  GamePage* round = script()->gamePage();
  EXPECT_EQ(Game().guideStage, 4) << "the tutorial is skipped for good";
  EXPECT_TRUE(round->gameItems()->visible());
  ASSERT_TRUE(PlayToGameOver(400));
  Shot("loop_audit_game_over");
  // Reward cells in audit mode: 10 coins or one cent each (a power-up may
  // add or triple them; the slot machine is not installed in these tests).
  const auto& tally = round->gameRewardMgr().rewardDict();
  ASSERT_TRUE(tally.count(Constant::RewardType::RewardTypeGold));
  EXPECT_EQ(tally.at(Constant::RewardType::RewardTypeGold) % 10, 0);
  if (tally.count(Constant::RewardType::RewardTypeCash)) {
    EXPECT_EQ(tally.at(Constant::RewardType::RewardTypeCash) % 100, 0);
  }
  // Rows follow the order the rewards were first won (a dollar cell may
  // come first), so look for the coin row among them.
  const std::vector<std::string> rows = RowTitles();
  ASSERT_FALSE(rows.empty());
  const std::string goldRow = Other::Utils::GoldValueTo3SplitStr(tally.at(Constant::RewardType::RewardTypeGold));
  EXPECT_NE(std::find(rows.begin(), rows.end(), goldRow), rows.end()) << goldRow;
}

}  // namespace
}  // namespace roundendtest
