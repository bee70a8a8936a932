// The Android SDK proxy against the Java SDK double in a real JVM: each
// operation's Java method, argument types and order, result, and the
// callbacks from Java's own threads reaching the main thread.
#include "sdk/imp/sdk_android_proxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "framework/loom.h"
#include "java_vm.h"
#include "platform/engine/application.h"
#include "platform/engine/wall_clock.h"
#include "platform/javabridge/call.h"
#include "platform/javabridge/proxy.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/proxy/sdk_unavailable_proxy.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_statics_bean.h"
#include "sdk_test_support.h"
#include "support/virtual_clock.h"

namespace Sdk {
namespace {

namespace jt = javabridge::test;

// Gives each test a reset double, a virtual clock and a proxy of its own. Reports from Java
// threads wait in the Loom's queue until a frame runs, so a test joins those threads and then
// steps the clock. Doing the two apart lets it look at the queue in between.
class SdkAndroidProxyTest : public test::SdkTest {
 protected:
  void SetUp() override {
    test::SdkTest::SetUp();
    // The VM has to run before the double can be reset, and the reset comes before create(), which
    // needs the double's instance to be in place.
    jt::EnsureVm();
    jt::ResetDouble();
    // Pending() dereferences the current Loom without a check, so a missing one has to stop the
    // test here.
    ASSERT_NE(Tavel::Loom::Current(), nullptr);
    proxy_ = SdkAndroidProxy::create();
    ASSERT_NE(proxy_, nullptr);
  }
  void TearDown() override {
    // Joined before the last frame, so that no Java thread can queue an action after it. Test
    // actions capture locals by reference, and the proxy is released only once this is done.
    jt::JoinThreads();
    clock.Step();  // queued work of the test runs before the engine goes
    proxy_.reset();
    test::SdkTest::TearDown();
  }
  // Lets the double's callback threads finish, then runs one frame.
  void Deliver() {
    jt::JoinThreads();
    clock.Step();
  }
  // Actions queued for the main thread and not yet run. The count is steady only after
  // JoinThreads, when no callback thread is left to add to it.
  size_t Pending() { return Tavel::Loom::Current()->PendingCount(); }

