// The SDK of a phone whose real SDK cannot be reached: nothing granted,
// every answer "nothing" except the clock, one log line.
#include "sdk/proxy/sdk_unavailable_proxy.h"

#include <string>
#include <vector>

#include "framework/loom.h"
#include "platform/engine/engine.h"
#include "platform/engine/wall_clock.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/sdk_statics_bean.h"
#include "sdk_test_support.h"

namespace Sdk {
namespace {

using proxy::SdkUnavailableProxy;
using test::SdkTest;

// Counting goes through TakeLines, which empties the capture, so each count covers only the lines
// since the last reading.
class SdkUnavailableProxyTest : public SdkTest {
 protected:
  // The engine-log lines that tell the SDK is unavailable.
  int UnavailableLines() {
    int n = 0;
    for (const auto& line : TakeLines()) n += line.rfind("SDK unavailable (", 0) == 0;
    return n;
  }
};

// Every callback handed to the proxy raises the same counter, so one comparison with 0 covers them
// all, whichever operation might have run one. A null bean is passed once as well, to show that
// the call accepts it.
TEST_F(SdkUnavailableProxyTest, EveryOperationAnswersNothingAndRunsNoCallback) {
  SdkUnavailableProxy proxy("testing");
  int runs = 0;
  Action run = [&] { ++runs; };
  const SdkStaticsBean bean = SdkStaticsBean::Builder().SetEbk1("ji_card").Build();
  StringPairs expands{{"k", "v"}};

  proxy.OnGameInit();
  proxy.OnGameEnter();
  proxy.LoadAd(1002);
  proxy.LoadRewardAd(1001);
  EXPECT_FALSE(proxy.ShowOpenAd(1003, &bean, run));
  EXPECT_FALSE(proxy.ShowAd(1003, &bean, run));
  EXPECT_FALSE(proxy.Load2ShowAd(1002, &bean, run));
  proxy.Load2ShowRewardAd(1001, &bean, run);
  EXPECT_FALSE(proxy.ShowRewardAd(1001, &bean, run));
  EXPECT_FALSE(proxy.HadCache(1001));
  proxy.AdPageShow(1001, &bean);
  proxy.AdPageClick(1001, nullptr);
  proxy.AddAbListener("fun_bingo", [&](bool) { ++runs; });
  proxy.Jump2PrivacyCenter();
  proxy.Jump2TermsUseCenter();
  proxy.Jump2Email();
  proxy.Jump2EmailForReal();
  EXPECT_EQ(proxy.GetEmail(), "");
  proxy.Jump2GpMark();
  proxy.Jump2FbPage();
  EXPECT_FALSE(proxy.IsLoadingReady());
  EXPECT_EQ(proxy.GetNotchScreen(), 0);
  EXPECT_EQ(proxy.GetAdTimes(), 0);
  proxy.SetAppCallbak(run);
  EXPECT_FALSE(proxy.GetLogSwitch());
  proxy.StartShareScene();
  proxy.CheckShare();
  proxy.EnterShare(1);
  proxy.SetShareAppSwitch(true);
  proxy.SetShareListener(run);
  proxy.PostAbRequest("fun_bingo");
  for (const char* group : {"fun_bingo", "fun_eid", "audit_mode", "real_reward", "fun_rate_switch"})
    EXPECT_EQ(proxy.GetAbContent(group), "") << group;
  EXPECT_FALSE(proxy.HadInitNtpTime());
  EXPECT_FALSE(proxy.IsAbTest());
  proxy.Statics512("s_index", "", "", nullptr);
  proxy.Statics513("s_index", "1", "2", &expands);
  EXPECT_FALSE(proxy.IsUpdateUser());
  EXPECT_FALSE(proxy.IsNetworkOk());

  // Checked here for callbacks run within the calls, and again after two engine frames for
  // callbacks that were put off.
  EXPECT_EQ(runs, 0);
  // Nothing was queued for later either (sharing reports, rewards).
  Tavel::Loom::Current();
  engine::Engine::Step(1.0 / 60);
  engine::Engine::Step(1.0 / 60);
  EXPECT_EQ(runs, 0);
}

TEST_F(SdkUnavailableProxyTest, ClockIsTheDeviceClockInUtcMs) {
  // The start is 1,261,440,000,011 ms, too large for 32 bits, so the LL suffix is needed for the
  // product. The odd 11 ms would expose an answer rounded to whole seconds.
  const int64_t start = 86'400'000LL * 365 * 40 + 11;
  engine::WallClock::SetVirtual(start);
  SdkUnavailableProxy proxy("testing");
  EXPECT_EQ(proxy.GetCurrentNtpTime(), start);
  engine::Engine::Step(0.5);
  EXPECT_EQ(proxy.GetCurrentNtpTime(), start + 500);
  // The virtual clock is global state. The checks above do not end the test when they fail, so
  // this line is still reached.
  engine::WallClock::UseReal();
}

TEST_F(SdkUnavailableProxyTest, LogsOnceWithItsReasonAndTheFirstOperation) {
  SdkUnavailableProxy proxy("the bridge is gone");
  EXPECT_EQ(UnavailableLines(), 0) << "made, not yet used";
  proxy.LoadRewardAd(1001);
  auto lines = TakeLines();
  // Must be fatal, because the next check reads the first element.
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test; whatever follows the operation's name is left open.
  EXPECT_EQ(lines[0].rfind("SDK unavailable (the bridge is gone), first asked for LoadRewardAd", 0), 0u)
      << lines[0];
  proxy.Load2ShowRewardAd(1001, nullptr, [] {});
  proxy.GetCurrentNtpTime();
  proxy.GetAbContent("fun_bingo");
  // The first line was already taken above, so 0 means that the three later calls added none.
  EXPECT_EQ(UnavailableLines(), 0);
  // Each proxy says it once.
  SdkUnavailableProxy other("again");
  other.IsNetworkOk();
  other.IsNetworkOk();
  EXPECT_EQ(UnavailableLines(), 1);
}

}  // namespace
}  // namespace Sdk
