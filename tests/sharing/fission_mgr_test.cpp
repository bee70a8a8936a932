// The sharing manager on its own, in a bare world with the desktop SDK:
// what it drops before its set-up, its listeners, its entry title, the log
// switch it copies, and the red dot's stored flag.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "platform/prefs/prefs.h"
#include "sdk/recording_sdk.h"
#include "sdk/sdk_mgr.h"
#include "sharing/fission_mgr.h"
#include "support/game/bare_game_test.h"

namespace {

using AppSettings::Fission::FissionMgr;

// The manager is a singleton that would carry its listeners and set-up state from one test to the
// next. It is dropped after the base world is built and again before that world is taken down.
class FissionMgrTest : public testsupport::BareGameTest {
 protected:
  void SetUp() override {
    BareGameTest::SetUp();
    FissionMgr::ResetInstance();
  }
  void TearDown() override {
    FissionMgr::ResetInstance();
    BareGameTest::TearDown();
  }
};

TEST_F(FissionMgrTest, ReportsAndPressesBeforeTheSetUpAreDropped) {
  FissionMgr& mgr = FissionMgr::instance();
  int calls = 0;
  // Adding the listener already brings the counter to 1, so the later check for 1 means that no
  // report reached it.
  mgr.AddSwitchListener(this, [&] { ++calls; });
  ASSERT_EQ(calls, 1) << "a new listener is called at once";
  // Adds 100 instead of 1, so a wrongly run reward effect can be told from a wrongly called
  // listener in the failing number.
  mgr.AddFissionRewardEffect([&] { calls += 100; });
  TakeLog();
  mgr.OnShareSwitchStateChange(true, true, 1, 60);
  mgr.ShowShareReward(1, 7.36);
  mgr.ClickEnterIcon();
  mgr.CheckShare();
  const std::string log = TakeLog();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(mgr.fissionSwitchOpen);
  EXPECT_EQ(mgr.targetRewardVal, 0);
  EXPECT_TRUE(mgr.ShowIconRed()) << "the press was not stored";
  EXPECT_EQ(log.find("--EnterShare"), std::string::npos) << log;
  size_t dropped = 0;
  for (size_t at = log.find("Fission-Game >> Has Not Init"); at != std::string::npos;
       at = log.find("Fission-Game >> Has Not Init", at + 1))
    ++dropped;
  // One line for each of the four calls above: the switch report, the reward, the press and the
  // share check. The log was emptied just before them, so earlier lines cannot add to the count.
  EXPECT_EQ(dropped, 4u) << log;
  // The tick is silent before the set-up.
  for (int i = 0; i < 200; ++i) mgr.OnSecondTick();
  EXPECT_EQ(mgr.currentTimeIndex(), 0);
  EXPECT_EQ(TakeLog().find("Fission-Game"), std::string::npos);
}

// The owner pointer is the identity of a listener. The second entry for a is refused, as are a
// null owner and a null function, and a refused listener does not get the immediate call either.
// That leaves two entries, a and b.
TEST_F(FissionMgrTest, AnOwnerKeepsItsFirstListenerAndListenersRunInTheirOrder) {
  FissionMgr& mgr = FissionMgr::instance();
  mgr.CheckInit();
  mgr.SetShareAppSwitch(true);
  std::vector<std::string> calls;
  int a = 0, b = 0;
  mgr.AddSwitchListener(&a, [&] { calls.push_back("a"); });
  mgr.AddSwitchListener(&b, [&] { calls.push_back("b"); });
  mgr.AddSwitchListener(&a, [&] { calls.push_back("a2"); });
  mgr.AddSwitchListener(nullptr, [&] { calls.push_back("null"); });
  mgr.AddSwitchListener(&b, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(mgr.switchListenerCount(), 2u);
  calls.clear();
  mgr.OnShareSwitchStateChange(true, false, 1, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  mgr.RemoveSwitchListener(&a);
  // A second removal of the same owner must do nothing and leave b in place.
  mgr.RemoveSwitchListener(&a);
  calls.clear();
  mgr.OnShareSwitchStateChange(false, false, 1, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(FissionMgrTest, AReplacedManagerLeavesTheSwitchEventsToTheNewOne) {
  FissionMgr::instance().CheckInit();
  FissionMgr::ResetInstance();
  FissionMgr& fresh = FissionMgr::instance();
  fresh.CheckInit();
  // Drops what the two set-ups logged, so only lines caused by the events are counted.
  TakeLog();
  Tavel::EventManager::TriggerEvent(Constant::Event::OnAuditModeABFunChange);
  Tavel::EventManager::TriggerEvent(Constant::Event::OnLuckyABFunChange);
  const std::string log = TakeLog();
  size_t checks = 0;
  for (size_t at = log.find("[AuditMode]:State="); at != std::string::npos; at = log.find("[AuditMode]:State=", at + 1))
    ++checks;
  // Two events with one subscribed manager give 2. Handlers left behind by the replaced manager
  // would raise the count.
  EXPECT_EQ(checks, 2u) << "one switch check per event, by the new manager only\n" << log;
}

// The large value guards against exponent form: a default stream, with its six digits, would print
// 1234567 as 1.23457e+06.
TEST_F(FissionMgrTest, TheTitleIsTheDollarValueWithoutTrailingZeros) {
  FissionMgr& mgr = FissionMgr::instance();
  const struct {
    double value;
    const char* title;
  } cases[] = {{60, "$60"}, {7.5, "$7.5"}, {7.36, "$7.36"}, {0, "$0"}, {0.1, "$0.1"}, {1234567, "$1234567"}};
  for (const auto& c : cases) {
    mgr.targetRewardVal = c.value;
    EXPECT_EQ(mgr.ShowTargetRewardVal(), c.title) << c.value;
  }
}

TEST_F(FissionMgrTest, TheSetUpCopiesTheFacadesLogSwitch) {
  // An SDK whose switch was on when the game started and is off now: the
  // game decided once, and sharing follows that decision without asking.
  std::vector<std::string> calls;
  Sdk::test::RecordingSdk::Answers answers;
  answers.flag = true;
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.Reset();
  Sdk::SdkMgr::SetAndroidFactory(
      [&]() -> std::unique_ptr<Sdk::interf::ISdk> { return std::make_unique<Sdk::test::RecordingSdk>(&calls, &answers); },
      true);
  // The facade reads the switch here, while the answer is still true. The flag is turned off only
  // afterwards, so a true value in the manager can come only from the facade's stored decision,
  // and a fresh question to the SDK would show up in the cleared call list.
  sdk.OnGameInit();
  ASSERT_TRUE(sdk.NeedLog());
  answers.flag = false;
  calls.clear();
  FissionMgr& mgr = FissionMgr::instance();
  mgr.CheckInit();
  EXPECT_TRUE(mgr.neeLog);
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("GetLogSwitch", 0), std::string::npos) << call;
  EXPECT_NE(TakeLog().find("Fission-Game >> CheckInit"), std::string::npos);
}

// Only the exact value 1 hides the dot; 2 and -1 still show it, so the flag is not treated as zero
// or non-zero.
TEST_F(FissionMgrTest, TheRedDotShowsWhileTheStoredFlagIsNotOne) {
  const std::string key = std::string(FissionMgr::SP_DATA_FILE_FIX) + FissionMgr::KEY_HAS_CLICK_ICON;
  FissionMgr& mgr = FissionMgr::instance();
  EXPECT_TRUE(mgr.ShowIconRed()) << "absent";
  const struct {
    int stored;
    bool red;
  } cases[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
  for (const auto& c : cases) {
    prefs::PlayerPrefs::SetInt(key, c.stored);
    EXPECT_EQ(mgr.ShowIconRed(), c.red) << c.stored;
  }
  prefs::PlayerPrefs::SetString(key, "1");  // not an int: reads as absent
  EXPECT_TRUE(mgr.ShowIconRed());
}

// The press happens in a child process that ends straight away, and the parent then reads the
// database file. This proves that the press itself writes to disk and does not wait for a later
// save.
TEST_F(FissionMgrTest, APressIsStoredAtOnce) {
  const std::string key = std::string(FissionMgr::SP_DATA_FILE_FIX) + FissionMgr::KEY_HAS_CLICK_ICON;
  prefs::PlayerPrefs::Close();  // no database connection crosses a fork
  const pid_t pid = fork();
  if (pid == 0) {
    // The press, then the process dies before anything else is saved.
    if (!prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite")) _exit(2);
    FissionMgr::instance().CheckInit();
    FissionMgr::instance().ClickEnterIcon();
    _exit(0);
  }
  // Also catches a failed fork, which returns -1, before waitpid could take that as "any child".
  ASSERT_GT(pid, 0);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
  // The default is 0, so a 1 can only come from what the child stored.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(key, 0), 1);
  EXPECT_FALSE(FissionMgr::instance().ShowIconRed());
}

}  // namespace
