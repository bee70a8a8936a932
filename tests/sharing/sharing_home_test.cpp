// Sharing through the real home page: the main scene with the sharing
// module installed, the desktop SDK (whose sharing answers come back through
// the main-thread queue), the real preferences and the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "framework/loom.h"
#include "game/game_imports.h"
#include "game/main/main_scene.h"
#include "game/task/task_value_generator.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/audio/haptics.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/root.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sharing/fission_install.h"
#include "sharing/fission_mgr.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::MainSceneTest;

namespace {

using AppSettings::Fission::FissionMgr;

constexpr const char* kEntry = "main/home/fissionBtn";
constexpr const char* kAuditOff = R"({"audit_mode_switch":0})";

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

class SharingHomeTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    AppSettings::Fission::Install();
  }
  void TearDown() override {
    AppSettings::Fission::Uninstall();
    MainSceneTest::TearDown();
  }
  // The desktop with `make play`'s audit mode off, then the main scene and
  // the frame that delivers the SDK's first switch report.
  void StartWithAuditOff() {
    ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", kAuditOff));
    StartSharing();
  }
  // The main-thread queue the loading scene makes, the main scene, and the
  // frame that delivers the SDK's first switch report.
  void StartSharing() {
    ASSERT_NE(Tavel::Loom::Current(), nullptr);
    StartMain();
    clock_.Step();
  }
  // StartMain with the entry taken off the home page after the scene is
  // built (end of the first frame) and before it starts (the next).
  void StartMainWithoutTheEntry() {
    ASSERT_NE(Tavel::Loom::Current(), nullptr);
    UI::Task::TaskValueGenerator::Install();
    UI::Main::RegisterMainScene();
    engine::SceneManager::LoadScene(UI::Main::kMainSceneName);
    clock_.Step();
    gui::Object* btn = Find(kEntry);
    ASSERT_NE(btn, nullptr);
    btn->parent()->RemoveChild(btn, true);
    clock_.Step();
    ASSERT_NE(script(), nullptr);
  }
  gui::Button* entry() const { return Find(kEntry)->asButton(); }
  std::string redDot() const { return entry()->GetController("redDot")->selectedPage(); }
  // A report as the SDK's sharing callback makes it, from outside the frame.
  void Report(bool fission, bool cross, double value) {
    Sdk::imp::SdkFissionAndroidCallbackImp::Create(nullptr, "")->OnShareSwitchStateChange(fission, cross, 1, value);
    clock_.Step();
  }
};

TEST_F(SharingHomeTest, WithAuditModeOffTheEntryShowsWithTheTargetValueAndItsRedDot) {
  const std::string startLog = TakeLog();
  StartWithAuditOff();
  const std::string log = startLog + TakeLog();
  FissionMgr& mgr = FissionMgr::instance();
  EXPECT_TRUE(mgr.hasInit);
  EXPECT_TRUE(mgr.AppSwitch);
  EXPECT_TRUE(mgr.fissionSwitchOpen && mgr.crossSwitchOpen) << log;
  ASSERT_TRUE(Find(kEntry)->IsShown());
  EXPECT_EQ(entry()->title(), "$60");
  EXPECT_EQ(redDot(), "yes");
  EXPECT_EQ(Count(log, "Statics512,s_share_icon"), 1u) << log;
  // Turning visible looked for completed shares at once.
  EXPECT_EQ(Count(log, "--CheckShare"), 1u) << log;
  EXPECT_NE(log.find("Fission-Game >> CheckInit"), std::string::npos) << log;
  Shot("home_share_entry");
  EXPECT_NE(log.find("Fission-Game >> [AuditMode]:State=False, Zhuan State=True result=True"), std::string::npos)
      << log;
}

