/*
 * Exercises SdkMgr, the facade between the game and an SDK implementation. OnGameInit picks the
 * implementation once, by platform: the default proxy on the desktop, the factory's object on
 * Android, or an unavailable proxy if Android has none. Later calls go on to that object, most
 * with a debug line while its log switch is on. A/B listeners are held per group in the facade and
 * run by PostAbListener. Manager, factory, platform and clock are shared by the whole process, so
 * tests set platform and factory before OnGameInit.
 */
#include "sdk/sdk_mgr.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/loom.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/wall_clock.h"
#include "recording_sdk.h"
#include "sdk/debug_utils.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/proxy/sdk_unavailable_proxy.h"
#include "sdk/sdk_const.h"
#include "sdk_test_support.h"

namespace Sdk {
namespace {

using test::SdkTest;
using Lines = std::vector<std::string>;

// `mgr` refers to the one shared instance, not to a fresh object per test.
class SdkMgrTest : public SdkTest {
 protected:
  SdkMgr& mgr = SdkMgr::Instance();

  // One frame of a sixtieth of a second, in which work queued for the main thread is run.
  void NextFrame() { engine::Engine::Step(1.0 / 60); }
};

// Every operation of the facade on the desktop's default proxy: its answer
// and its debug line(s).
TEST_F(SdkMgrTest, EveryOperationOnTheDefaultProxy) {
  Tavel::Loom::Current();
  // Zone and clock are both fixed because the GetCurrentNtpTime row compares a line holding the
  // time in ms and as a written date.
  engine::WallClock::SetTimeZone("UTC");
  engine::WallClock::SetVirtual(1700000000123);

  mgr.OnGameInit();
  EXPECT_TRUE(mgr.NeedLog());
  EXPECT_TRUE(DebugUtils::IsLog());
  EXPECT_EQ(TakeDebugLines(), Lines{"SdkManager_Game--OnGameInit"});

  std::vector<std::string> shares;
  test::SetShareReceiver(
      {[&](int type, double value) { shares.push_back(fmt::format("reward {} {}", type, value)); },
       [&](bool fission, bool cross, int type, double target) {
         shares.push_back(fmt::format("switch {} {} {} {}", fission, cross, type, target));
       }});

  // The beans, pairs and counters are captured by reference and passed by address, so they must
  // live until the loop over the rows has ended.
  auto openBean = SdkStaticsBean::Builder().SetEbk1(SdkConst::STATICS_FULL_OPEN).Build();
  auto cardBean = SdkStaticsBean::Builder().SetEbk1(SdkConst::STATICS_REWARD_ADD_CARD).Build();
  StringPairs expands = {{"a", "1"}, {"b", "2"}};
  int callbacks = 0;
  Action count = [&] { ++callbacks; };
  int abRuns = 0;
  const std::string M = "SdkManager_Game--";

  // `callbacksAfter` is a running total over the table, not a count for one row, so moving or
  // adding a row that runs `count` shifts the numbers after it. -1 leaves the total unchecked.
  struct Row {
    const char* op;
    std::function<void()> call;  // calls and checks the answer
    Lines lines;
    int callbacksAfter = -1;  // the callback count after the call, when it matters
  };
  // The total grows 1, 2, 3, 4, 5 with the five ad calls that pass `count`; forms without a
  // callback leave it alone, and SetAppCallbak takes `count` without running it, so it stays 5.
  // Rows with no lines are checks too: ShowRewardAd, for one, must write no debug line.
  // "Load2ShowRewsardAd" is the spelling the log really uses.
  const std::vector<Row> rows = {
      {"LoadAd", [&] { mgr.LoadAd(SdkConst::AD_FULL_POSITION); }, {M + "loadAd,1002"}},
      {"ShowOpenAd", [&] { EXPECT_FALSE(mgr.ShowOpenAd(1003, &openBean, count)); },
       {M + "ShowOpenAd,1003"}, 1},
      {"ShowOpenAd/2", [&] { EXPECT_FALSE(mgr.ShowOpenAd(1003, &openBean)); },
       {M + "ShowOpenAd,1003"}, 1},
      {"ShowAd", [&] { EXPECT_FALSE(mgr.ShowAd(1003, &openBean, nullptr)); }, {M + "ShowAd,1003"}, 1},
      {"Load2ShowAd", [&] { EXPECT_FALSE(mgr.Load2ShowAd(1002, nullptr, count)); },
       {M + "Load2ShowAd,1002"}, 2},
      {"Load2ShowAd/2", [&] { EXPECT_FALSE(mgr.Load2ShowAd(1002, &openBean)); },
       {M + "Load2ShowAd,1002"}, 2},
      {"LoadRewardAd", [&] { mgr.LoadRewardAd(1001); }, {M + "LoadRewardAd,1001"}},
      // The reward is granted inside the call.
      {"Load2ShowRewardAd", [&] { mgr.Load2ShowRewardAd(1001, &cardBean, count); },
       {M + "Load2ShowRewsardAd--staticsBean==ext_key1,ji_card#", M + "Load2ShowRewsardAd,1001"}, 3},
      {"Load2ShowRewardAd/null", [&] { mgr.Load2ShowRewardAd(1011, nullptr, count); },
       {M + "Load2ShowRewsardAd--staticsBean==null", M + "Load2ShowRewsardAd,1011"}, 4},
      {"ShowRewardAd", [&] { EXPECT_TRUE(mgr.ShowRewardAd(1001, &cardBean, count)); }, {}, 5},
      {"HadCache", [&] { EXPECT_TRUE(mgr.HadCache(1001)); }, {M + "HadCache,1001"}},
      {"AdPageShow", [&] { mgr.AdPageShow(1001, &cardBean); }, {M + "AdPageShow,1001"}},
      {"AdPageClick", [&] { mgr.AdPageClick(1001, &cardBean); }, {M + "AdPageClick,1001"}},
      {"AddAbListener", [&] { mgr.AddAbListener("fun_bingo", [&](bool) { ++abRuns; }); },
       {M + "AddAbListener:fun_bingo"}},
      {"OnGameEnter", [&] { mgr.OnGameEnter(); }, {}},
      {"Jump2PrivacyCenter", [&] { mgr.Jump2PrivacyCenter(); }, {M + "Jump2PrivacyCenter"}},
      {"Jump2TermsUseCenter", [&] { mgr.Jump2TermsUseCenter(); }, {M + "Jump2TermsUseCenter"}},
      {"Jump2Email", [&] { mgr.Jump2Email(); }, {M + "Jump2Email"}},
      {"Jump2EmailForReal", [&] { mgr.Jump2EmailForReal(); }, {M + "Jump2EmailForReal"}},
      {"GetEmail", [&] { EXPECT_EQ(mgr.GetEmail(), proxy::SdkDefaultProxy::PLACEHOLDER_EMAIL); }, {}},
      {"Jump2GpMark", [&] { mgr.Jump2GpMark(); }, {M + "Jump2GpMark"}},
      {"Jump2FbPage", [&] { mgr.Jump2FbPage(); }, {M + "Jump2FbPage"}},
      {"IsLoadingReady", [&] { EXPECT_TRUE(mgr.IsLoadingReady()); }, {M + "IsLoadingReady"}},
      {"GetNotchScreen", [&] { EXPECT_EQ(mgr.GetNotchScreen(), 0); }, {M + "GetNotchScreen"}},
      {"GetAdTimes", [&] { EXPECT_EQ(mgr.GetAdTimes(), 0); }, {M + "GetAdTimes"}},
      {"SetAppCallbak", [&] { mgr.SetAppCallbak(count); }, {M + "SetAppCallbak"}, 5},
      {"GetLogSwitch", [&] { EXPECT_TRUE(mgr.GetLogSwitch()); }, {M + "GetLogSwitch"}},
      {"StartShareScene", [&] { mgr.StartShareScene(); }, {M + "StartShareScene"}},
      {"CheckShare", [&] { mgr.CheckShare(); }, {M + "CheckShare"}},
      {"EnterShare", [&] { mgr.EnterShare(1); }, {M + "EnterShare"}},
      {"SetShareAppSwitch", [&] { mgr.SetShareAppSwitch(true); }, {M + "SetShareAppSwitch"}},
      {"SetShareListener", [&] { mgr.SetShareListener(nullptr); }, {}},
      {"PostAbRequest", [&] { mgr.PostAbRequest("fun_bingo"); }, {M + "PostAbRequest,fun_bingo"}},
      {"GetAbContent",
       [&] { EXPECT_EQ(mgr.GetAbContent("real_reward"), R"({"lucky_gift_switch":1,"lucky_gift_open":1})"); },
       {M + "GetAbContent,real_reward"}},
      {"GetAbContent/empty", [&] { EXPECT_EQ(mgr.GetAbContent("audit_mode"), ""); },
       {M + "GetAbContent,audit_mode"}},
      {"GetCurrentNtpTime", [&] { EXPECT_EQ(mgr.GetCurrentNtpTime(), 1700000000123); },
       {M + "GetCurrentNtpTime--1700000000123---2023-11-14 22:13:20"}},
      {"HadInitNtpTime", [&] { EXPECT_TRUE(mgr.HadInitNtpTime()); }, {M + "HadInitNtpTime"}},
      {"IsAbTest", [&] { EXPECT_TRUE(mgr.IsAbTest()); }, {}},
      {"Statics512", [&] { mgr.Statics512(SdkConst::S_INDEX); },
       {M + "Statics512,s_index ebk1: ebk2: expands:"}},
      {"Statics512/full", [&] { mgr.Statics512("e", "x", "y", &expands); },
       {M + "Statics512,e ebk1:x ebk2:y expands:a=1;b=2"}},
      {"Statics513", [&] { mgr.Statics513("package_s", "3", "4"); },
       {M + "Statics513,package_s ebk1:3 ebk2:4 expands:"}},
      {"IsUpdateUser", [&] { EXPECT_FALSE(mgr.IsUpdateUser()); }, {M + "IsUpdateUser:False"}},
      {"IsNetworkOk", [&] { EXPECT_TRUE(mgr.IsNetworkOk()); }, {M + "IsNetworkOk:True"}},
  };
  for (const auto& row : rows) {
    row.call();
    // Taking the lines also empties them, so a row sees just what its own call wrote.
    EXPECT_EQ(TakeDebugLines(), row.lines) << row.op;
    if (row.callbacksAfter >= 0) {
      EXPECT_EQ(callbacks, row.callbacksAfter) << row.op;
    }
  }

  // Sharing answers arrive one frame later, in call order, never inside
  // the call; no A/B group is ever delivered.
  EXPECT_TRUE(shares.empty());
  // EnterShare queued the reward and SetShareListener the switch state, in that order;
  // SetShareAppSwitch, between them, brings no answer.
  NextFrame();
  EXPECT_EQ(shares, (std::vector<std::string>{"reward 1 7.36", "switch true true 1 60"}));
  EXPECT_EQ(TakeDebugLines(),
            (Lines{M + "ShowShareReward, rewardType=1, rewardVal=7.36",
                   M + "OnShareSwitchStateChange, fissionSwitchOpen=True, crossSwitchOpen=True, "
                       "rewardType=1, targetRewardVal=60"}));
  // A further frame shows that the answers are delivered once and not repeated.
  NextFrame();
  EXPECT_EQ(shares.size(), 2u);
  EXPECT_EQ(abRuns, 0);
  EXPECT_EQ(callbacks, 5);

  // The clock settings outlive the test, so they are released here.
  engine::WallClock::UseReal();
  engine::WallClock::SetTimeZone("");
}

TEST_F(SdkMgrTest, NoDebugLinesBeforeOnGameInit) {
  DebugUtils::Log("anything");
  DebugUtils::Log("formatted {}", 1);
  DebugUtils::LogError("an error");
  EXPECT_FALSE(DebugUtils::IsLog());
  // TakeLines looks at the whole log and not only at debug lines, so even LogError must stay
  // silent until the switch has been read.
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(SdkMgrTest, LogSwitchOffWritesNoDebugLines) {
  std::vector<std::string> calls;
  test::RecordingSdk::Answers answers;
  // One flag answers the bool calls, GetLogSwitch among them, so OnGameInit finds logging off.
  answers.flag = false;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  SdkMgr::SetAndroidFactory([&] { return std::make_unique<test::RecordingSdk>(&calls, &answers); });
  mgr.OnGameInit();
  EXPECT_FALSE(mgr.NeedLog());
  mgr.LoadAd(1002);
  mgr.Statics512("e", 1, 2);
  mgr.GetCurrentNtpTime();
  EXPECT_TRUE(TakeDebugLines().empty());
  // The first two entries come from OnGameInit itself: it starts the implementation, then asks for
  // the log switch. The rest show that calls are forwarded even when nothing is logged, and that
  // the numbers 1 and 2 arrive as text.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnGameInit", "GetLogSwitch", "LoadAd(1002)",
                                             "Statics512(e|1|2|absent)", "GetCurrentNtpTime"}));
}

