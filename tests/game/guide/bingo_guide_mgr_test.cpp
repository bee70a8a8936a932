// The tutorial stage as the rounds move it on, the card count it imposes
// and the second round's choice of power-ups.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "data/records/data_mgr.h"
#include "game/logic/guide_stage.h"
#include "platform/prefs/prefs.h"
#include "support/game/round_logic_test.h"

namespace guidetest {
namespace {

using UI::Game::BingoGuideMgr;
using UI::Game::GuideStage;

class BingoGuideMgrTest : public testsupport::RoundLogicTest {
 protected:
  Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }
  // The stage as stored (what the next run reads).
  static int StoredStage() {
    const std::string text = prefs::PlayerPrefs::GetString(Data::GameData::KEY());
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("guideStage")) return -100;
    return json["guideStage"].get<int>();
  }
};

TEST_F(BingoGuideMgrTest, EachRoundMovesTheStageOnAndSavesItUntilTheTutorialIsOver) {
  struct Step {
    GuideStage before;
    int cardCount;  // what the home page must offer before the round
    GuideStage during;
  };
  const Step steps[] = {
      {GuideStage::GuideStageReady, 1, GuideStage::GuideStageOne},
      {GuideStage::GuideStageOne, 2, GuideStage::GuideStageTwo},
      {GuideStage::GuideStageTwo, 0, GuideStage::GuideStageNo},
      {GuideStage::GuideStageNo, 0, GuideStage::GuideStageNo},
  };
  int round = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++round);
    EXPECT_EQ(BingoGuideMgr::GetGuideStage(), step.before);
    EXPECT_EQ(BingoGuideMgr::GetGuideCardCount(), step.cardCount);
    BingoGuideMgr::AddGuideStage();
    EXPECT_EQ(BingoGuideMgr::GetGuideStage(), step.during);
    // Saved at once: a crash in the round does not replay the stage.
    EXPECT_EQ(StoredStage(), static_cast<int>(step.during));
  }
  EXPECT_EQ(Game().guideStage, 3) << "the stage stays at 3";
}

TEST_F(BingoGuideMgrTest, AuditModeSkipsTheTutorialForGood) {
  testsupport::SetAuditMode(true);
  EXPECT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageNo);
  EXPECT_EQ(BingoGuideMgr::GetGuideCardCount(), 0);
  BingoGuideMgr::AddGuideStage();
  EXPECT_EQ(StoredStage(), 4);
  // Audit mode off later: stage 4 still reads as over.
  testsupport::SetAuditMode(false);
  EXPECT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageNo);
  BingoGuideMgr::AddGuideStage();
  EXPECT_EQ(Game().guideStage, 4);
}

TEST_F(BingoGuideMgrTest, StoredStagesOutsideTheTutorialReadAsOver) {
  for (int stored : {-1, 3, 4, 99}) {
    Game().guideStage = stored;
    EXPECT_EQ(BingoGuideMgr::GetGuideStage(), GuideStage::GuideStageNo) << stored;
    BingoGuideMgr::AddGuideStage();
    EXPECT_EQ(Game().guideStage, stored) << "no move past the end";
  }
}

TEST_F(BingoGuideMgrTest, TheSecondRoundOffersExtraCoinsOrAnyDaubEquallyOften) {
  testsupport::SeedSwitch seed(42);
  Game().guideStage = 2;
  std::map<int, int> seen;
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    const auto meta = BingoGuideMgr::GetStageOneGameItemMeta();
    ASSERT_TRUE(meta.has_value());
    EXPECT_TRUE(meta->isCardItems);
    EXPECT_FALSE(meta->isFromSlot);
    seen[meta->id] += 1;
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1002], kDraws / 2, kDraws / 10);
  EXPECT_NEAR(seen[1006], kDraws / 2, kDraws / 10);
}

TEST_F(BingoGuideMgrTest, OtherStagesOfferNoTutorialPowerUp) {
  for (int stage : {0, 1, 3}) {
    Game().guideStage = stage;
    EXPECT_FALSE(BingoGuideMgr::GetStageOneGameItemMeta().has_value()) << stage;
  }
}

}  // namespace
}  // namespace guidetest