  // Members are built before SetUp runs, so the clock exists when SetUp asks for the current Loom.
  // It is declared before proxy_ and therefore outlives it.
  testsupport::VirtualClock clock;
  std::unique_ptr<SdkAndroidProxy> proxy_;
};

TEST_F(SdkAndroidProxyTest, EveryOperationCallsItsJavaMethodWithTypedArguments) {
  const SdkStaticsBean bean = SdkStaticsBean::Builder().SetEbk1("ji_card").Build();
  const SdkStaticsBean open = SdkStaticsBean::Builder().SetEbk1("fl_open").Build();
  StringPairs expands{{"k", "v"}, {"a", "b"}};
  jt::Set("ad.mode", "none");

  proxy_->OnGameInit();
  proxy_->OnGameEnter();  // calls nothing
  EXPECT_TRUE(proxy_->GetLogSwitch());
  proxy_->LoadAd(1002);
  // The bean crosses as one string of key, comma, value and hash: SetEbk1("fl_open") arrives as
  // "ext_key1,fl_open#". A null bean arrives as an empty string. The null action still gives Java
  // a callback object, which the log shows as "set".
  EXPECT_TRUE(proxy_->ShowOpenAd(1003, &open, nullptr));
  EXPECT_TRUE(proxy_->ShowAd(1003, &open, nullptr));
  EXPECT_TRUE(proxy_->Load2ShowAd(1002, nullptr, nullptr));
  proxy_->LoadRewardAd(1001);
  proxy_->Load2ShowRewardAd(1011, &bean, [] {});
  EXPECT_TRUE(proxy_->ShowRewardAd(1001, &bean, [] {}));
  EXPECT_TRUE(proxy_->HadCache(1001));
  EXPECT_FALSE(proxy_->HadCache(1002));
  proxy_->AdPageShow(1001, &bean);
  proxy_->AdPageClick(1001, nullptr);
  proxy_->PostAbRequest("fun_bingo");
  jt::Set("ab.fun_bingo", R"({"card_max_num":8})");
  EXPECT_EQ(proxy_->GetAbContent("fun_bingo"), R"({"card_max_num":8})");
  EXPECT_EQ(proxy_->GetAbContent("audit_mode"), "");
  jt::Set("ntp", "4102444800123");  // past 2^31 seconds: a real long
  EXPECT_EQ(proxy_->GetCurrentNtpTime(), 4102444800123LL);
  EXPECT_TRUE(proxy_->HadInitNtpTime());
  EXPECT_FALSE(proxy_->IsAbTest());
  // Empty texts and null pairs add nothing, so Java gets an empty string rather than keys without
  // values.
  proxy_->Statics512("s_index", "", "", nullptr);
  // The two texts come first as eb_key1 and eb_key2, then the pairs in the order given, k before
  // a: "eb_key1,3#eb_key2,4#k,v#a,b#".
  proxy_->Statics512("package_s", "3", "4", &expands);
  proxy_->Statics513("rate_show", "x", "", nullptr);
  proxy_->Jump2PrivacyCenter();
  proxy_->Jump2TermsUseCenter();
  proxy_->Jump2Email();
  proxy_->Jump2EmailForReal();
  EXPECT_EQ(proxy_->GetEmail(), "support@example.com");
  proxy_->Jump2GpMark();
  proxy_->Jump2FbPage();
  EXPECT_TRUE(proxy_->IsLoadingReady());
  EXPECT_EQ(proxy_->GetNotchScreen(), 42);
  EXPECT_EQ(proxy_->GetAdTimes(), 2);
  EXPECT_TRUE(proxy_->IsUpdateUser());
  EXPECT_TRUE(proxy_->IsNetworkOk());
  proxy_->StartShareScene();
  proxy_->CheckShare();
  proxy_->EnterShare(1);
  proxy_->SetShareAppSwitch(false);
  // Null actions again: Java must still receive a real callback object for both setters.
  proxy_->SetAppCallbak(nullptr);
  proxy_->SetShareListener(nullptr);
  proxy_->AddAbListener("fun_bingo", [](bool) {});

  // The whole log is compared at once, so an extra, missing or reordered call fails as well as a
  // wrong argument. OnGameEnter has no line here. The type before each value shows which Java type
  // the argument arrived as.
  EXPECT_EQ(jt::TakeCalls(),
            "OnGameInit()\n"
            "NeedLog()\n"
            "LoadAd(int 1002)\n"
            "ShowOpenAd(int 1003, String ext_key1,fl_open#, ISdkAdCallback set)\n"
            "ShowAd(int 1003, String ext_key1,fl_open#, ISdkAdCallback set)\n"
            "Load2ShowAd(int 1002, String , ISdkAdCallback set)\n"
            "LoadRewardAd(int 1001)\n"
            "Load2ShowRewardAd(int 1011, String ext_key1,ji_card#, ISdkAdCallback set)\n"
            "ShowRewardAd(int 1001, String ext_key1,ji_card#, ISdkAdCallback set)\n"
            "HadCache(int 1001)\n"
            "HadCache(int 1002)\n"
            "AdPageShow(int 1001, String ext_key1,ji_card#)\n"
            "AdPageClick(int 1001, String )\n"
            "PostAbRequest(String fun_bingo)\n"
            "GetAbContent(String fun_bingo)\n"
            "GetAbContent(String audit_mode)\n"
            "GetCurrentNtpTime()\n"
            "HadInitNtpTime()\n"
            "IsAbTest()\n"
            "Statics512(String s_index, String )\n"
            "Statics512(String package_s, String eb_key1,3#eb_key2,4#k,v#a,b#)\n"
            "Statics513(String rate_show, String eb_key1,x#)\n"
            "Jump2PrivacyCenter()\n"
            "Jump2TermsUseCenter()\n"
            "Jump2Email()\n"
            "Jump2EmailForReal()\n"
            "GetEmail()\n"
            "Jump2GpMark()\n"
            "Jump2FbPage()\n"
            "IsLoadingReady()\n"
            "GetNotchScreen()\n"
            "GetAdTimes()\n"
            "IsUpdateUser()\n"
            "IsNetworkOk()\n"
            "StartShareScene()\n"
            "CheckShare()\n"
            "EnterShare(int 1)\n"
            "SetShareAppSwitch(boolean false)\n"
            "SetAppCallbak(ISdkCallback set)\n"
            "SetShareListener(ISdkFissionCallback set)\n"
            "AddAbListener(String fun_bingo, ISdkAbCallback set)");
}

TEST_F(SdkAndroidProxyTest, BooleanAnswersFollowTheJavaSide) {
  jt::Set("shown", "false");
  jt::Set("log", "false");
  jt::Set("network", "false");
  jt::Set("updateUser", "false");
  jt::Set("ad.mode", "none");
  // The answer comes from the double's "shown" setting, so a proxy that returned a fixed true
  // would fail here.
  EXPECT_FALSE(proxy_->Load2ShowAd(1002, nullptr, nullptr));
  EXPECT_FALSE(proxy_->GetLogSwitch());
  EXPECT_FALSE(proxy_->IsNetworkOk());
  EXPECT_FALSE(proxy_->IsUpdateUser());
}

TEST_F(SdkAndroidProxyTest, RewardedVideoGrantsOnTheMainThreadAtTheNextFrame) {
  // The facade gets a proxy from this factory, separate from the fixture's proxy_. Both talk to
  // the same Java double, so settings made through jt::Set apply to either.
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  std::thread::id ranOn;
  int grants = 0;
  SdkMgr::Instance().Load2ShowRewardAd(1001, nullptr, [&] {
    ++grants;
    ranOn = std::this_thread::get_id();
  });
  // Joins without stepping, unlike Deliver, so the reward can be seen waiting in the queue before
  // any frame has run it.
  jt::JoinThreads();
  EXPECT_EQ(grants, 0);  // Java only queued it
  // Java reports both the reward and the close, as the debug lines below show, yet one action is
  // queued: the close adds none of its own.
  EXPECT_EQ(Pending(), 1u);
  clock.Step();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  auto lines = TakeDebugLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SdkManager_Game--OnRewarded,1001"), lines.end());
  // Matched by prefix because the text after "thread:" depends on the run.
  bool closedLine = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("SdkManager_Game--OnAdClosed,1001--thread:", 0) == 0;
  });
  EXPECT_TRUE(closedLine);
}