// What the facade forwards on a phone: arguments unchanged, except the
// notch, which is never asked.
TEST_F(SdkMgrTest, ForwardsArgumentsToTheAndroidImplementation) {
  std::vector<std::string> calls;
  test::RecordingSdk::Answers answers;
  answers.abContent = R"({"k":3})";
  answers.ms = 42;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  // Registered before OnGameInit, which is when the factory is used; a later one would not replace
  // the chosen implementation.
  SdkMgr::SetAndroidFactory([&] { return std::make_unique<test::RecordingSdk>(&calls, &answers); });
  mgr.OnGameInit();
  ASSERT_NE(dynamic_cast<test::RecordingSdk*>(mgr.Implementation()), nullptr);

  auto bean = SdkStaticsBean::Builder().SetEbk1("ji_task").Build();
  StringPairs expands = {{"k", "v"}};
  // Drops the start-up calls, so the list compared at the end begins with ShowAd.
  calls.clear();
  EXPECT_TRUE(mgr.ShowAd(1003, &bean, nullptr));
  EXPECT_TRUE(mgr.Load2ShowAd(1002, nullptr));
  mgr.Load2ShowRewardAd(1001, &bean, [] {});
  // The recorder would have answered 7, as GetAdTimes does next, so 0 can only come from the
  // facade itself; the call is also missing from the recorded list.
  EXPECT_EQ(mgr.GetNotchScreen(), 0);
  EXPECT_EQ(mgr.GetAdTimes(), 7);
  EXPECT_EQ(mgr.GetEmail(), "answer");
  EXPECT_EQ(mgr.GetCurrentNtpTime(), 42);
  // GetAB fetches the group's text, {"k":3}, through GetAbContent and reads the member from it, so
  // one GetAbContent(g) is recorded.
  EXPECT_EQ(mgr.GetAB<int>("g", "k", -1), 3);
  mgr.EnterShare(1);
  mgr.SetShareAppSwitch(false);
  mgr.SetShareListener([] {});
  mgr.Statics512("s_index");
  // Numbers are turned into text on the way, and left-out arguments arrive as empty texts: 3, 4 is
  // recorded as "package_s|3|4" and a lone 5 as "e|5|".
  mgr.Statics512("package_s", 3, 4);
  mgr.Statics512("e", 5);
  mgr.Statics512("e", std::string("t"));
  mgr.Statics513("e", "a", "b", &expands);
  mgr.Statics513("e", "a");
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "ShowAd(1003,[ext_key1,ji_task#])", "Load2ShowAd(1002,null)",
                       "Load2ShowRewardAd(1001,[ext_key1,ji_task#],action)", "GetAdTimes",
                       "GetEmail", "GetCurrentNtpTime", "GetAbContent(g)", "EnterShare(1)",
                       "SetShareAppSwitch(0)", "SetShareListener(action)",
                       "Statics512(s_index|||absent)", "Statics512(package_s|3|4|absent)",
                       "Statics512(e|5||absent)", "Statics512(e|t||absent)",
                       "Statics513(e|a|b|k,v#)", "Statics513(e|a||absent)"}));
}

