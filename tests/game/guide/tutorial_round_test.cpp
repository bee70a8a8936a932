// The tutorial as it shows over the real round screen: the first round's
// hint at the first ball's cell and its wait for the first daub, the
// second round's guide at the power-up bar, the first four-card round's
// guide at the flip button and the first slot machine's guide. Each guide
// is saved under test-shots/dialogs.
#include "data/records/data_mgr.h"
#include "framework/constant_event.h"
#include "game/dialogs/dialog_fixture.h"
#include "game/guide/guide_layer.h"
#include "game/logic/guide_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace guidetest {
namespace {

using UI::Game::BingoGuideMgr;
using UI::Game::CardGrid;
using UI::Game::GuideStage;
using UI::Game::Guide::GuideLayer;

class TutorialRoundTest : public dialogtest::DialogTest {
 protected:
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }
  static Data::BingoData& Bingo() { return *Data::DataMgr::Instance().Bingo; }
  GuideLayer* Guide(const char* name) const {
    gui::Object* top = gui::TestDriver::Find("game/top_layer");
    auto* layer = top ? dynamic_cast<GuideLayer*>(top->asComponent()->FindChild(name)) : nullptr;
    return layer && layer->IsShownInHierarchy() ? layer : nullptr;
  }
  CardGrid* FirstGrid() const { return page()->cards().front()->frontGrid(); }
};

TEST_F(TutorialRoundTest, TheFirstRoundPointsAtTheFirstBallAndWaitsForTheFirstDaub) {
  Game().guideStage = 0;
  StartRound(1);
  EXPECT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageOne);
  EXPECT_FALSE(page()->gameItems()->visible()) << "no power-up bar in the first round";
  TakeStatistics();
  RunToFirstBall();
  EXPECT_EQ(page()->lastBall()->number, 8);
  EXPECT_EQ(Guide("oneStageGuide"), nullptr);
  Run(1.25);
  GuideLayer* hint = Guide("oneStageGuide");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(Only(TakeStatistics(), "s_guide").size(), 1u);
  // Its window sits exactly over the cell of 8.
  gui::Button* cell = FirstGrid()->ButtonWithNumber(8);
  ASSERT_NE(cell, nullptr);
  const gui::Rect want = UI::Game::Guide::RootRectOf(cell);
  const gui::Rect lit = UI::Game::Guide::RootRectOf(hint->window());
  EXPECT_NEAR(lit.x, want.x, 1);
  EXPECT_NEAR(lit.y, want.y, 1);
  EXPECT_NEAR(lit.width, want.width, 1);
  EXPECT_NEAR(lit.height, want.height, 1);
  DialogShot("tutorial_first_hint");
  // Nothing is drawn while the player has not daubed.
  Run(8);
  EXPECT_EQ(page()->ballCount(), 1);
  EXPECT_FALSE(page()->isGameStar());
  // The hint lets the tap through to the cell.
  ASSERT_TRUE(ClickNumber(FirstGrid(), 8));
  EXPECT_EQ(Guide("oneStageGuide"), nullptr);
  Run(3.9);
  EXPECT_EQ(page()->ballCount(), 1);
  Run(0.2);
  EXPECT_EQ(page()->ballCount(), 2) << "the draw starts 4 s after the first daub";
  EXPECT_EQ(page()->lastBall()->number, 55);
}

TEST_F(TutorialRoundTest, ADaubWithinTheFirstMomentMeansTheHintNeverShows) {
  Game().guideStage = 0;
  StartRound(1);
  RunToFirstBall();
  Run(0.5);
  ASSERT_TRUE(ClickNumber(FirstGrid(), 8));
  for (int i = 0; i < 45; ++i) {
    Run(0.1);
    ASSERT_EQ(Guide("oneStageGuide"), nullptr);
  }
  EXPECT_TRUE(page()->isGameStar());
}