TEST_F(SdkAndroidProxyTest, RewardedVideoClosedWithoutRewardGrantsNothing) {
  jt::Set("ad.mode", "cancel");
  int grants = 0;
  proxy_->Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  jt::JoinThreads();
  // The empty queue shows that the close itself queued nothing; the frames after it confirm that
  // nothing turns up later.
  EXPECT_EQ(Pending(), 0u);
  clock.StepFrames(3);
  EXPECT_EQ(grants, 0);
}

TEST_F(SdkAndroidProxyTest, RewardedTwiceGrantsOnceAndFailureGrantsNothing) {
  jt::Set("ad.mode", "twice");
  int grants = 0;
  proxy_->Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  Deliver();
  // Two more frames give a second grant time to show up if the repeated reward had queued one.
  clock.StepFrames(2);
  EXPECT_EQ(grants, 1);
  jt::Set("ad.mode", "fail");
  proxy_->Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  Deliver();
  // The counter carries over from the first ad, so 1 means that the failed ad added nothing.
  EXPECT_EQ(grants, 1);
}

TEST_F(SdkAndroidProxyTest, LateRewardArrivesAfterFramesHaveRun) {
  jt::Set("ad.mode", "grant");
  jt::Set("ad.delayMs", "150");
  int grants = 0;
  proxy_->Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  // These frames run on virtual time and are over well before the 150 ms delay, so the reward has
  // not been reported yet. Deliver then waits out the rest by joining the Java thread.
  for (int i = 0; i < 5; ++i) clock.Step();
  EXPECT_EQ(grants, 0);
  Deliver();
  EXPECT_EQ(grants, 1);
}