// A target for AbAction built from an object and a method. It writes to a log owned by the test,
// so several listeners can share one list and show their order.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnAb(bool isCache) { log->push_back(name + (isCache ? ":cache" : ":fresh")); }
};

TEST_F(SdkMgrTest, AbListenerRegistry) {
  std::vector<std::string> calls;
  test::RecordingSdk::Answers answers;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  SdkMgr::SetAndroidFactory([&] { return std::make_unique<test::RecordingSdk>(&calls, &answers); });
  mgr.OnGameInit();
  calls.clear();

  std::vector<std::string> runs;
  Listener first{&runs, "first"};
  Listener second{&runs, "second"};
  // Object and method together identify such an action: `first` is kept once, while `second` with
  // the same method counts as another listener.
  mgr.AddAbListener("fun_bingo", AbAction(&first, &Listener::OnAb));
  mgr.AddAbListener("fun_bingo", AbAction(&first, &Listener::OnAb));  // the same: kept once
  mgr.AddAbListener("fun_bingo", AbAction(&second, &Listener::OnAb));
  AbAction lambda = [&](bool) { runs.push_back("lambda"); };
  mgr.AddAbListener("fun_bingo", lambda);
  mgr.AddAbListener("fun_bingo", lambda);  // a copy of the same lambda action
  mgr.AddAbListener("real_reward", AbAction(&second, &Listener::OnAb));
  // The implementation is asked once per group.
  EXPECT_EQ(calls, (std::vector<std::string>{"AddAbListener(fun_bingo,action)",
                                             "AddAbListener(real_reward,action)"}));

  // Listeners run in the order they were added, and the flag reaches them unchanged: true gives
  // ":cache", false ":fresh".
  mgr.PostAbListener("fun_bingo", true);
  EXPECT_EQ(runs, (std::vector<std::string>{"first:cache", "second:cache", "lambda"}));
  runs.clear();
  mgr.PostAbListener("fun_eid", false);  // no listeners: ignored
  mgr.PostAbListener("real_reward", false);
  EXPECT_EQ(runs, (std::vector<std::string>{"second:fresh"}));
}

