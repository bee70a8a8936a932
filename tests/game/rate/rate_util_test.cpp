// Whether the rating prompt may show: off the device with the fixed values,
// on the device from the "fun_rate_switch" content, the play time, the
// minutes since the last prompt and the lifetime cap, in that order.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/records/data_mgr.h"
#include "game/rate/rate_util.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_time_mgr.h"
#include "support/game/bare_game_test.h"

namespace {

using Util::RateUtil;

constexpr int64_t kNow = 1'750'000'000'000;  // a summer's day of 2025
constexpr int64_t kMinute = 60'000;

struct Gate {
  const char* what;
  bool onDevice = true;
  bool earning = true;
  std::optional<std::string> content = std::nullopt;  // "fun_rate_switch"; none: no content
  float playTime = 1000;               // seconds played before this run
  std::optional<double> lastShowMinutesAgo = std::nullopt;  // none: never; negative: ahead of the clock
  int showCount = 0;
  bool hasRate = false;
  bool expected = false;
  const char* logLine = "";  // a line the decision logs ("" none checked)
};

const std::string kOn = R"({"fun_ratetime":600,"fun_rateagain":90,"fun_ratetop":3})";

class RateGateTest : public testsupport::BareGameTest {
 protected:
  void TearDown() override {
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    Sdk::proxy::SdkDefaultProxy::ClearAbContent();
    Sdk::SdkTimeMgr::recordTime = -1;
    BareGameTest::TearDown();
  }