TEST_F(SdkAndroidProxyTest, FullScreenCloseQueuesNothingAndOtherWorkStillRuns) {
  int other = 0;
  // With no action given, the close has nothing to run. The one entry counted below is the lambda
  // queued by hand, which must not be lost or held up by the ad.
  EXPECT_TRUE(proxy_->Load2ShowAd(1002, nullptr, nullptr));
  Tavel::Loom::QueueOnMainThread([&] { ++other; });
  jt::JoinThreads();
  EXPECT_EQ(Pending(), 1u);  // only the other work
  clock.Step();
  EXPECT_EQ(other, 1);
}

TEST_F(SdkAndroidProxyTest, NotRewardedCallbackWithActionRunsOnClose) {
  int closed = 0;
  // For an ad without a reward the action runs on close, whereas a rewarded ad closed without its
  // reward drops the action.
  EXPECT_TRUE(proxy_->ShowAd(1003, nullptr, [&] { ++closed; }));
  Deliver();
  EXPECT_EQ(closed, 1);
}

TEST_F(SdkAndroidProxyTest, AbDeliveriesBeforeTheNextFrameUseTheLaterFlag) {
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  std::vector<bool> seen;
  // The double reports the group twice, from the cache then fresh.
  SdkMgr::Instance().AddAbListener("fun_bingo", [&](bool isCache) { seen.push_back(isCache); });
  Deliver();
  // The reports carry true and then false, and both are in before the frame. The flag is read when
  // the queued action runs, not when it is queued, so both runs see false instead of true, false.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(SdkAndroidProxyTest, AbSuccessForAnotherGroupQueuesNothing) {
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  jt::Set("ab.mode", "other");
  int runs = 0;
  // The listener waits for fun_eid while the double reports success for a different group, so the
  // callback has to compare group names before it queues anything.
  SdkMgr::Instance().AddAbListener("fun_eid", [&](bool) { ++runs; });
  jt::JoinThreads();
  EXPECT_EQ(Pending(), 0u);
  clock.Step();
  EXPECT_EQ(runs, 0);
}

TEST_F(SdkAndroidProxyTest, AbSuccessForAnotherGroupStillUpdatesTheFlag) {
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  // The group's own report (fresh), then another group's (from the cache)
  // before the next frame: the delivery reads the flag the later one left.
  jt::Set("ab.mode", "ownThenOther");
  std::vector<bool> seen;
  SdkMgr::Instance().AddAbListener("fun_bingo", [&](bool isCache) { seen.push_back(isCache); });
  Deliver();
  // One entry, because the other group's report queues nothing. It is true, because that report
  // still overwrote the false left by the group's own.
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(SdkAndroidProxyTest, ShowRewardAdGrantsOnlyForTheReward) {
  int grants = 0;
  jt::Set("ad.mode", "cancel");
  // The returned true tells only that the ad was shown. It is the same for the cancelled ad and
  // the rewarded one, so the grant has to wait for the callback.
  EXPECT_TRUE(proxy_->ShowRewardAd(1001, nullptr, [&] { ++grants; }));
  Deliver();
  EXPECT_EQ(grants, 0) << "closed without a reward";
  jt::Set("ad.mode", "grant");
  EXPECT_TRUE(proxy_->ShowRewardAd(1001, nullptr, [&] { ++grants; }));
  Deliver();
  EXPECT_EQ(grants, 1);
}

TEST_F(SdkAndroidProxyTest, AJavaNullStringReadsAsEmpty) {
  // Makes the double answer null for an unset key, where it otherwise answers an empty string.
  jt::Set("ab.nullWhenMissing", "true");
  EXPECT_EQ(proxy_->GetAbContent("nothing_there"), "");
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  // Content that reads as empty holds no lucky_gift_open value, so the caller's default of -1
  // comes back.
  EXPECT_EQ(SdkMgr::Instance().GetAB<int>("real_reward", "lucky_gift_open", -1), -1);
  // A null string is a valid answer, not a failed call, so it must not add to the failure count.
  EXPECT_EQ(proxy_->FailureCount("GetAbContent"), 0u);
}

TEST_F(SdkAndroidProxyTest, TheInstanceIsFoundByNameWhateverItsDeclaredType) {
  struct Case {
    const char* mainClass;
    bool found;
  };
  // The last three classes have the wrong kind of sInstance or none at all. The lookup has to go
  // by field name and accept any object type, because the declared type differs between the
  // classes that are found.
  const Case cases[] = {
      {"com.sdk.SdkCenter", true},                  // declared as its own class
      {"com.sdk.test.ObjectInstanceCenter", true},  // as Object
      {"com.sdk.test.SubInstanceCenter", true},     // private, in the superclass, as that class
      {"com.sdk.test.PrimitiveInstanceCenter", false},
      {"com.sdk.test.InstanceFieldCenter", false},
      {"com.sdk.test.NoInstanceCenter", false},
  };
  for (const Case& c : cases) {
    auto sdk = SdkAndroidProxy::create(c.mainClass);
    // create() reports a failed lookup by returning null, so the loop can go on to the next class.
    EXPECT_EQ(sdk != nullptr, c.found) << c.mainClass;
    // The object found is the SDK: its methods answer.
    if (sdk) {
      EXPECT_TRUE(sdk->GetLogSwitch()) << c.mainClass;
    }
  }
  auto lines = TakeLines();
  bool primitiveLogged = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("PrimitiveInstanceCenter.sInstance") != std::string::npos &&
           l.find("not a static field holding an object") != std::string::npos;
  });
  EXPECT_TRUE(primitiveLogged);
}