TEST_F(SdkMgrTest, ListenerAddedDuringDeliveryRunsNextTime) {
  mgr.OnGameInit();
  int later = 0;
  AbAction late = [&](bool) { ++later; };
  // This listener adds to the very group being delivered. The running delivery must not reach
  // `late`, so the count is 0 after the first post. The second post runs it once, and although the
  // listener adds `late` again, an equal action is not kept twice.
  mgr.AddAbListener("g", [&](bool) { mgr.AddAbListener("g", late); });
  mgr.PostAbListener("g", false);
  EXPECT_EQ(later, 0);
  mgr.PostAbListener("g", false);
  EXPECT_EQ(later, 1);
}

TEST_F(SdkMgrTest, AbActionEquality) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  Listener b{&log, "b"};
  // Static, so that the lambda can change it without a capture; only a lambda without captures
  // converts to a plain function pointer.
  static int freeRuns = 0;
  void (*freeFn)(bool) = [](bool) { ++freeRuns; };
  EXPECT_EQ(AbAction(&a, &Listener::OnAb), AbAction(&a, &Listener::OnAb));
  EXPECT_FALSE(AbAction(&a, &Listener::OnAb) == AbAction(&b, &Listener::OnAb));
  EXPECT_EQ(AbAction(freeFn), AbAction(freeFn));
  // `one` and `two` have the same body but are different actions, whereas a copy stays equal to
  // its source. To have a lambda recognised when it is added again, keep the AbAction and pass
  // that, not the lambda written out a second time.
  AbAction one = [](bool) {};
  AbAction two = [](bool) {};
  AbAction copy = one;
  EXPECT_EQ(one, copy);
  EXPECT_FALSE(one == two);
  EXPECT_FALSE(AbAction() == one);
  EXPECT_FALSE(static_cast<bool>(AbAction()));
  AbAction{freeFn}(true);
  EXPECT_EQ(freeRuns, 1);
}

