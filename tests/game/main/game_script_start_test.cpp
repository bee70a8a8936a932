// What the main scene sets up: packages and bound classes, the home page's
// buttons, the earning-switch check, the "fun_bingo" listener.
#include "data/records/data_mgr.h"
#include "data/records/reward_value.h"
#include "framework/constant_event.h"
#include "framework/save_game.h"
#include "game/home/home_page.h"
#include "game/main/header_nav_bar.h"
#include "support/event_log.h"
#include "game/game_imports.h"
#include "game/round/game_page.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/config.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::EventLog;
using testsupport::MainSceneTest;

namespace {

namespace Event = Constant::Event;
using Data::DataMgr;

TEST_F(MainSceneTest, RegistersPackagesAndBindsTheMainClasses) {
  StartMain();
  EXPECT_TRUE(gui::Config::enhancedOutline());
  const gui::Rgba modal = gui::Root::Instance()->modalLayer()->fillColor().rgba();
  // An alpha of 179 out of 255 is about 70 percent, so the scene behind a modal window stays
  // visible but dimmed.
  EXPECT_EQ(modal.a, 179);
  EXPECT_EQ(modal.r + modal.g + modal.b, 0);
  EXPECT_TRUE(gui::Package::IsLoaded("main"));
  EXPECT_TRUE(gui::Package::IsLoaded("game"));
  EXPECT_TRUE(gui::Package::IsLoaded("base"));
  // The cast succeeds only if the package builds the bound class for this URL. An item without its
  // binding would come back as another type and give null here.
  auto home = gui::Package::CreateObjectFromURL("ui://main/home");
  EXPECT_NE(dynamic_cast<UI::Home::HomePage*>(home.get()), nullptr);
  auto bar = gui::Package::CreateObjectFromURL("ui://main/navBar");
  EXPECT_NE(dynamic_cast<UI::Main::HeaderNavBar*>(bar.get()), nullptr);
  auto round = gui::Package::CreateObjectFromURL("ui://game/game");
  EXPECT_NE(dynamic_cast<UI::Game::GamePage*>(round.get()), nullptr);
  // The home page's bar and the panel's children are the bound classes.
  EXPECT_NE(dynamic_cast<UI::Main::HeaderNavBar*>(Find("main/home/n16")), nullptr);
  EXPECT_NE(dynamic_cast<UI::Home::HomePage*>(Find("main/home")), nullptr);
}

TEST_F(MainSceneTest, EveryMainPackageItemBuildsWithEveryChildTheCodeFinds) {
  StartMain();
  // Drops what the start wrote, so a warning found below comes from building the items.
  TakeLog();
  for (const std::string& item : gui::Package::ItemNames("main")) {
    // Adds the item's name to a failure message. Without it a failed build in this loop wouldn't
    // say which item it was.
    SCOPED_TRACE(item);
    auto obj = gui::Package::CreateObject("main", item);
    ASSERT_NE(obj, nullptr);
  }
  // The children are not looked up here. The test relies on a failed lookup being logged as a
  // warning or an error while the item is built, and prints the whole log if one is found.
  const std::string log = TakeLog();
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(MainSceneTest, PrizeButtonStaysHiddenWhileThePrizeSwitchIsOff) {
  // The scene's switch listener, as the prize module would receive it.
  UI::Game::GameImports& imports = UI::Game::Imports();
  // The hooks below capture these locals and are installed before the scene starts, because the
  // scene calls them during its start. Installed later, the count would stay 0 and the listener
  // would be missed.
  int inits = 0;
  Real::RealCallBack onSwitch;
  imports.PrizeCheckInit.Install([&] { ++inits; });
  imports.PrizeAddListener.Install([&](const void*, Real::RealEventType type, Real::RealCallBack callBack) {
    // The scene may register for several event types through this hook. Just the switch listener
    // is kept, for the test to call by hand.
    if (type == Real::RealEventType::OnFuncAbChanged) onSwitch = std::move(callBack);
  });
  StartMain();
  EXPECT_EQ(inits, 1);
  EXPECT_FALSE(Find("main/home/btnRealReward")->IsShown());
  // Stops the test if the scene registered no switch listener, since the calls below need one.
  ASSERT_TRUE(onSwitch);
  // Shown by hand first, so that finding it hidden after the callback proves the listener set the
  // visibility and didn't just leave it alone.
  Find("main/home/btnRealReward")->SetVisible(true);
  // The module's switch event makes the scene read the switch again.
  onSwitch();
  EXPECT_FALSE(Find("main/home/btnRealReward")->IsShown());
  imports.PrizeIsFunOpen.Install([] { return true; });
  // The same listener is called a second time with the switch now open, so it has to read the
  // switch at each call and not keep the first answer.
  onSwitch();
  EXPECT_TRUE(Find("main/home/btnRealReward")->IsShown());
}

TEST_F(MainSceneTest, WithoutSharingInstalledTheSharingEntryStaysHidden) {
  StartMain();
  // Checks that the entry exists, so the test below is about a hidden button and not a missing
  // one.
  ASSERT_NE(Find("main/home/fissionBtn"), nullptr);
  // Long enough for at least one second tick, so the tick doesn't bring the entry up either.
  Run(1.5);
  EXPECT_FALSE(Find("main/home/fissionBtn")->IsShown());
}

TEST_F(MainSceneTest, TaskButtonOpensTasksAndHidesOnceCoinsReachTheCap) {
  StartMain();
  TakeLog();
  ASSERT_TRUE(Click("main/home/task_btn"));
  EXPECT_NE(TakeLog().find("Statics512,c_index ebk1:task"), std::string::npos);
  // CoinMaxSwitch of the desktop's configuration (withdraw version 3).
  DataMgr::Instance().Reward->AddGold(Data::RewardFrom::Test, 999999);
  clock_.Step();
  // With 999,999 coins the button is still there. The single coin added next makes 1,000,000, so
  // the cap counts as reached when the balance equals it.
  EXPECT_TRUE(Find("main/home/task_btn")->IsShown());
  DataMgr::Instance().Reward->AddGold(Data::RewardFrom::Test, 1);
  // One frame is enough for the button to follow the balance.
  clock_.Step();
  EXPECT_FALSE(Find("main/home/task_btn")->IsShown());
  // Nothing shows it again in this run, even with fewer coins.
  DataMgr::Instance().Reward->CostGold(Data::RewardFrom::Test, 500000);
  // The balance is now 500,000, well under the cap, and the run is long enough for a second tick
  // to have had its chance to show the button.
  Run(1.5);
  EXPECT_FALSE(Find("main/home/task_btn")->IsShown());
}

TEST_F(MainSceneTest, FunBingoContentRerunsTheCouponAndQueueSetUp) {
  StartMain();
  TakeLog();
  // No frame runs between this call and reading the log, so the listener has to do its work inside
  // the call.
  Sdk::SdkMgr::Instance().PostAbListener("fun_bingo", false);
  const std::string log = TakeLog();
  EXPECT_NE(log.find("Coupon Queue AddAbListener FUN_BINGO"), std::string::npos) << log;
  EXPECT_NE(log.find("CouponUtil stand-in: Init"), std::string::npos);
  EXPECT_NE(log.find("QuickQueueUtil stand-in: Init"), std::string::npos);
}

TEST_F(MainSceneTest, FunBingoAfterTheSceneIsGoneDoesNothing) {
  StartMain();
  engine::GameObject::Destroy(engine::GameObject::Find("GameScript"));
  // Gives the destruction a frame to take effect before the event is posted. A listener still
  // registered after that would run for a scene that no longer exists.
  clock_.Step();
  TakeLog();
  Sdk::SdkMgr::Instance().PostAbListener("fun_bingo", false);
  EXPECT_EQ(TakeLog().find("Coupon Queue AddAbListener FUN_BINGO"), std::string::npos);
}

// --- the earning-switch check, on the phone

std::string StoredGame() { return prefs::PlayerPrefs::GetString(Tavel::SaveGame<Data::GameData>::KEY()); }

TEST_F(MainSceneTest, EarningSwitchOnFromTheFirstContentIsRecordedOncePerInstall) {
  Restart(/*onPhone=*/true);
  StartMain();
  EXPECT_FALSE(Find("main/home/n16/mobile_icon")->IsShown()) << "no content yet: earning off";
  EventLog lucky(Event::OnLuckyABFunChange);
  // Covers at least one tick without content, which must raise nothing. It also shows that the
  // event counted later comes from the content.
  Run(1.2);
  EXPECT_EQ(lucky.count(), 0);
  // The first A/B content arrives with the switch on.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  Run(1.0);
  EXPECT_EQ(lucky.count(), 1);
  EXPECT_TRUE(DataMgr::Instance().Game->isGetLuckyAB);
  // Reads the stored text and not the record in memory, so the flag must have been written out by
  // the tick itself.
  EXPECT_NE(StoredGame().find("\"isGetLuckyAB\":true"), std::string::npos) << "saved at once";
  EXPECT_TRUE(Find("main/home/n16/mobile_icon")->IsShown()) << "the bar followed the event";
  Run(3.0);
  EXPECT_EQ(lucky.count(), 1);

  // The restart keeps the stored game, so the flag saved above is loaded again. The same content
  // then raises nothing, although it is there from the start this time.
  Restart(/*onPhone=*/true);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  StartMain();
  EventLog again(Event::OnLuckyABFunChange);
  Run(3.0);
  EXPECT_EQ(again.count(), 0) << "once per install";
}

TEST_F(MainSceneTest, EarningSwitchOffIsRaisedAndSavedEveryTickUntilItTurnsOn) {
  Restart(/*onPhone=*/true);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":0})");
  StartMain();
  EventLog lucky(Event::OnLuckyABFunChange);
  EventLog ticks(Event::OnSecondTick);
  Run(3.2);
  // Compared with the ticks seen and not with a fixed number, because the first tick can fall
  // anywhere in the first second. The next check makes sure the two counts aren't both zero.
  EXPECT_EQ(lucky.count(), ticks.count());
  EXPECT_GE(lucky.count(), 3);
  EXPECT_FALSE(DataMgr::Instance().Game->isGetLuckyAB);
  EXPECT_NE(StoredGame().find("\"isGetLuckyAB\":false"), std::string::npos);

  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  Run(1.0);
  EXPECT_TRUE(DataMgr::Instance().Game->isGetLuckyAB);
  // Taken after the switch has turned on, so the event raised by that tick is already included and
  // any further one would show as a difference.
  const int seen = lucky.count();
  Run(2.0);
  EXPECT_EQ(lucky.count(), seen);
}

// Each half takes away one of the two conditions: first the phone without content, then the
// content without the phone. Either one missing keeps the check from raising its event.
TEST_F(MainSceneTest, WithoutEarningContentOrOffTheDeviceTheCheckNeverRuns) {
  Restart(/*onPhone=*/true);
  StartMain();
  EventLog lucky(Event::OnLuckyABFunChange);
  Run(2.2);
  EXPECT_EQ(lucky.count(), 0) << "no fun_eid content";

  Restart(/*onPhone=*/false);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  StartMain();
  EventLog desktop(Event::OnLuckyABFunChange);
  Run(2.2);
  EXPECT_EQ(desktop.count(), 0) << "off the device";
  EXPECT_FALSE(DataMgr::Instance().Game->isGetLuckyAB);
}

}  // namespace
}  // namespace maintest