TEST_F(SdkAndroidProxyTest, ASdkFailingEveryFrameLogsAFewLines) {
  jt::Set("throw", "IsLoadingReady");
  // Drops what was logged so far, so that the count below covers this loop alone.
  TakeLines();
  // The first launch's loading screen asks once a frame for 15 s.
  for (int i = 0; i < 900; ++i) EXPECT_FALSE(proxy_->IsLoadingReady());
  // Every failure is counted even though few are written; the count is what spaces the log lines.
  EXPECT_EQ(proxy_->FailureCount("IsLoadingReady"), 900u);
  std::vector<std::string> about;
  for (const auto& l : TakeLines())
    if (l.find("IsLoadingReady") != std::string::npos) about.push_back(l);
  // The first failure whole, then one line a hundred.
  ASSERT_EQ(about.size(), 10u) << ::testing::PrintToString(about);
  // Of 900 failures, number 1 is written with its exception, then numbers 100, 200 and so on up to
  // 900. That makes 1 + 9 = 10 lines, with failure 100 at index 1 and failure 900 at index 9.
  EXPECT_NE(about[0].find("IllegalStateException: double: IsLoadingReady failed"), std::string::npos) << about[0];
  EXPECT_NE(about[1].find("failed 100 times"), std::string::npos) << about[1];
  EXPECT_NE(about[9].find("failed 900 times"), std::string::npos) << about[9];
  // Another operation's first failure is still written whole.
  jt::Set("throw", "IsNetworkOk");
  // Failures are counted for each operation separately. With one shared count this would be
  // failure 901 and go unwritten.
  EXPECT_FALSE(proxy_->IsNetworkOk());
  auto lines = TakeLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("IsNetworkOk") != std::string::npos; }),
            1);
}

TEST_F(SdkAndroidProxyTest, SharingReportsReachTheReceiverWithTheirValues) {
  std::vector<std::string> got;
  // Takes the two kinds of sharing report, the reward and the switch, and writes both into one
  // list so that their order can be checked too.
  test::SetShareReceiver(
      {[&](int type, double value) { got.push_back("reward " + std::to_string(type) + " " + std::to_string(value)); },
       [&](bool fission, bool cross, int type, double target) {
         got.push_back("switch " + std::to_string(fission) + std::to_string(cross) + " " +
                       std::to_string(type) + " " + std::to_string(target));
       }});
  // Registering makes the double send its switch report, and EnterShare makes it send the reward.
  // Delivering after each call fixes the order of the two entries.
  proxy_->SetShareListener(nullptr);
  Deliver();
  proxy_->EnterShare(1);
  Deliver();
  // std::to_string prints a bool as 1 or 0 and a double with six decimals. So "10" is fission true
  // and cross false, and 7.36 reads as 7.360000.
  EXPECT_EQ(got, (std::vector<std::string>{"switch 10 1 60.000000", "reward 1 7.360000"}));
}