// Typed reads through the facade and the default proxy's A/B stand-in.
TEST_F(SdkMgrTest, GetAbOverGivenContents) {
  mgr.OnGameInit();
  // The proxy's own answer.
  EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_open", -1), 1);
  EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_switch", 0), 1);
  // The group has no content here, so the caller's own default, 6, comes back.
  EXPECT_EQ(mgr.GetAB<int>("fun_bingo", "card_max_num", 6), 6);
  struct Case {
    const char* content;
    int expected;
  };
  const Case cases[] = {
      {"", -1},
      {"{}", -1},
      {R"({"lucky_gift_open":""})", -1},
      {R"({"lucky_gift_open":"no"})", -1},
      {R"({"lucky_gift_open":1})", 1},
      {"[1,2]", -1},
      {"plain text", -1},
  };
  for (const auto& c : cases) {
    // Content set after OnGameInit counts at once, because GetAB asks for it on each read and does
    // not hold on to an earlier answer.
    proxy::SdkDefaultProxy::SetAbContent("real_reward", c.content);
    EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_open", -1), c.expected) << c.content;
  }
  TakeLines();
  // A text not used in the loop above, since bad content is logged again only when it changes for
  // its group. With the log emptied first, exactly two lines remain: the facade's request and the
  // reader's refusal.
  proxy::SdkDefaultProxy::SetAbContent("real_reward", "[\"unreadable\"]");
  EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_open", -1), -1);
  auto lines = TakeLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "SdkManager_Game--GetAbContent,real_reward");
  EXPECT_NE(lines[1].find("A/B content of 'real_reward' ignored (not a JSON object)"),
            std::string::npos)
      << lines[1];
}

