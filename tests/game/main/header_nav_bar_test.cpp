// The top bar: balances as the game formats them, following the balance
// events; clicks by the earning switch; listeners gone with the bar.
#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "data/records/reward_value.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/main/header_nav_bar.h"
#include "platform/ui/gui.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::MainSceneTest;
using testsupport::PhoneSdk;

namespace {

namespace Event = Constant::Event;
using Data::DataMgr;

// Path of the bar inside the live home page. The tests put a button's name after it to reach that
// button through the driver.
constexpr const char* kBar = "main/home/n16";

std::string Title(const std::string& button) {
  // A button that can't be found, or has no text, gives "?", so the comparison fails with a
  // readable value instead of reading an empty optional.
  return gui::TestDriver::Text(std::string(kBar) + "/" + button).value_or("?");
}

TEST_F(MainSceneTest, TopBarTitlesFollowTheBalanceEvents) {
  StartMain();
  EXPECT_EQ(Title("gold_icon"), "0");
  EXPECT_EQ(Title("cash_icon"), "$0.000");
  EXPECT_EQ(Title("mobile_icon"), "0/30");

  DataMgr::Instance().Reward->AddGold(Data::RewardFrom::Test, 1234567);
  EXPECT_EQ(Title("gold_icon"), "1,234,567");
  DataMgr::Instance().Reward->AddDollar(Data::RewardFrom::Test, 15000);  // $1.5
  EXPECT_EQ(Title("cash_icon"), "$1.500");
  DataMgr::Instance().Reward->AddDollar(Data::RewardFrom::Test, 1234567890);
  // Dollars are kept in ten-thousandths. 15,000 plus 1,234,567,890 makes 1,234,582,890, which is
  // 123,458.289 dollars, shown with three decimals and comma grouping.
  EXPECT_EQ(Title("cash_icon"), "$123,458.289");
  DataMgr::Instance().IphonePuzzleData->AddPuzzle(3);
  DataMgr::Instance().IphonePuzzleData->AddPuzzle(17);
  // The counter shows how many pieces are held: the calls with 3 and 17 add two pieces, not
  // twenty.
  EXPECT_EQ(Title("mobile_icon"), "2/30");

  // A balance changed without its event shows at the next event only.
  DataMgr::Instance().Reward->gold = 5;
  EXPECT_EQ(Title("gold_icon"), "1,234,567");
  // The bar reads the balance again when the event arrives, so code that sets the field directly
  // has to raise the event too.
  Tavel::EventManager::TriggerEvent(Event::OnGoldChanged);
  EXPECT_EQ(Title("gold_icon"), "5");
}

TEST_F(MainSceneTest, TopBarListenersGoWithTheBar) {
  StartMain();
  auto& bus = Tavel::EventManager::Instance();
  // The bar on the home page already listens, so the counts start from these values and not from
  // zero.
  const size_t gold = bus.ListenerCount(Event::OnGoldChanged);
  const size_t dollar = bus.ListenerCount(Event::OnDollarChanged);
  const size_t mobile = bus.ListenerCount(Event::OnMobileChange);
  const size_t lucky = bus.ListenerCount(Event::OnLuckyABFunChange);
  {
    // The bar is never added to the screen, so the listeners counted below are added by creating
    // it. It is owned by this scope, and the closing brace drops it.
    gui::Owned<gui::Object> bar = gui::Package::CreateObject("main", "navBar");
    ASSERT_NE(dynamic_cast<UI::Main::HeaderNavBar*>(bar.get()), nullptr);
    EXPECT_EQ(bus.ListenerCount(Event::OnGoldChanged), gold + 1);
    EXPECT_EQ(bus.ListenerCount(Event::OnDollarChanged), dollar + 1);
    EXPECT_EQ(bus.ListenerCount(Event::OnMobileChange), mobile + 1);
    EXPECT_EQ(bus.ListenerCount(Event::OnLuckyABFunChange), lucky + 1);
  }  // dropped: disposed
  // All four counts must return to where they were. A listener left behind would be called for a
  // bar that is gone.
  EXPECT_EQ(bus.ListenerCount(Event::OnGoldChanged), gold);
  EXPECT_EQ(bus.ListenerCount(Event::OnDollarChanged), dollar);
  EXPECT_EQ(bus.ListenerCount(Event::OnMobileChange), mobile);
  EXPECT_EQ(bus.ListenerCount(Event::OnLuckyABFunChange), lucky);
  // An event after the disposal reaches only the live bar.
  DataMgr::Instance().Reward->AddGold(Data::RewardFrom::Test, 10);
  EXPECT_EQ(Title("gold_icon"), "10");
}

TEST_F(MainSceneTest, FlyInTargetsAreTheCoinAndDollarIcons) {
  StartMain();
  auto* bar = dynamic_cast<UI::Main::HeaderNavBar*>(Find(kBar));
  ASSERT_NE(bar, nullptr);
  const UI::Main::Vector3 gold = bar->GetGoldPos();
  const UI::Main::Vector3 dollar = bar->GetDollarPos();
  // The targets are the icons' own x and y, the values the layout gives them inside the bar, with
  // z at 0.
  EXPECT_FLOAT_EQ(gold.x, Find(std::string(kBar) + "/gold_icon")->x());
  EXPECT_FLOAT_EQ(gold.y, Find(std::string(kBar) + "/gold_icon")->y());
  EXPECT_FLOAT_EQ(dollar.x, Find(std::string(kBar) + "/cash_icon")->x());
  EXPECT_FLOAT_EQ(gold.z, 0);
  // GetDollarPos also logs the position. The search stops after x with one decimal, so y and z can
  // be formatted in any way.
  EXPECT_NE(TakeLog().find("顶部美元：(" + fmt::format("{:.1f}", dollar.x)), std::string::npos);
}

TEST_F(MainSceneTest, GameModeShowsTheCloseButtonAndCallsBack) {
  StartMain();
  gui::Owned<UI::Main::HeaderNavBar> owned = gui::Package::CreateObjectAs<UI::Main::HeaderNavBar>("main", "navBar");
  ASSERT_NE(owned, nullptr);
  // The root takes over ownership here and the test goes on with the plain pointer it returns. The
  // owner variable must not be used after the move.
  UI::Main::HeaderNavBar* bar = gui::Root::Instance()->AddChild(std::move(owned));
  // The click below finds the button by a path that starts with this name.
  bar->SetName("testBar");
  EXPECT_FALSE(bar->GetChild("close_icon")->IsShown());
  int closes = 0;
  // The callback counts into a local, so the bar must not call it after the test body has ended.
  bar->SetGameMode([&] { ++closes; });
  EXPECT_TRUE(bar->GetChild("close_icon")->IsShown());
  EXPECT_EQ(bar->GetController("page")->selectedPage(), "game");
  ASSERT_TRUE(Click("testBar/close_icon"));
  EXPECT_EQ(closes, 1);
  // The button can be hidden and shown again on its own, after game mode has been set.
  bar->ToggleCloseBtn(false);
  EXPECT_FALSE(bar->GetChild("close_icon")->IsShown());
  bar->ToggleCloseBtn(true);
  EXPECT_TRUE(bar->GetChild("close_icon")->IsShown());
}

TEST_F(MainSceneTest, OffTheDeviceThePieceCounterShowsAndBalancesOpenCashOut) {
  StartMain();
  EXPECT_TRUE(Find(std::string(kBar) + "/mobile_icon")->IsShown());
  TakeLog();
  // Taken before a window opens, so the comparison at the end finds objects that outlive their
  // windows.
  const int liveBefore = gui::LiveObjectCount();
  ASSERT_TRUE(Click(std::string(kBar) + "/gold_icon"));
  ASSERT_TRUE(Click(std::string(kBar) + "/cash_icon"));
  ASSERT_TRUE(Click(std::string(kBar) + "/setting_icon"));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("Statics512,c_index ebk1:coin"), std::string::npos) << log;
  EXPECT_NE(log.find("Statics512,c_index ebk1:cash"), std::string::npos);
  EXPECT_NE(log.find("Statics512,c_index ebk1:setting"), std::string::npos);
  // The settings are the game's own window: it opens, and goes when closed.
  ASSERT_NE(gui::TestDriver::Find("settingsWindow"), nullptr);
  ASSERT_TRUE(Click("settingsWindow/close"));
  // Gives the closing time to finish before the window is looked up and the objects are counted.
  Run(0.5);
  EXPECT_EQ(gui::TestDriver::Find("settingsWindow"), nullptr);
  EXPECT_EQ(gui::LiveObjectCount(), liveBefore) << "the windows are dropped";
}

TEST_F(MainSceneTest, OnTheDeviceWithEarningOffBalanceClicksDoNothing) {
  Restart(/*onPhone=*/true);
  StartMain();
  EXPECT_FALSE(Find(std::string(kBar) + "/mobile_icon")->IsShown()) << "no fun_eid content: earning off";
  // The list is static and already holds what the start reported. Cleared here, it shows just the
  // clicks below.
  PhoneSdk::statistics.clear();
  ASSERT_TRUE(Click(std::string(kBar) + "/gold_icon"));
  ASSERT_TRUE(Click(std::string(kBar) + "/cash_icon"));
  EXPECT_TRUE(PhoneSdk::statistics.empty());
  // Settings open whatever the switch.
  ASSERT_TRUE(Click(std::string(kBar) + "/setting_icon"));
  // Compares the whole list, so it also proves that the two balance clicks added nothing before
  // the settings click.
  EXPECT_EQ(PhoneSdk::statistics, std::vector<std::string>{"c_index:setting"});
}

}  // namespace
}  // namespace maintest