TEST_F(TutorialRoundTest, TheSecondRoundStartsWithTheBarNearlyFullAndAGuideAtIt) {
  Game().guideStage = 1;
  StartRound(2);
  EXPECT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageTwo);
  TakeStatistics();
  Run(0.7);
  EXPECT_EQ(Guide("twoStageGuide"), nullptr);
  Run(0.2);
  GuideLayer* guide = Guide("twoStageGuide");
  ASSERT_NE(guide, nullptr);
  EXPECT_DOUBLE_EQ(page()->gameItems()->progress(), 80);
  const gui::Rect bar = UI::Game::Guide::RootRectOf(page()->gameItems());
  EXPECT_NEAR(UI::Game::Guide::RootRectOf(guide->window()).y, bar.y, 1);
  EXPECT_NE(gui::Root::Instance()->FindChild("transparentBtn"), nullptr);
  EXPECT_EQ(Only(TakeStatistics(), "s_guide").size(), 1u);
  DialogShot("tutorial_second_round");
  // The round waits for the tap.
  Run(5);
  EXPECT_EQ(page()->ballCount(), 0);
  ASSERT_TRUE(Click("transparentBtn"));
  EXPECT_EQ(Guide("twoStageGuide"), nullptr);
  EXPECT_EQ(gui::Root::Instance()->FindChild("transparentBtn"), nullptr);
  std::vector<int> balls;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(RunToNextBall());
    balls.push_back(page()->lastBall()->number);
  }
  EXPECT_EQ(balls, (std::vector<int>{19, 49, 26}));
  // The only power-ups of this round.
  for (int i = 0; i < 20; ++i) {
    const auto item = page()->GetGameItem();
    ASSERT_TRUE(item.has_value());
    EXPECT_TRUE(item->id == 1002 || item->id == 1006) << item->id;
  }
}

TEST_F(TutorialRoundTest, TheFirstFourCardRoundShowsTheFlipButtonOnce) {
  ASSERT_TRUE(Bingo().isFirstFourCardMode);
  StartRound(4);
  Run(0.9);
  GuideLayer* guide = Guide("threeStageGuide");
  ASSERT_NE(guide, nullptr);
  EXPECT_FALSE(Bingo().isFirstFourCardMode);
  const gui::Rect flip = UI::Game::Guide::RootRectOf(gui::TestDriver::Find("game/switch"));
  EXPECT_NEAR(UI::Game::Guide::RootRectOf(guide->window()).x, flip.x, 1);
  DialogShot("tutorial_four_cards");
  ASSERT_TRUE(Click("transparentBtn"));
  RunToFirstBall();

  // The next four-card round goes straight to the ready animation.
  page()->ExitGame(0, 0, false);
  page()->Dispose();
  StartRound(4);
  Run(0.9);
  EXPECT_EQ(Guide("threeStageGuide"), nullptr);
  RunToFirstBall();
}

TEST_F(TutorialRoundTest, TheFirstSlotMachineWaitsForATapOnItsGuide) {
  ASSERT_FALSE(Game().isShowSlotGuide);
  // No power-up explanation in the way.
  Bingo().isUseTripleItems = Bingo().isUseAddGoldItems = Bingo().isUseMustHitItems = Bingo().isUseAnyDaubItems = true;
  StartRound(1);
  RunToFirstBall();
  // Force a row's numbers and daub them into a bingo.
  for (int number : RowNumbers(FirstGrid(), 1)) {
    ForceNextBall(number);
    ASSERT_TRUE(RunToNextBall());
    DaubAllShown();
  }
  TakeStatistics();
  ASSERT_TRUE(clock_.RunUntil(
      [this] {
        AnswerPopUps();
        return Guide("slotGuideLayer") != nullptr;
      },
      10))
      << gui::TestDriver::DumpTree("", true);
  EXPECT_TRUE(Game().isShowSlotGuide);
  EXPECT_EQ(Only(TakeStatistics(), "s_guide").size(), 1u);
  DialogShot("tutorial_slot_guide");
  auto* machine = dynamic_cast<UI::Game::StandInSlot*>(page()->slot());
  ASSERT_NE(machine, nullptr);
  Run(3);
  ASSERT_NE(Guide("slotGuideLayer"), nullptr) << "the machine waits for the tap";
  EXPECT_EQ(machine->spinCount(), 0);
  EXPECT_TRUE(Shown("game/nav_bar/close_icon"));
  ASSERT_TRUE(Click("game/top_layer/slotGuideLayer"));
  EXPECT_EQ(Guide("slotGuideLayer"), nullptr);
  EXPECT_EQ(machine->spinCount(), 1) << "the tap starts the spin";
  EXPECT_FALSE(Shown("game/nav_bar/close_icon")) << "no leaving while it spins";
  // The spin goes its way: the machine closes and the draw resumes.
  roundui::EventLog finishes(Constant::Event::OnSlotFinish);
  ASSERT_TRUE(clock_.RunUntil([&] { return finishes.count() == 1 && !page()->pause().Any(); }, 6));
  EXPECT_EQ(machine->spinCount(), 1);
}

TEST_F(TutorialRoundTest, AuditModeSkipsEveryTutorialScreen) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":1})");
  Game().guideStage = 0;
  StartRound(1);
  EXPECT_EQ(Game().guideStage, 4);
  EXPECT_TRUE(page()->gameItems()->visible());
  RunToFirstBall();
  Run(1.5);
  EXPECT_EQ(Guide("oneStageGuide"), nullptr);
  ASSERT_TRUE(RunToNextBall()) << "the draw runs without a daub";
}

}  // namespace
}  // namespace guidetest
