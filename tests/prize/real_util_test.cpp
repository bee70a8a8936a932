// The module's text formats, date helpers around midnight and DST, and its
// weighted pick.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/record_check.h"
#include "platform/audio/effects.h"
#include "platform/engine/wall_clock.h"
#include "prize/real_util.h"
#include "prize_fixture.h"
#include "support/seed_switch.h"

namespace prizetest {
namespace {

using Real::RealUtil;
using RealUtilTest = PrizeTest;

TEST_F(RealUtilTest, TimeAndSecondsFormats) {
  struct Case {
    int seconds;
    const char* format;
    const char* text;
  };
  // Units the format doesn't name are dropped, not rounded: the 9 s in the first case, and all 59
  // s in the third. Days and hours are not padded, while minutes and seconds take two digits.
  const std::vector<Case> formatTime = {
      {998 * 86400 + 23 * 3600 + 5 * 60 + 9, "Dd:Hh:Mm", "998d:23h:05m"},
      {998 * 86400, "Dd:Hh:Mm", "998d:0h:00m"},
      {59, "Dd:Hh:Mm", "0d:0h:00m"},
      {3599, "D m:s", "D 59:59"},  // "D" without "h": minutes and seconds
      {7, "s", "07"},
  };
  for (const Case& c : formatTime) EXPECT_EQ(RealUtil::FormatTime(c.seconds, c.format), c.text) << c.format;
  EXPECT_EQ(RealUtil::FormatSeconds(5, "{m}m{s}s"), "00m05s");
  EXPECT_EQ(RealUtil::FormatSeconds(3547, "{m}m{s}s"), "59m07s");
  // Minutes don't roll over into hours: 3600 s are 60 minutes, not 00.
  EXPECT_EQ(RealUtil::FormatSeconds(3600, "{m}m{s}s"), "60m00s");
  // A format without placeholders gives the bare number of seconds.
  EXPECT_EQ(RealUtil::FormatSeconds(5, "x"), "5");
  EXPECT_EQ(RealUtil::int_string_2(10), "10");
  EXPECT_EQ(RealUtil::int_string_2(9), "09");
}

TEST_F(RealUtilTest, ChipCountsShowAtMostTwoDecimals) {
  struct Case {
    float value;
    const char* text;
  };
  // Values are rounded to whole hundredths and trailing zeros dropped: 2.9999993 becomes 300
  // hundredths and shows as "3", and 20.000362 shows as "20". 0.125 is exact in binary, so its
  // 12.5 hundredths test the half, which goes up to 13.
  const std::vector<Case> cases = {{0, "0"},        {3.5f, "3.5"},     {0.01f, "0.01"}, {2.9999993f, "3"},
                                   {19.99f, "19.99"}, {20.000362f, "20"}, {0.1f, "0.1"},  {100, "100"},
                                   {0.125f, "0.13"}};
  for (const Case& c : cases) EXPECT_EQ(RealUtil::FormatCount(c.value), c.text) << c.value;
  EXPECT_EQ(RealUtil::ChipHundredths(2.9999993f), 300);
  EXPECT_EQ(RealUtil::ChipHundredths(19.99f), 1999);
  // Counts beyond 64-bit hundredths stop at the limit; NaN counts nothing.
  EXPECT_EQ(RealUtil::FormatCount(1e30f), "92233720368547758.07");
  EXPECT_EQ(RealUtil::FormatCount(-1e30f), "-92233720368547758.07");
  EXPECT_EQ(RealUtil::FormatCount(std::numeric_limits<float>::infinity()), "92233720368547758.07");
  EXPECT_EQ(RealUtil::FormatCount(std::numeric_limits<float>::quiet_NaN()), "0");
  // The limit already applies here, although 9.2e18 hundredths lie just below INT64_MAX, about
  // 9.223e18.
  EXPECT_EQ(RealUtil::ChipHundredths(9.2e16f), INT64_MAX);
  // The lower limit is -INT64_MAX and not INT64_MIN, so both limits show the same digits apart
  // from the sign.
  EXPECT_EQ(RealUtil::ChipHundredths(-9.3e16f), -INT64_MAX);
}

TEST_F(RealUtilTest, DatesOfTimestampsByTheirLength) {
  clock_.SetTimeZone("Europe/Berlin");
  // Berlin is two hours ahead of UTC in July, so a result left in UTC would show hour 7 instead of
  // 9.
  const int64_t ms = engine::WallClock::FromLocal(2024, 7, 1, 9, 30, 5);
  // The unit follows from the number of digits: this value has 13 and is read as milliseconds,
  // while divided by 1000 it has 10 and is read as seconds.
  const Real::DateTime fromMs = RealUtil::GetDateTime(ms);
  const Real::DateTime fromS = RealUtil::GetDateTime(ms / 1000);
  EXPECT_EQ(fromMs.hour, 9);
  EXPECT_EQ(fromS.minute, 30);
  EXPECT_EQ(RealUtil::FrmatDate(ms / 1000), "2024-07-01 09:30:05");
  EXPECT_EQ(RealUtil::FrmatDate(ms), "2024-07-01 09:30:05");
  // A length that is neither seconds nor milliseconds gives the date 0001-01-01 instead of a
  // guess.
  const Real::DateTime odd = RealUtil::GetDateTime(ms / 10);  // 12 digits
  EXPECT_EQ(odd.year, 1);
  EXPECT_EQ(odd.month, 1);
  EXPECT_EQ(odd.day, 1);
  EXPECT_EQ(RealUtil::GetTimeStamp(fromS), ms / 1000);
}

TEST_F(RealUtilTest, TodayAndDaysOnAreLocalMidnightsAcrossDst) {
  struct Case {
    const char* zone;
    int y, m, d, hour;
  };
  const std::vector<Case> cases = {
      {"America/New_York", 2024, 3, 10, 23},  // a 23-hour day
      {"America/New_York", 2024, 11, 3, 0},   // a 25-hour day, just after midnight
      {"Europe/Berlin", 2024, 3, 31, 1},
      {"Europe/Berlin", 2024, 10, 27, 23},
      {"Australia/Lord_Howe", 2024, 4, 7, 12},  // a half-hour change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.m) + "/" + std::to_string(c.d));
    clock_.SetTimeZone(c.zone);
    clock_.SetDeviceTime(engine::WallClock::FromLocal(c.y, c.m, c.d, c.hour, 30, 0));
    EXPECT_EQ(RealUtil::GetTimeStampStartOfToday() * 1000, engine::WallClock::FromLocal(c.y, c.m, c.d));
    const int64_t tomorrow = RealUtil::GetTimeStampEndOfDays(1);
    // One day on is the next local midnight, not 86400 s after the last one. On 10 March in New
    // York the day has 82800 s, so adding 86400 to its midnight would give 01:00 on the 11th.
    EXPECT_EQ(tomorrow * 1000, engine::WallClock::NextLocalMidnight(engine::WallClock::NowUtcMs()));
    const engine::WallClock::LocalTime end = engine::WallClock::ToLocal(RealUtil::GetTimeStampEndOfDays(999) * 1000);
    EXPECT_EQ(end.hour, 0);
    EXPECT_EQ(end.minute, 0);
    // The difference is taken between local clock readings, so the 23-hour, 25-hour and 24.5-hour
    // days all count 86400 s.
    EXPECT_EQ(RealUtil::LocalSecondsBetween(RealUtil::GetTimeStampStartOfToday(), tomorrow), 86400)
        << "a local day, however long";
  }
}

TEST_F(RealUtilTest, LocalSecondsBetweenInstantsBeyondTheYear9999AreCountedToIt) {
  clock_.SetTimeZone("Europe/Berlin");
  const int64_t now = engine::WallClock::NowUtcMs() / 1000;
  // 9.3e15 s: its milliseconds leave 64 bits.
  const int64_t far = RealUtil::LocalSecondsBetween(now, 9'300'000'000'000'000);
  // A later instant is counted as the latest one the record check allows, so both calls must
  // agree, and the result stays positive instead of wrapping.
  EXPECT_EQ(far, RealUtil::LocalSecondsBetween(now, Tavel::RecordCheck::kLatestSeconds));
  EXPECT_GT(far, 0);
  // At the other end an instant before 1970 counts as 0, so even INT64_MIN can be subtracted
  // without overflow.
  EXPECT_EQ(RealUtil::LocalSecondsBetween(INT64_MIN, now), RealUtil::LocalSecondsBetween(0, now));
}

TEST_F(RealUtilTest, TheWeightedPickNeverTakesAZeroWeight) {
  // A fixed seed makes the draws repeatable, so the tolerance below can't fail by chance from run
  // to run.
  testsupport::SeedSwitch seed(99);
  std::vector<int> hits(4, 0);
  for (int i = 0; i < 3000; ++i) {
    // The weights add up to 3, so index 1 is due in a third of the draws and index 3 in two
    // thirds. Indexes 0 and 2 have no share and may not come up even once in 3000 draws.
    const int index = RealUtil::GetRandomWeightIndex({0, 1, 0, 2}, "test");
    ASSERT_TRUE(index == 1 || index == 3) << index;
    hits[static_cast<size_t>(index)] += 1;
  }
  EXPECT_NEAR(hits[1] / 3000.0, 1.0 / 3, 0.03);
  // With nothing to pick from, the result is -1, so a caller has to check it before using it as an
  // index.
  EXPECT_EQ(RealUtil::GetRandomWeightIndex({0, 0}, "test"), -1);
  EXPECT_NE(TakeLog().find("Error totalKey = 0"), std::string::npos);
  EXPECT_EQ(RealUtil::GetRandomWeightIndex({}, "test"), -1);
}

TEST_F(RealUtilTest, TheModuleLogsItsArgumentsJoined) {
  ASSERT_TRUE(Sdk::SdkMgr::Instance().NeedLog()) << "the desktop SDK's log switch is on";
  TakeLog();
  // The first argument is the tag before the colon and the rest are joined with commas. The cast
  // keeps the null a string pointer, which is written as "null", and the bool is written as
  // "True".
  RealUtil::Log("RealReward", "a", 1, static_cast<const char*>(nullptr), true);
  EXPECT_NE(TakeLog().find("RealReward: a, 1, null, True"), std::string::npos);
}

// The sound switch gates the package sounds as it gates every other sound.
TEST_F(RealUtilTest, PackageSoundsPlayOnlyWhileTheSoundIsOn) {
  Data::DataMgr::Instance().LoadConfigData();
  Data::GameConfigData& config = *Data::DataMgr::Instance().GameConfigData;
  for (bool on : {true, false}) {
    config.isOpenSound = on;
    // The counter runs on across sounds, so each pass compares with its own starting value: one
    // more with the sound on, no change with it off.
    const int before = audio::Effects::StartedCount();
    Real::RealUtil::PlayFGuiSound("Game", "GameOver");
    EXPECT_EQ(audio::Effects::StartedCount(), before + (on ? 1 : 0)) << "sound on: " << on;
  }
}

}  // namespace
}  // namespace prizetest