// A call before OnGameInit is a start-up fault: no crash, the answer is
// "nothing", and the engine log says so. Sharing calls stay silent.
TEST_F(SdkMgrTest, CallsBeforeOnGameInit) {
  bool ran = false;
  EXPECT_FALSE(mgr.HadCache(1001));
  // The reward callback is dropped, not kept for later, and `ran` must stay false.
  mgr.Load2ShowRewardAd(1001, nullptr, [&] { ran = true; });
  EXPECT_EQ(mgr.GetAbContent("fun_bingo"), "");
  EXPECT_EQ(mgr.GetCurrentNtpTime(), 0);
  EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_open", -1), -1);
  EXPECT_FALSE(ran);
  auto lines = TakeLines();
  ASSERT_FALSE(lines.empty());
  // HadCache was called first, so the first line must name it.
  EXPECT_NE(lines[0].find("SdkMgr.HadCache called before OnGameInit"), std::string::npos);
  mgr.StartShareScene();
  mgr.CheckShare();
  mgr.EnterShare(1);
  mgr.SetShareAppSwitch(true);
  mgr.SetShareListener(nullptr);
  // The log was emptied just before the five sharing calls, so this covers them and nothing else.
  EXPECT_TRUE(TakeLines().empty());
  EXPECT_EQ(mgr.GetNotchScreen(), 0);
}

TEST_F(SdkMgrTest, OnGameInitRunsOnce) {
  mgr.OnGameInit();
  auto* first = mgr.Implementation();
  mgr.OnGameInit();
  // The same pointer means the second call neither replaced nor rebuilt the implementation.
  EXPECT_EQ(mgr.Implementation(), first);
}

// A phone without its SDK gets nothing granted: no reward, no A/B
// content, the log switch (and so the test window) off; the clock still
// runs. The desktop keeps the default proxy.
TEST_F(SdkMgrTest, AndroidWithoutBridgeGrantsNothing) {
  // The two ways to have no bridge differ only in the reason logged; the checks in the loop are
  // the same for both.
  struct Case {
    const char* what;
    bool registerNullFactory;
    const char* reason;
  } cases[] = {
      {"no factory", false, "SDK unavailable (no Android bridge registered)"},
      {"a factory that gives nothing", true, "SDK unavailable (the Android bridge did not start)"},
  };
  for (const auto& c : cases) {
    // OnGameInit chooses only once, so without Reset the second round would keep the first round's
    // proxy and never try its own factory.
    mgr.Reset();
    TakeLines();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    if (c.registerNullFactory) SdkMgr::SetAndroidFactory([] { return std::unique_ptr<interf::ISdk>(); });
    engine::WallClock::SetVirtual(1700000000123);

    mgr.OnGameInit();
    EXPECT_NE(dynamic_cast<proxy::SdkUnavailableProxy*>(mgr.Implementation()), nullptr) << c.what;
    EXPECT_FALSE(mgr.NeedLog()) << c.what;
    int granted = 0;
    // Unlike the default proxy, which runs callbacks even for ads it answers false to, this one
    // must leave all three unrun, so `granted` stays 0.
    mgr.Load2ShowRewardAd(1001, nullptr, [&] { ++granted; });
    EXPECT_FALSE(mgr.ShowRewardAd(1001, nullptr, [&] { ++granted; })) << c.what;
    EXPECT_FALSE(mgr.Load2ShowAd(1002, nullptr, [&] { ++granted; })) << c.what;
    EXPECT_EQ(granted, 0) << c.what;
    EXPECT_EQ(mgr.GetAbContent("real_reward"), "") << c.what;
    EXPECT_EQ(mgr.GetAB<int>("real_reward", "lucky_gift_switch", 0), 0) << c.what;
    EXPECT_EQ(mgr.GetCurrentNtpTime(), 1700000000123) << c.what;
    EXPECT_FALSE(mgr.IsNetworkOk()) << c.what;

    int said = 0;
    for (const auto& line : TakeLines()) {
      // rfind with position 0 matches only at the start of a line, so this skips lines that do not
      // begin with the words.
      if (line.rfind("SDK unavailable", 0) != 0) continue;
      ++said;
      EXPECT_EQ(line.rfind(c.reason, 0), 0u) << line;
    }
    // The reason must be given exactly once per start, however many calls follow.
    EXPECT_EQ(said, 1) << c.what;
    engine::WallClock::UseReal();
  }

  // The platform is read again only after a Reset, so both steps are needed to get the desktop's
  // proxy back.
  mgr.Reset();
  engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  mgr.OnGameInit();
  EXPECT_NE(dynamic_cast<proxy::SdkDefaultProxy*>(mgr.Implementation()), nullptr);
}

