// The prize module through the real main scene: the scene sets it up and
// ticks it, the home button follows the switch, the activity starts on the
// desktop's fixed "real_reward" answer, chips are earned and the record
// survives a restart on the real preferences.
#include <gtest/gtest.h>

#include <string>

#include "data/records/data_mgr.h"
#include "data/records/reward_data.h"
#include "framework/save_game.h"
#include "platform/engine/application.h"
#include "prize/data/reward_save_data.h"
#include "prize/prize_install.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_func_controller.h"
#include "prize/real_mgr.h"
#include "prize/real_spin_mgr.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/main_scene_test.h"
#include "support/seed_switch.h"

namespace maintest {

using testsupport::MainSceneTest;

namespace {

class PrizeMainSceneTest : public MainSceneTest {
 protected:
  void StartWithPrize() {
    // Audit mode has to be off before the module is installed and the scene starts, since it would
    // fix the weights and chip counts.
    ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})"));
    // Installed before StartMain because the main scene sets the module up as it starts.
    Real::Install();
    StartMain();
  }
  // The installed module goes with the run.
  void StopEngine() override {
    // The scene ticks the module, so the engine stops first and the module is reset after it.
    MainSceneTest::StopEngine();
    Real::ResetForTests();
  }
  static Real::RealMgr& mgr() { return Real::RealMgr::Instance(); }
  bool ButtonShown() { return Find("main/home/btnRealReward")->IsShown(); }
};

TEST_F(PrizeMainSceneTest, TheDesktopsAnswerOpensTheFeatureAndStartsAnActivity) {
  StartWithPrize();
  EXPECT_TRUE(mgr().IsInit()) << "set up by the main scene";
  EXPECT_FALSE(ButtonShown()) << "the switch is read on the first tick";
  // A little over a second gives one module tick, which reads the switch. The activity starts on
  // the tick after that.
  Run(1.1);
  EXPECT_TRUE(ButtonShown()) << "the switch event shows the button";
  EXPECT_TRUE(mgr().FuncController->IsFunOpen());
  Run(1.1);
  EXPECT_TRUE(mgr().FuncController->IsActivityStarted()) << "condition 1 needs 0 dollars";
  EXPECT_EQ(mgr().SaveData()->roundCount, 1);
}

TEST_F(PrizeMainSceneTest, TheOtherConditionsWaitForTheirDollars) {
  // Given before the start so that the first tick already reads condition 3 and not the desktop's
  // own answer.
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("real_reward", R"({"lucky_gift_switch":1,"lucky_gift_open":3})"));
  StartWithPrize();
  // Dollars are kept in ten-thousandths: 499900 is 49.99, one cent short of the 50 this condition
  // needs. The button shows regardless, as it follows the switch.
  Data::DataMgr::Instance().Reward->dollar = 499900;
  Run(3.1);
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(mgr().FuncController->IsActivityStarted());
  Data::DataMgr::Instance().Reward->dollar = 500000;
  Run(1.1);
  EXPECT_TRUE(mgr().FuncController->IsActivityStarted());
}

TEST_F(PrizeMainSceneTest, ChipsEarnedInAnActivitySurviveARestart) {
  // The checks below expect chips of prize 1, so the draws have to be the same on each run.
  testsupport::SeedSwitch seed(42);
  StartWithPrize();
  Run(2.2);
  ASSERT_TRUE(mgr().FuncController->IsActivityStarted());
  const Real::data::PrizeRewardBean bubble = mgr().BubbleMgr->RewardBubble(1);
  mgr().SpinMgr->CheckRefreshSpinData();
  const int slot = mgr().SpinMgr->RandomSpinRewardIndex();
  mgr().SpinMgr->RewardSpin(slot);
  const std::string before = mgr().SaveData()->ToJson();
  const int64_t endTime = mgr().SaveData()->endTime;
  EXPECT_NE(before.find("\"rewardDatas\":{\"1\":"), std::string::npos) << before;
  // The second start can read only what was stored, so the record has to be saved before the
  // restart.
  engine::Application::NotifyPause(true);  // the scene saves every record

  Restart();
  StartWithPrize();
  Real::data::RewardSaveData* record = mgr().SaveData();
  ASSERT_NE(record, nullptr);
  // Compared before the first tick of the new run, since a tick may change the record.
  EXPECT_EQ(record->ToJson(), before);
  EXPECT_TRUE(record->isInActivity);
  EXPECT_EQ(record->endTime, endTime);
  EXPECT_GE(record->rewardDatas[1], bubble.rewardCount);
  EXPECT_TRUE(record->spinList[static_cast<size_t>(slot)].isClaimed);
  Run(1.1);
  // A new round would have raised the count to 2.
  EXPECT_EQ(record->roundCount, 1) << "the running round goes on";
  EXPECT_TRUE(ButtonShown());
}

}  // namespace
}  // namespace maintest