TEST_F(SharingHomeTest, AuditModeKeepsTheEntryHiddenAndItsEndWaitsForTheNextReport) {
  StartSharing();
  FissionMgr& mgr = FissionMgr::instance();
  EXPECT_TRUE(mgr.fissionSwitchOpen) << "the report arrived";
  EXPECT_FALSE(mgr.AppSwitch);
  Run(1.1);  // the first tick notes audit mode on
  EXPECT_FALSE(Find(kEntry)->IsShown());

  // Audit mode ends: the next tick raises the switch event.
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", kAuditOff));
  TakeLog();
  Run(1.1);
  EXPECT_TRUE(mgr.AppSwitch);
  EXPECT_NE(TakeLog().find("--SetShareAppSwitch"), std::string::npos);
  EXPECT_FALSE(Find(kEntry)->IsShown()) << "the app switch alone calls no listener";

  // To the manager the entry is already up, so a report that keeps it up
  // refreshes nothing; it shows after one that changes its state.
  Report(true, false, 7.5);
  EXPECT_FALSE(Find(kEntry)->IsShown());
  Report(false, false, 7.5);
  Report(true, false, 7.5);
  const std::string log = TakeLog();
  ASSERT_TRUE(Find(kEntry)->IsShown());
  EXPECT_EQ(entry()->title(), "$7.5");
  EXPECT_EQ(Count(log, "Statics512,s_share_icon"), 1u) << log;
}

TEST_F(SharingHomeTest, ReportsThatKeepTheEntryAsItIsCallNoListenerAndStartNoCheck) {
  StartWithAuditOff();
  ASSERT_TRUE(Find(kEntry)->IsShown());
  TakeLog();
  Report(false, true, 90);
  std::string log = TakeLog();
  EXPECT_EQ(Count(log, "--CheckShare"), 0u) << log;
  EXPECT_EQ(Count(log, "s_share_icon"), 0u) << log;
  EXPECT_EQ(entry()->title(), "$60") << "no refresh ran";
  EXPECT_EQ(FissionMgr::instance().targetRewardVal, 90) << "the value is kept for the next refresh";

  // Both switches closed hides it; opening again shows it and checks.
  Report(false, false, 90);
  EXPECT_FALSE(Find(kEntry)->IsShown());
  Report(false, false, 10);
  log = TakeLog();
  EXPECT_EQ(Count(log, "--CheckShare"), 0u) << log;
  Report(true, true, 25);
  log = TakeLog();
  EXPECT_TRUE(Find(kEntry)->IsShown());
  EXPECT_EQ(entry()->title(), "$25");
  EXPECT_EQ(Count(log, "--CheckShare"), 1u) << log;
  EXPECT_EQ(Count(log, "Statics512,s_share_icon"), 1u) << log;
}

TEST_F(SharingHomeTest, TheFirstPressClearsTheRedDotForGoodAndTheGrantedRewardBursts) {
  StartWithAuditOff();
  ASSERT_EQ(redDot(), "yes");
  gui::Component* layer = gui::Root::Instance()->topLayer();
  const int before = layer->numChildren();
  const int haptics = audio::Haptics::RequestCount();
  TakeLog();

  ASSERT_TRUE(Click(kEntry));
  std::string log = TakeLog();
  EXPECT_EQ(Count(log, "Statics512,c_share_icon"), 1u) << log;
  EXPECT_EQ(Count(log, "--EnterShare"), 1u) << log;
  EXPECT_EQ(redDot(), "no");
  EXPECT_EQ(prefs::PlayerPrefs::GetInt("FISSION_GAME_hasClickIcon", 0), 1);

  // The desktop SDK grants 7.36 at the next frame: twenty dollar images.
  clock_.Step();
  log = TakeLog();
  EXPECT_NE(log.find("Fission-Game >> ShowShareReward, ShowEnter=True, rewardType=1, rewardVal=7.36"),
            std::string::npos)
      << log;
  EXPECT_EQ(layer->numChildren(), before + 20);
  EXPECT_EQ(audio::Haptics::RequestCount(), haptics);
  Run(0.7);
  Shot("home_share_burst");
  Run(1.8);
  EXPECT_EQ(layer->numChildren(), before) << "the images are gone";
  EXPECT_EQ(audio::Haptics::RequestCount(), haptics + 1) << "one haptic when the burst ends";

  // The next run keeps the dot off.
  Restart();
  AppSettings::Fission::Install();
  StartWithAuditOff();
  ASSERT_TRUE(Find(kEntry)->IsShown());
  EXPECT_EQ(redDot(), "no");
}