// Before OnGameInit there is no implementation to ask, so no group list
// may be made: one made then would keep the group from ever being asked.
TEST_F(SdkMgrTest, AbListenerBeforeOnGameInitIsRefused) {
  std::vector<std::string> calls;
  test::RecordingSdk::Answers answers;
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  SdkMgr::SetAndroidFactory([&] { return std::make_unique<test::RecordingSdk>(&calls, &answers); });
  std::vector<std::string> runs;
  Listener early{&runs, "early"};
  Listener late{&runs, "late"};

  mgr.AddAbListener("fun_bingo", AbAction(&early, &Listener::OnAb));
  auto lines = TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "SdkMgr.AddAbListener called before OnGameInit; ignored");
  // Shows that the refused listener was not kept quietly: posting to its group runs nothing.
  mgr.PostAbListener("fun_bingo", false);
  EXPECT_TRUE(runs.empty());

  mgr.OnGameInit();
  calls.clear();
  // The group is new to the facade, so the implementation is asked now, and only `late` is in the
  // list that the post below runs.
  mgr.AddAbListener("fun_bingo", AbAction(&late, &Listener::OnAb));
  EXPECT_EQ(calls, (std::vector<std::string>{"AddAbListener(fun_bingo,action)"}));
  mgr.PostAbListener("fun_bingo", true);
  EXPECT_EQ(runs, (std::vector<std::string>{"late:cache"}));
}

// A listener that throws ends that one delivery: the listeners after it
// are skipped then, the failure is logged, and the next delivery (and any
// other group) runs whole.
TEST_F(SdkMgrTest, ThrowingAbListenerEndsThatDeliveryOnly) {
  mgr.OnGameInit();
  std::vector<std::string> runs;
  Listener first{&runs, "first"};
  Listener third{&runs, "third"};
  Listener other{&runs, "other"};
  // Makes the second listener throw in the first delivery only: 1 > 0 throws, and the next time 0
  // > 0 is false. Its name is logged before the throw, so "second" appears in both deliveries.
  int failures = 1;
  mgr.AddAbListener("fun_bingo", AbAction(&first, &Listener::OnAb));
  mgr.AddAbListener("fun_bingo", [&](bool) {
    runs.push_back("second");
    if (failures-- > 0) throw std::runtime_error("bad content");
  });
  mgr.AddAbListener("fun_bingo", AbAction(&third, &Listener::OnAb));
  mgr.AddAbListener("fun_eid", AbAction(&other, &Listener::OnAb));
  TakeLines();

  // The exception stays inside PostAbListener, so the code that posts never sees it; `third` is
  // missing from this delivery's list.
  EXPECT_NO_THROW(mgr.PostAbListener("fun_bingo", false));
  EXPECT_EQ(runs, (std::vector<std::string>{"first:fresh", "second"}));
  bool logged = false;
  for (const auto& line : TakeLines())
    logged |= line.find("a listener of 'fun_bingo' failed (bad content)") != std::string::npos;
  EXPECT_TRUE(logged);

  runs.clear();
  // The other group goes first, to show that the failure did not reach it. Then fun_bingo runs
  // whole, with `third` still registered after having been skipped.
  mgr.PostAbListener("fun_eid", true);
  mgr.PostAbListener("fun_bingo", true);
  EXPECT_EQ(runs, (std::vector<std::string>{"other:cache", "first:cache", "second", "third:cache"}));
}

}  // namespace
}  // namespace Sdk