TEST_F(SdkAndroidProxyTest, AppStartCallbackQueuesItsAction) {
  int starts = 0;
  proxy_->SetAppCallbak([&] { ++starts; });
  jt::JoinThreads();
  // The Java thread has finished by now, so a count of 0 shows that the action was queued and not
  // run on that thread.
  EXPECT_EQ(starts, 0);
  clock.Step();
  EXPECT_EQ(starts, 1);
}

TEST_F(SdkAndroidProxyTest, CallbacksAnswerIdentityCallsThemselves) {
  jt::Set("ad.mode", "none");
  proxy_->Load2ShowRewardAd(1001, nullptr, [] {});
  std::string identity =
      javabridge::CallStaticString("com.sdk.SdkCenter", "identityOfLastAdCallback").value_or("");
  // rfind with position 0 is a prefix test. The text after "native" is left open.
  EXPECT_EQ(identity.rfind("com.sdk.interf.ISdkAdCallback@native", 0), 0u) << identity;
  EXPECT_NE(identity.find("|true|true|false|false"), std::string::npos) << identity;
  // The double keeps its A/B listeners in a set: the same callback twice is one.
  proxy_->AddAbListener("fun_bingo", nullptr);
  proxy_->AddAbListener("fun_eid", nullptr);
  // Two callbacks made with null actions must still count as different objects. If equality went
  // by the action, the set would hold one.
  EXPECT_EQ(javabridge::CallStaticInt("com.sdk.SdkCenter", "abListenerCount"), std::optional<int32_t>(2));
}

TEST_F(SdkAndroidProxyTest, CallbacksJavaDropsAreReleased) {
  // Handlers that are already live belong to the baseline, so the test compares with this number
  // and not with zero.
  size_t before = javabridge::LiveHandlers();
  jt::Set("ad.mode", "none");
  for (int i = 0; i < 50; ++i) proxy_->Load2ShowRewardAd(1001, nullptr, [] {});
  // Java may collect older callbacks at any time once it lets go of them, so one extra handler is
  // all that can be counted on here.
  EXPECT_GE(javabridge::LiveHandlers(), before + 1);
  ASSERT_TRUE(javabridge::CallStaticVoid("com.sdk.SdkCenter", "forgetCallbacks"));
  // A handler goes away only when Java collects its callback object, and System.gc() is a request
  // with no set time. The loop therefore asks again every 10 ms, up to 200 times or about 2 s, and
  // stops once the count is back at the baseline.
  for (int i = 0; i < 200 && javabridge::LiveHandlers() > before; ++i) {
    javabridge::CallStaticVoid("java.lang.System", "gc");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LE(javabridge::LiveHandlers(), before);
  clock.Step();  // the released actions go on the main thread
}

TEST_F(SdkAndroidProxyTest, JavaExceptionAnswersTheDefaultAndIsLogged) {
  struct Case {
    const char* method;
    std::function<void()> check;
  };
  // The defaults differ from what the double answers normally, such as false for a network that is
  // up or 0 for 2 ad times, so a call that went through by mistake would show.
  const Case cases[] = {
      {"IsNetworkOk", [&] { EXPECT_FALSE(proxy_->IsNetworkOk()); }},
      {"GetAbContent", [&] { EXPECT_EQ(proxy_->GetAbContent("fun_bingo"), ""); }},
      {"GetAdTimes", [&] { EXPECT_EQ(proxy_->GetAdTimes(), 0); }},
      {"GetCurrentNtpTime",
       [&] {
         // The default time is the device clock, which moves during the test. The answer is held
         // between one reading before the call and one after it.
         int64_t before = engine::WallClock::NowUtcMs();
         int64_t t = proxy_->GetCurrentNtpTime();
         EXPECT_GE(t, before);
         EXPECT_LE(t, engine::WallClock::NowUtcMs());
       }},
      {"Load2ShowAd", [&] { EXPECT_FALSE(proxy_->Load2ShowAd(1002, nullptr, nullptr)); }},
      {"Statics512", [&] { proxy_->Statics512("s_index", "", "", nullptr); }},
  };
  // Gives the group real content, so that the empty answer can come only from the exception.
  jt::Set("ab.fun_bingo", "{}");
  for (const auto& c : cases) {
    jt::Set("throw", c.method);
    TakeLines();
    c.check();
    auto lines = TakeLines();
    // The method called and the exception's message must be on the same line, so that one log line
    // is enough to trace the failure.
    bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(std::string("calling com.sdk.SdkCenter.") + c.method) != std::string::npos &&
             l.find("IllegalStateException: double: " + std::string(c.method) + " failed") != std::string::npos;
    });
    EXPECT_TRUE(logged) << c.method;
    // The exception was cleared: the next call works.
    jt::Set("throw", "none");
    EXPECT_TRUE(proxy_->IsLoadingReady()) << c.method;
  }
}