TEST_F(SharingHomeTest, ARewardWhileTheEntryIsHiddenPlaysNoEffect) {
  StartSharing();  // audit mode on: hidden
  gui::Component* layer = gui::Root::Instance()->topLayer();
  const int before = layer->numChildren();
  Sdk::imp::SdkFissionAndroidCallbackImp::Create(nullptr, "")->ShowShareReward(1, 3);
  clock_.Step();
  EXPECT_EQ(layer->numChildren(), before);
  EXPECT_NE(TakeLog().find("ShowShareReward, ShowEnter=False"), std::string::npos);
}

TEST_F(SharingHomeTest, TheShareCheckRunsOnEvery121stTickAndNotDuringARound) {
  StartWithAuditOff();
  FissionMgr& mgr = FissionMgr::instance();
  // Align on a tick: the index counts whole ticks since the last check.
  while (mgr.currentTimeIndex() == 0) clock_.Step();
  const int start = mgr.currentTimeIndex();
  TakeLog();
  // Up to the 120th tick since the last check: nothing.
  while (mgr.currentTimeIndex() != FissionMgr::GAME_CHECK_TIME_INTERVAL) clock_.Step();
  EXPECT_EQ(Count(TakeLog(), "--CheckShare"), 0u) << "from tick " << start;
  while (mgr.currentTimeIndex() != 0) clock_.Step();
  std::string log = TakeLog();
  EXPECT_EQ(Count(log, "Is Time To Check GoGoGo"), 1u) << log;
  EXPECT_EQ(Count(log, "--CheckShare"), 1u) << log;

  // In a round the 121st tick only writes why it skips.
  SkipTutorial();
  ASSERT_TRUE(PressPlay());
  Run(0.5);
  ASSERT_EQ(script()->page(), UI::Main::GameScript::kGamePage);
  TakeLog();
  Run(121.5);
  log = TakeLog();
  EXPECT_TRUE(mgr._isPlayGaming);
  EXPECT_EQ(Count(log, "Playing game...Not check share"), 1u) << log;
  EXPECT_EQ(Count(log, "--CheckShare"), 0u) << log;

  // Except when the entry turns visible: then it checks at once.
  Report(false, false, 60);
  TakeLog();
  Report(true, false, 60);
  EXPECT_EQ(Count(TakeLog(), "--CheckShare"), 1u);
}

TEST_F(SharingHomeTest, AGoneMainSceneLeavesNoListenerBehind) {
  StartWithAuditOff();
  FissionMgr& mgr = FissionMgr::instance();
  ASSERT_EQ(mgr.switchListenerCount(), 1u);
  engine::GameObject::Destroy(script()->gameObject());
  clock_.Step();
  ASSERT_EQ(script(), nullptr);
  EXPECT_EQ(mgr.switchListenerCount(), 0u);
  // The manager lives on; its reports reach nothing that is gone.
  Report(false, false, 1);
  Report(true, true, 2);
  EXPECT_TRUE(mgr.ShowEnter());
}

TEST_F(SharingHomeTest, WithoutTheEntrySharingNeverStarts) {
  StartMainWithoutTheEntry();
  FissionMgr& mgr = FissionMgr::instance();
  EXPECT_FALSE(mgr.hasInit);
  Run(130);
  EXPECT_EQ(mgr.currentTimeIndex(), 0) << "the tick does nothing before init";
  EXPECT_EQ(TakeLog().find("Fission-Game"), std::string::npos);
}

}  // namespace
}  // namespace maintest