  bool Decide(const Gate& g) {
    Sdk::proxy::SdkDefaultProxy::ClearAbContent();
    if (g.earning) Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
    if (g.content) Sdk::proxy::SdkDefaultProxy::SetAbContent(RateUtil::fun_rate_switch, *g.content);
    engine::Application::SetPlatform(g.onDevice ? engine::RuntimePlatform::Android : engine::RuntimePlatform::Desktop);
    // The stored play time of earlier runs, read afresh.
    prefs::PlayerPrefs::SetFloat(Sdk::SdkTimeMgr::SDK_TIME_KEY, g.playTime - engine::Time::unscaledTime());
    Sdk::SdkTimeMgr::recordTime = -1;
    clock_.SetDeviceTime(kNow);
    Data::RateData& rate = *Data::DataMgr::Instance().RateData;
    rate.lastShowTime =
        g.lastShowMinutesAgo ? kNow - static_cast<int64_t>(*g.lastShowMinutesAgo * static_cast<double>(kMinute)) : 0;
    rate.showCount = g.showCount;
    rate.hasRate = g.hasRate;
    TakeLog();
    return RateUtil::CanShowRate();
  }
};

TEST_F(RateGateTest, TheRulesDecideInTheirOrder) {
  const Gate cases[] = {
      // Off the device: 120 s, 1 minute, 3 prompts against 234 s of play.
      {.what = "off the device, never shown", .onDevice = false, .earning = false, .playTime = 0, .expected = true},
      {.what = "off the device, shown half a minute ago", .onDevice = false, .lastShowMinutesAgo = 0,
       .showCount = 1, .expected = false, .logLine = "RateInner 间隔时间不到"},
      {.what = "off the device, shown a minute ago", .onDevice = false, .lastShowMinutesAgo = 1, .showCount = 1,
       .expected = true},
      // Part minutes do not count: 0.6 is no whole minute yet.
      {.what = "off the device, shown 36 s ago", .onDevice = false, .lastShowMinutesAgo = 0.6, .showCount = 1,
       .expected = false, .logLine = "RateInner 当前的间隔时间：0分钟"},
      {.what = "off the device, three shown", .onDevice = false, .lastShowMinutesAgo = 600, .showCount = 3,
       .expected = false, .logLine = "RateInner 超出了展示次数"},
      {.what = "off the device, rated", .onDevice = false, .hasRate = true, .expected = false,
       .logLine = "RateInner 已经评过分了"},
      // On the device.
      {.what = "earning off", .earning = false, .content = kOn, .expected = false},
      {.what = "no content", .expected = false},
      {.what = "empty content", .content = "", .expected = false},
      {.what = "switch at 2", .content = R"({"fun_rate_switch":2,"fun_ratetime":0,"fun_rateagain":0,"fun_ratetop":9})",
       .expected = false, .logLine = "RateInner 评分引导：开关关闭"},
      {.what = "switch at 1", .content = R"({"fun_rate_switch":1,"fun_ratetime":600,"fun_rateagain":90,"fun_ratetop":3})",
       .expected = true, .logLine = "RateInner 评分引导：开关开启"},
      // Only 2 turns the prompt off: the values beside it leave it on.
      {.what = "switch at 0", .content = R"({"fun_rate_switch":0,"fun_ratetime":600,"fun_rateagain":90,"fun_ratetop":3})",
       .expected = true, .logLine = "RateInner 评分引导：开关开启"},
      {.what = "switch at 3", .content = R"({"fun_rate_switch":3,"fun_ratetime":600,"fun_rateagain":90,"fun_ratetop":3})",
       .expected = true, .logLine = "RateInner 评分引导：开关开启"},
      {.what = "599 s of 600", .content = kOn, .playTime = 599, .expected = false,
       .logLine = "RateInner 游戏时长不足600"},
      {.what = "600 s of 600", .content = kOn, .playTime = 600, .expected = true},
      {.what = "two hours since the last, 90 needed", .content = kOn, .lastShowMinutesAgo = 120, .showCount = 1,
       .expected = true, .logLine = "RateInner 当前的间隔时间：120分钟"},
      {.what = "30 minutes since the last, 90 needed", .content = kOn, .lastShowMinutesAgo = 30, .showCount = 1,
       .expected = false, .logLine = "RateInner 间隔时间不到"},
      {.what = "89.6 minutes since the last, 90 needed", .content = kOn, .lastShowMinutesAgo = 89.6, .showCount = 1,
       .expected = false, .logLine = "RateInner 当前的间隔时间：89分钟"},
      {.what = "exactly 90 minutes since the last", .content = kOn, .lastShowMinutesAgo = 90, .showCount = 1,
       .expected = true},
      {.what = "three of three shown", .content = kOn, .lastShowMinutesAgo = 600, .showCount = 3, .expected = false},
      {.what = "two of three shown", .content = kOn, .lastShowMinutesAgo = 600, .showCount = 2, .expected = true},
      {.what = "rated before, all else allows", .content = kOn, .hasRate = true, .expected = false},
      {.what = "a member missing", .content = R"({"fun_ratetime":600,"fun_rateagain":90})", .expected = false,
       .logLine = "fun_ratetop"},
      {.what = "a member that is no number", .content = R"({"fun_ratetime":"soon","fun_rateagain":90,"fun_ratetop":3})",
       .expected = false, .logLine = "fun_ratetime"},
      {.what = "malformed content", .content = R"({"fun_ratetime":600,)", .expected = false,
       .logLine = "is not a JSON object; no rating prompt"},
      {.what = "not an object", .content = "[600, 90, 3]", .expected = false,
       .logLine = "is not a JSON object; no rating prompt"},
  };
  for (const Gate& g : cases) {
    EXPECT_EQ(Decide(g), g.expected) << g.what;
    const std::string log = TakeLog();
    if (*g.logLine) {
      EXPECT_NE(log.find(g.logLine), std::string::npos) << g.what << ":\n" << log;
    }
  }
}

TEST_F(RateGateTest, OffTheDeviceTheFixedPlayTimeStandsForTheRealOne) {
  // Ten real seconds played, yet the fixed 234 s pass the 120 s rule.
  Gate g{.what = "off", .onDevice = false, .playTime = 10};
  EXPECT_TRUE(Decide(g));
  EXPECT_NE(TakeLog().find("游戏时长：234"), std::string::npos);
  // On the device the same player has not played long enough.
  g.onDevice = true;
  g.content = kOn;
  EXPECT_FALSE(Decide(g));
}

TEST_F(RateGateTest, TheMinutesAreTheTimeThatPassedAcrossADaylightSavingChange) {
  // Berlin: the last prompt at 01:30 winter time, now 03:30 summer time on
  // the night the clocks go forward: one hour passed, not two.
  clock_.SetTimeZone("Europe/Berlin");
  const int64_t last = engine::WallClock::FromLocal(2025, 3, 30, 1, 30);
  const int64_t now = engine::WallClock::FromLocal(2025, 3, 30, 3, 30);
  ASSERT_EQ(now - last, 60 * kMinute);
  Data::DataMgr::Instance().RateData->lastShowTime = last;
  clock_.SetDeviceTime(now);
  EXPECT_EQ(RateUtil::GetRealDurationMinutes(), 60);
  // In midsummer, whose offset differs from the zone's 1970 one, 30 minutes
  // are 30 minutes.
  Data::DataMgr::Instance().RateData->lastShowTime = kNow - 30 * kMinute;
  clock_.SetDeviceTime(kNow);
  EXPECT_EQ(RateUtil::GetRealDurationMinutes(), 30);
}

TEST_F(RateGateTest, AClockSetBackCountsAsTooSoon) {
  const Gate g{.what = "last prompt ten hours ahead", .content = kOn, .lastShowMinutesAgo = -600, .showCount = 1};
  EXPECT_FALSE(Decide(g));
  EXPECT_NE(TakeLog().find("RateInner 间隔时间不到"), std::string::npos);
}

TEST_F(RateGateTest, AStoredLastPromptAtTheSixtyFourBitLimitReadsAsNeverShown) {
  // The time of the last prompt is turned into a local date and subtracted
  // from now: from the record it must come within range.
  for (const char* stored : {"-9223372036854775808", "9223372036854775807"}) {
    SCOPED_TRACE(stored);
    prefs::PlayerPrefs::SetString(Data::RateData::KEY(),
                                  std::string(R"({"lastShowTime":)") + stored + R"(,"showCount":1})");
    TakeLog();
    *Data::DataMgr::Instance().RateData = *Data::RateData::Load();
    EXPECT_NE(TakeLog().find(std::string("RateData.lastShowTime = ") + stored), std::string::npos);
    const Data::RateData& rate = *Data::DataMgr::Instance().RateData;
    EXPECT_EQ(rate.lastShowTime, 0);
    EXPECT_EQ(rate.showCount, 1);
    // Off the device: one prompt of three shown, never timed: it may show.
    EXPECT_TRUE(RateUtil::CanShowRate());
    EXPECT_EQ(TakeLog().find("间隔时间"), std::string::npos) << "no interval to compute";
  }
}

}  // namespace