TEST_F(SdkAndroidProxyTest, MissingClassFieldOrMethod) {
  EXPECT_EQ(SdkAndroidProxy::create("com.sdk.Missing"), nullptr);
  EXPECT_EQ(SdkAndroidProxy::create("com.sdk.test.NoInstanceCenter"), nullptr);
  // The class and its field are still there but the field now holds null, a different case from
  // the two above. proxy_ was created earlier, so only new lookups are affected.
  ASSERT_TRUE(javabridge::CallStaticVoid("com.sdk.SdkCenter", "clearInstance"));
  EXPECT_EQ(SdkAndroidProxy::create(), nullptr);  // sInstance is null

  // An older SDK: every missing method answers its default.
  auto partial = SdkAndroidProxy::create("com.sdk.test.PartialCenter");
  ASSERT_NE(partial, nullptr);
  EXPECT_TRUE(partial->GetLogSwitch());
  // JNI finds a method by name and signature together, so LoadAd taking a long does not match the
  // int version asked for.
  partial->LoadAd(1002);  // LoadAd(long) there: not ours
  EXPECT_FALSE(partial->IsNetworkOk());
  EXPECT_EQ(partial->GetEmail(), "");
  int64_t t = partial->GetCurrentNtpTime();
  // With no Java method to ask, the time comes from the device clock. The 5000 ms margin allows
  // for a slow run.
  EXPECT_NEAR(static_cast<double>(t), static_cast<double>(engine::WallClock::NowUtcMs()), 5000.0);
  int grants = 0;
  partial->Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  clock.Step();
  // A missing reward method must drop the action: without an ad there is no grant.
  EXPECT_EQ(grants, 0);
  auto lines = TakeLines();
  bool noMethod = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    // A failed JNI method lookup raises NoSuchMethodError, which has to reach the log with the
    // method's name.
    return l.find("NoSuchMethodError") != std::string::npos && l.find("LoadAd") != std::string::npos;
  });
  EXPECT_TRUE(noMethod);
}

TEST_F(SdkAndroidProxyTest, MissingBridgeGivesTheFacadeTheProxyThatGrantsNothing) {
  ASSERT_TRUE(javabridge::CallStaticVoid("com.sdk.SdkCenter", "clearInstance"));
  SdkAndroidProxy::Register(true);
  SdkMgr::Instance().OnGameInit();
  auto* impl = SdkMgr::Instance().Implementation();
  ASSERT_NE(impl, nullptr);
  EXPECT_NE(dynamic_cast<proxy::SdkUnavailableProxy*>(impl), nullptr);
  int grants = 0;
  SdkMgr::Instance().Load2ShowRewardAd(1001, nullptr, [&] { ++grants; });
  clock.Step();
  EXPECT_EQ(grants, 0);
}

