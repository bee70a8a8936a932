/*
 * Checks what the default proxy answers where no phone SDK is present: A/B content, fixed ad and
 * status answers, the clock and share reports. A/B content given by argument, by call or by file
 * is static state of the class, so any proxy object made later sees it. Share reports are not
 * delivered inside the call that causes them; they wait for the next Engine::Step and run on the
 * thread that makes that step.
 */
#include "sdk/proxy/sdk_default_proxy.h"

#include <fstream>
#include <thread>
#include <vector>
#include <string>

#include "framework/loom.h"
#include "platform/engine/engine.h"
#include "platform/engine/wall_clock.h"
#include "sdk/ab_reader.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/sdk_mgr.h"
#include "sdk_test_support.h"

namespace Sdk {
namespace {

using proxy::SdkDefaultProxy;
using test::SdkTest;

class SdkDefaultProxyTest : public SdkTest {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = dir_ / name;
    // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of this
    // statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // A new proxy per read is enough, because the given content belongs to the class and not to the
  // object.
  std::string Content(const std::string& group) { return SdkDefaultProxy().GetAbContent(group); }
};

TEST_F(SdkDefaultProxyTest, WithoutGivenContentOnlyRealRewardHasContent) {
  EXPECT_EQ(Content("real_reward"), SdkDefaultProxy::REAL_REWARD_CONTENT);
  for (const char* group : {"fun_bingo", "fun_eid", "audit_mode", "fun_rate_switch", ""}) {
    EXPECT_EQ(Content(group), "") << group;
  }
}

TEST_F(SdkDefaultProxyTest, GivenContentReplacesTheAnswerOfItsGroup) {
  EXPECT_TRUE(SdkDefaultProxy::SetAbArgument(R"(fun_bingo={"card_max_num":9})"));
  EXPECT_TRUE(SdkDefaultProxy::SetAbArgument("real_reward="));
  // The split is at the first '=', so the rest, "a=b", stays whole as content.
  EXPECT_TRUE(SdkDefaultProxy::SetAbArgument("audit_mode=a=b"));
  EXPECT_EQ(Content("fun_bingo"), R"({"card_max_num":9})");
  EXPECT_EQ(Content("real_reward"), "");  // given as empty: no content
  EXPECT_EQ(Content("audit_mode"), "a=b");
  // An argument without '=' and an empty group name are refused and answer false.
  EXPECT_FALSE(SdkDefaultProxy::SetAbArgument("no_equals"));
  EXPECT_FALSE(SdkDefaultProxy::SetAbArgument("={}"));
  EXPECT_FALSE(SdkDefaultProxy::SetAbContent("", "{}"));
  // Clearing drops the given contents, and the built-in answer of real_reward shows through again.
  SdkDefaultProxy::ClearAbContent();
  EXPECT_EQ(Content("fun_bingo"), "");
  EXPECT_EQ(Content("real_reward"), SdkDefaultProxy::REAL_REWARD_CONTENT);
}

TEST_F(SdkDefaultProxyTest, AbFileOfGroupToContent) {
  // The four values cover the conversions: an object is turned back into JSON text, a text is
  // taken as it is without its quotes, null means no content, and the number 1 becomes "1".
  auto path = Write("ab.json", R"({
    "fun_bingo": {"card_max_num": 9, "slot_intervals": 2},
    "audit_mode": "{\"audit_mode_switch\":0}",
    "fun_eid": null,
    "fun_rate_switch": 1
  })");
  ASSERT_TRUE(SdkDefaultProxy::LoadAbFile(path));
  AbReader bingo(Content("fun_bingo"), "fun_bingo");
  EXPECT_EQ(bingo.Get<int>("card_max_num", 6), 9);
  EXPECT_EQ(bingo.Get<int>("slot_intervals", 0), 2);
  EXPECT_EQ(Content("audit_mode"), R"({"audit_mode_switch":0})");
  EXPECT_EQ(Content("fun_eid"), "");
  EXPECT_EQ(Content("fun_rate_switch"), "1");
  // A group the file does not name keeps its built-in answer.
  EXPECT_EQ(Content("real_reward"), SdkDefaultProxy::REAL_REWARD_CONTENT);
}

TEST_F(SdkDefaultProxyTest, BadAbFileChangesNothing) {
  // Planted first so that a half-applied file would show. The row with the empty group name also
  // holds a good fun_bingo entry, and that must not be applied either.
  SdkDefaultProxy::SetAbContent("fun_bingo", "kept");
  const std::pair<const char*, std::string> files[] = {
      {"not json", "{\"fun_bingo\": "},
      {"an array", R"([{"fun_bingo":{}}])"},
      {"a text", R"("fun_bingo")"},
      {"empty file", ""},
      {"empty group name", R"({"":{}, "fun_bingo":{}})"},
      {"too deep", std::string(100, '[') + std::string(100, ']')},
  };
  for (const auto& [what, text] : files) {
    // Empties the log, so a line naming bad.json can only come from this load.
    TakeLines();
    EXPECT_FALSE(SdkDefaultProxy::LoadAbFile(Write("bad.json", text))) << what;
    EXPECT_EQ(Content("fun_bingo"), "kept") << what;
    bool logged = false;
    for (const auto& line : TakeLines()) logged |= line.find("bad.json") != std::string::npos;
    EXPECT_TRUE(logged) << what;
  }
  EXPECT_FALSE(SdkDefaultProxy::LoadAbFile(dir_ / "missing.json"));
  EXPECT_FALSE(SdkDefaultProxy::LoadAbFile(dir_));  // a folder
  EXPECT_EQ(Content("fun_bingo"), "kept");
}

// The shipped desktop content turns audit mode off and the cash-out
// switches on, as a player's phone gets them, and gives nothing else.
TEST_F(SdkDefaultProxyTest, ShippedDesktopContent) {
  ASSERT_TRUE(SdkDefaultProxy::LoadAbFile(std::filesystem::path(BINGO_SOURCE_DIR) / "assets" /
                                          "ab" / "desktop.json"));
  AbReader audit(Content("audit_mode"), "audit_mode");
  ASSERT_TRUE(audit.IsObject());
  EXPECT_EQ(audit.GetInt("audit_mode_switch"), 0);
  EXPECT_EQ(audit.MemberNames().size(), 1u);
  AbReader funBingo(Content("fun_bingo"), "fun_bingo");
  ASSERT_TRUE(funBingo.IsObject());
  // The full list is compared, so a switch added to the shipped file fails here until it is listed
  // too.
  EXPECT_EQ(funBingo.MemberNames(),
            (std::vector<std::string>{"big_phone_switch", "cash_coupon_switch", "small_withdraw_queuing_switch"}));
  EXPECT_EQ(funBingo.GetInt("cash_coupon_switch"), 1);
  EXPECT_EQ(funBingo.GetInt("small_withdraw_queuing_switch"), 1);
  EXPECT_EQ(funBingo.GetInt("big_phone_switch"), 1);
  for (const char* group : {"fun_eid", "fun_rate_switch"}) {
    EXPECT_EQ(Content(group), "") << group;
  }
  EXPECT_EQ(Content("real_reward"), SdkDefaultProxy::REAL_REWARD_CONTENT);
}

TEST_F(SdkDefaultProxyTest, FixedAnswers) {
  SdkDefaultProxy proxy;
  int runs = 0;
  Action run = [&] { ++runs; };
  // The three plain ad calls answer false and still run their callback; with the two reward calls
  // that makes 5 runs.
  EXPECT_FALSE(proxy.ShowOpenAd(1003, nullptr, run));
  EXPECT_FALSE(proxy.ShowAd(1003, nullptr, run));
  EXPECT_FALSE(proxy.Load2ShowAd(1002, nullptr, run));
  proxy.Load2ShowRewardAd(1001, nullptr, run);
  EXPECT_TRUE(proxy.ShowRewardAd(1001, nullptr, run));
  EXPECT_EQ(runs, 5);
  // No callback given: nothing to run, same answers.
  EXPECT_FALSE(proxy.Load2ShowAd(1002, nullptr, nullptr));
  proxy.Load2ShowRewardAd(1001, nullptr, nullptr);
  EXPECT_TRUE(proxy.HadCache(1001));
  EXPECT_TRUE(proxy.IsLoadingReady());
  EXPECT_TRUE(proxy.GetLogSwitch());
  EXPECT_TRUE(proxy.HadInitNtpTime());
  EXPECT_TRUE(proxy.IsAbTest());
  EXPECT_TRUE(proxy.IsNetworkOk());
  EXPECT_FALSE(proxy.IsUpdateUser());
  EXPECT_EQ(proxy.GetNotchScreen(), 0);
  EXPECT_EQ(proxy.GetAdTimes(), 0);
  EXPECT_EQ(proxy.GetBuglyId(), "");
  // The time listener is run without waiting for a frame, which takes the count from 5 to 6; the
  // other three callbacks stay unrun.
  proxy.AddNtpListener(run);
  proxy.AddAdListener(1001, run);
  proxy.AddAbListener(run);
  proxy.SetAppCallbak(run);
  EXPECT_EQ(runs, 6);  // only the time listener runs
}

TEST_F(SdkDefaultProxyTest, ClockIsTheDeviceClockInUtcMs) {
  // 86'400'000 ms is one day, so this is 30 years of 365 days plus 7 ms. The step of 0.25 s adds
  // 250 ms, giving the 257 below.
  engine::WallClock::SetVirtual(86'400'000LL * 365 * 30 + 7);
  SdkDefaultProxy proxy;
  EXPECT_EQ(proxy.GetCurrentNtpTime(), 86'400'000LL * 365 * 30 + 7);
  engine::Engine::Step(0.25);
  EXPECT_EQ(proxy.GetCurrentNtpTime(), 86'400'000LL * 365 * 30 + 257);
  engine::WallClock::UseReal();
}

TEST_F(SdkDefaultProxyTest, ShareReportsWithoutReceiverOnlyLog) {
  Tavel::Loom::Current();
  // Debug lines are written only once OnGameInit has read the log switch, and the test counts such
  // lines.
  SdkMgr::Instance().OnGameInit();
  SdkDefaultProxy proxy;
  proxy.SetShareListener(nullptr);
  proxy.EnterShare(1);
  TakeLines();
  engine::Engine::Step(1.0 / 60);
  auto lines = TakeDebugLines();
  // Two reports of two lines each, the report and then the missing receiver. They keep call order:
  // SetShareListener brings the switch state, EnterShare the reward.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "SdkManager_Game--OnShareSwitchStateChange: no share receiver yet");
  EXPECT_EQ(lines[3], "SdkManager_Game--ShowShareReward: no share receiver yet");
}

TEST_F(SdkDefaultProxyTest, ShareReportFromAnotherThreadArrivesOnTheMainThread) {
  Tavel::Loom::Current();
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> seen;
  test::SetShareReceiver(
      {[&](int, double) { seen.push_back(std::this_thread::get_id()); }, nullptr});
  auto callback = imp::SdkFissionAndroidCallbackImp::Create(nullptr, "");
  // After join the report has certainly been made, so the empty `seen` shows that it was only
  // queued. The vector needs no lock, as the receiver runs in the step below on the main thread.
  std::thread([&] { callback->ShowShareReward(2, 0.5); }).join();
  EXPECT_TRUE(seen.empty());
  engine::Engine::Step(1.0 / 60);
  EXPECT_EQ(seen, std::vector<std::thread::id>{mainThread});
}

}  // namespace
}  // namespace Sdk
