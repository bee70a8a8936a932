// The prize activity in the whole game, as the binary runs it on the
// desktop's A/B content (the prize switch on, condition 1): the home page's
// prize button, chips from a bubble and the spin, a lucky gift that flies
// over a round and pauses it while its windows show, the ball redeemed for
// 20 cards, and the chips still there in the next run.
#include <gtest/gtest.h>

#include <string>

#include "data/records/data_mgr.h"
#include "game/main/game_script.h"
#include "game/round/game_page.h"
#include "game/round/round_pause.h"
#include "platform/ui/list.h"
#include "platform/ui/test_driver.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"
#include "prize/ui/prize_ui_fixture.h"
#include "support/app/game_run.h"
#include "support/game/game_world.h"
#include "support/screenshot.h"

namespace prizeui {
namespace {

using UI::Main::GameScript;

constexpr const char* kBody = "RealMainDialog/mainLoader/MainContent/containerList/body";

Real::data::RewardSaveData& Save() { return *Real::RealMgr::Instance().SaveData(); }

float TotalChips() {
  float total = 0;
  for (const auto& [id, chips] : Save().rewardDatas) total += chips;
  return total;
}

TEST(PrizeGameRunTest, ChipsFromBubblesTheSpinAndALuckyGiftDuringARoundAndTheBallRedeemed) {
  std::filesystem::path dataDir;
  {
    testsupport::GameRun run(11, 1.0 / 30);
    ASSERT_TRUE(run.RunToHome());
    // A returning player: no tutorial holds the round.
    testsupport::SkipFirstTimeHelp();
    // The activity starts on the second tick with the switch on.
    ASSERT_TRUE(run.RunUntil([] { return ShownAt("main/home/btnRealReward"); }, 5))
        << gui::TestDriver::DumpTree("main/home/btnRealReward") << Real::RealMgr::Instance().IsInit() << " "
        << (Real::RealMgr::Instance().SaveData() ? Real::RealMgr::Instance().SaveData()->fun_switch : -5);
    run.Advance(2.5);
    ASSERT_TRUE(Save().isInActivity);
    testsupport::SaveShot("prize", "home_button");
    Save().luckyPackageCd = 100000;  // no gift yet
    ASSERT_TRUE(ClickAt("main/home/btnRealReward"));
    run.Advance(0.5);
    ASSERT_TRUE(ShownAt("RealMainDialog"));

    // A bubble: the desktop grants the video at once.
    ASSERT_TRUE(ClickAt(std::string(kBody) + "/bubbleGroup/item1/node"));
    run.Advance(0.3);
    const float afterBubble = TotalChips();
    EXPECT_GT(afterBubble, 0.0f);
    ASSERT_TRUE(ClickAt("PrizeRewardDialog/m_btnClaim"));
    run.Advance(3);

    // The spin.
    ScrollBodyTo(std::string(kBody) + "/spinGroup");
    ASSERT_TRUE(ClickAt(std::string(kBody) + "/spinGroup/m_btnSpin"));
    ASSERT_TRUE(run.RunUntil([] { return ShownAt("PrizeRewardDialog"); }, 10));
    const float afterSpin = TotalChips();
    EXPECT_GT(afterSpin, afterBubble);
    ASSERT_TRUE(ClickAt("PrizeRewardDialog/m_btnClaim"));
    run.Advance(3);
    ASSERT_TRUE(ClickAt("RealMainDialog/m_btnBack"));
    run.Advance(0.5);

    // A round; a lucky gift comes while it runs and holds its draw.
    GameScript* main = testsupport::GameRun::script();
    ASSERT_TRUE(ClickAt("main/home/play_btn"));
    ASSERT_TRUE(run.RunUntil([&] { return main->gamePage() != nullptr; }, 5));
    UI::Game::GamePage* round = main->gamePage();
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(run.RunUntil([&] { return round->ballCount() >= 2; }, 20))
        << "the round never drew: " << round->pause().ToString();
    Save().luckyPackageCd = 1;
    ASSERT_TRUE(run.RunUntil([] { return !gui::TestDriver::FindAll("LuckyPackage").empty(); }, 3));
    run.Advance(2.0);
    testsupport::SaveShot("prize", "lucky_over_round");
    const std::string gift = gui::TestDriver::FindAll("LuckyPackage").front();
    ASSERT_TRUE(ClickAt(gift));
    run.Advance(0.3);
    ASSERT_TRUE(ShownAt("LuckyPackageDialog"));
    testsupport::SaveShot("prize", "lucky_dialog_over_round");
    EXPECT_TRUE(round->pause().IsSet(UI::Game::PauseSource::PrizeWindow));
    const int balls = round->ballCount();
    ASSERT_TRUE(ClickAt("LuckyPackageDialog/m_btnFreeClaim"));
    run.Advance(0.3);
    EXPECT_GT(TotalChips(), afterSpin);
    ASSERT_TRUE(ShownAt("RealMainDialog"));
    run.Advance(10);
    EXPECT_EQ(round->ballCount(), balls) << "the round drew while the prize window was open";
    ASSERT_TRUE(ClickAt("RealMainDialog/m_btnBack"));
    run.Advance(0.3);
    EXPECT_FALSE(round->pause().IsSet(UI::Game::PauseSource::PrizeWindow));
    ASSERT_TRUE(run.RunUntil([&] { return round->ballCount() > balls; }, 10))
        << "the round did not go on: " << round->pause().ToString();

    // The ball: enough chips (as a player who played long would have) and
    // its row redeems 20 cards, keeping the rest.
    Save().rewardDatas[11] = 23.5f;
    const int cards = Data::DataMgr::Instance().Bingo->bingoCard;
    Real::RealMgr::Instance().PushEvent(Real::RealEventType::OnSecondTick);
    gui::TestDriver::Click("RealMainDialog/m_btnBack");
    round->ExitGame(0, 0, false);
    ASSERT_TRUE(run.RunUntil([&] { return main->page() == GameScript::kHomePage && !main->gamePage(); }, 5));
    run.Advance(1);
    // A round left for home may bring the rating prompt first.
    if (ShownAt("rateWindow")) {
      ASSERT_TRUE(ClickAt("rateWindow/close"));
      run.Advance(0.5);
    }
    ASSERT_TRUE(ClickAt("main/home/btnRealReward"));
    run.Advance(0.5);
    const std::string ball = std::string(kBody) + "/prizeGroup/list/prize11";
    ScrollBodyTo(ball);
    ASSERT_TRUE(ClickAt(ball + "/iconBtn"));
    run.Advance(0.3);
    ASSERT_TRUE(ClickAt("RealPrizeRedeemDialog/m_btnClaim"));
    run.Advance(0.3);
    EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, cards + 20);
    EXPECT_NEAR(Save().rewardDatas[11], 3.5f, 0.001f);
    EXPECT_EQ(gui::TestDriver::Text(ball + "/bar/title").value_or(""), "3.5/20");
  }
}

}  // namespace
}  // namespace prizeui