TEST_F(SdkAndroidProxyTest, StringsCrossAsUtf16BothWays) {
  // Outside the BMP, NUL and accents from C++ reach Java intact.
  const std::string event = std::string("s_\xC3\xA9\xF0\x9F\x98\x80_", 9) + std::string(1, '\0') + "x";
  proxy_->Statics512(event, "", "", nullptr);
  std::string last = javabridge::CallStaticString("com.sdk.SdkCenter", "lastCall").value_or("");
  // The event is 11 bytes: 9 from the literal, then a NUL and an x. A bridge that treated it as a
  // C string would stop at the NUL and lose the end.
  EXPECT_EQ(last, "Statics512(String " + event + ", String )");

  // Unpaired surrogates from Java become U+FFFD; a valid pair stays.
  auto content = javabridge::InvokeStatic("com.sdk.test.Strings", "broken", javabridge::Result::String);
  ASSERT_TRUE(content.has_value());
  // The literals are split after \xBD because a following b or c is a hex digit and would be read
  // as part of the escape.
  EXPECT_EQ(std::get<std::string>(*content), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xF0\x9F\x98\x80");

  // Huge content: 4 million UTF-16 units of mixed text.
  ASSERT_TRUE(javabridge::CallStaticVoid("com.sdk.test.Strings", "setHuge", {std::string("huge"), 1000000}));
  std::string huge = proxy_->GetAbContent("huge");
  // One repeat is 1 + 2 + 4 + 3 = 10 bytes, which gives 10,000,000 in all. The last 3 are the
  // replacement for an unpaired surrogate.
  EXPECT_EQ(huge.size(), 1000000u * (1 + 2 + 4 + 3));  // "a" + "é" + "😀" (4 bytes) + U+FFFD
  EXPECT_EQ(huge.substr(0, 10), "a\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD");
}

TEST_F(SdkAndroidProxyTest, ManyCallbacksFromSeveralJavaThreadsWhileFramesRun) {
  SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
  SdkMgr::Instance().OnGameInit();
  constexpr int kThreads = 8, kEach = 400;
  // next[t] is the sequence number expected from Java thread t. Order is required within a thread,
  // not between threads.
  std::vector<int> next(kThreads, 0);
  int outOfOrder = 0, wrongThread = 0, total = 0, abRuns = 0;
  const auto main = std::this_thread::get_id();
  test::SetShareReceiver(
      {[&](int thread, double seq) {
         // The counters are plain ints because the receiver should run only on the main thread;
         // this check is what proves it.
         if (std::this_thread::get_id() != main) ++wrongThread;
         if (thread >= 0 && thread < kThreads) {
           if (static_cast<int>(seq) != next[thread]) ++outOfOrder;
           // Picks up again from the number received, so a single gap counts once and does not
           // mark every later report as out of order.
           next[thread] = static_cast<int>(seq) + 1;
         }
         ++total;
       },
       {}});
  // Keeps registration itself from reporting, so that abRuns counts just the runs caused by the
  // storm.
  jt::Set("ab.mode", "none");
  SdkMgr::Instance().AddAbListener("fun_bingo", [&](bool) {
    if (std::this_thread::get_id() != main) ++wrongThread;
    ++abRuns;
  });
  SdkMgr::Instance().SetShareListener(nullptr);
  Deliver();
  ASSERT_TRUE(javabridge::CallStaticVoid("com.sdk.SdkCenter", "storm", {kThreads, kEach}));
  // Frames run while Java's threads report.
  for (int i = 0; i < 2000 && total < kThreads * kEach; ++i) {
    clock.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // The loop watches sharing reports alone, so A/B actions can still be queued when it ends. This
  // joins the threads and runs what is left.
  Deliver();
  EXPECT_EQ(total, kThreads * kEach);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(wrongThread, 0);
  // One A/B run is expected for every ten sharing reports: 8 * (400 / 10) = 320.
  EXPECT_EQ(abRuns, kThreads * (kEach / 10));
}

}  // namespace
}  // namespace Sdk
