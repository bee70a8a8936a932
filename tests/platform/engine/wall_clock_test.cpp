// Wall clock: the virtual device clock and local conversions in several
// zones, across midnight and DST changes.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "support/engine_fixture.h"

namespace {

namespace wc = engine::WallClock;

class WallClockTest : public testsupport::EngineFixture {};

// 2024-03-31 00:30 UTC: 01:30 CET in Berlin, half an hour before the clocks
// go forward (02:00 CET -> 03:00 CEST at 01:00 UTC).
constexpr int64_t kBerlinSpring = 1711845000000LL;

TEST_F(WallClockTest, VirtualClockAdvancesWithFrames) {
  clock.SetDeviceTime(kBerlinSpring);
  EXPECT_TRUE(wc::IsVirtual());
  EXPECT_EQ(wc::NowUtcMs(), kBerlinSpring);
  clock.StepFrames(60);
  EXPECT_EQ(wc::NowUtcMs(), kBerlinSpring + 1000);
  clock.Advance(3600);
  EXPECT_EQ(wc::NowUtcMs(), kBerlinSpring + 3601000);
  clock.MoveDeviceTime(-86400000);
  EXPECT_EQ(wc::NowUtcMs(), kBerlinSpring + 3601000 - 86400000);
}

TEST_F(WallClockTest, RealClockIsNearTheSystemClock) {
  wc::UseReal();
  int64_t now = wc::NowUtcMs();
  EXPECT_GT(now, 1700000000000LL);  // after November 2023
  EXPECT_FALSE(wc::IsVirtual());
}

struct ZoneCase {
  const char* zone;
  int64_t utcMs;
  int year, month, day, hour, minute;
  int offsetSeconds;
  int dayOfWeek;
};

class ZoneConversion : public WallClockTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneConversion, ToLocalAndBack) {
  const ZoneCase c = GetParam();
  clock.SetTimeZone(c.zone);
  EXPECT_EQ(wc::TimeZone(), c.zone);
  wc::LocalTime t = wc::ToLocal(c.utcMs);
  EXPECT_EQ(t.year, c.year);
  EXPECT_EQ(t.month, c.month);
  EXPECT_EQ(t.day, c.day);
  EXPECT_EQ(t.hour, c.hour);
  EXPECT_EQ(t.minute, c.minute);
  EXPECT_EQ(t.utcOffsetSeconds, c.offsetSeconds);
  EXPECT_EQ(t.dayOfWeek, c.dayOfWeek);
  EXPECT_EQ(wc::FromLocal(t.year, t.month, t.day, t.hour, t.minute, t.second), c.utcMs - t.millisecond);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneConversion,
    ::testing::Values(
        // UTC, just before and at midnight.
        ZoneCase{"UTC", 1709337599999LL, 2024, 3, 1, 23, 59, 0, 5},
        ZoneCase{"UTC", 1709337600000LL, 2024, 3, 2, 0, 0, 0, 6},
        // Berlin before and after the spring change.
        ZoneCase{"Europe/Berlin", kBerlinSpring, 2024, 3, 31, 1, 30, 3600, 0},
        ZoneCase{"Europe/Berlin", kBerlinSpring + 3600000, 2024, 3, 31, 3, 30, 7200, 0},
        // Berlin summer: 22:30 UTC is 00:30 the next day.
        ZoneCase{"Europe/Berlin", 1719873000000LL, 2024, 7, 2, 0, 30, 7200, 2},
        // New York: 2024-03-10 06:59 UTC = 01:59 EST; 07:00 UTC = 03:00 EDT.
        ZoneCase{"America/New_York", 1710053940000LL, 2024, 3, 10, 1, 59, -18000, 0},
        ZoneCase{"America/New_York", 1710054000000LL, 2024, 3, 10, 3, 0, -14400, 0},
        // New York: 2024-01-01 04:59:59 UTC is 23:59 on New Year's Eve.
        ZoneCase{"America/New_York", 1704085140000LL, 2023, 12, 31, 23, 59, -18000, 0},
        // Before 1970.
        ZoneCase{"UTC", -1000LL, 1969, 12, 31, 23, 59, 0, 3}));

TEST_F(WallClockTest, NegativeMillisecondsRoundDown) {
  clock.SetTimeZone("UTC");
  wc::LocalTime t = wc::ToLocal(-1);
  EXPECT_EQ(t.second, 59);
  EXPECT_EQ(t.millisecond, 999);
}

TEST_F(WallClockTest, NextLocalMidnightAcrossDstDays) {
  clock.SetTimeZone("Europe/Berlin");
  // From 01:30 CET on the short day, the next midnight is 2024-04-01 00:00
  // CEST = 2024-03-31 22:00 UTC: 23 hours after the day's start.
  EXPECT_EQ(wc::NextLocalMidnight(kBerlinSpring), 1711922400000LL);
  // Exactly at midnight the next one is a full day later.
  EXPECT_EQ(wc::NextLocalMidnight(1711922400000LL), 1711922400000LL + 86400000LL);
  // The long autumn day (2024-10-27) has 25 hours.
  int64_t oct27 = wc::FromLocal(2024, 10, 27);
  EXPECT_EQ(wc::NextLocalMidnight(oct27) - oct27, 25LL * 3600 * 1000);

  clock.SetTimeZone("America/New_York");
  int64_t mar10 = wc::FromLocal(2024, 3, 10);
  EXPECT_EQ(wc::NextLocalMidnight(mar10) - mar10, 23LL * 3600 * 1000);
  // Month and year ends roll over.
  wc::LocalTime n = wc::ToLocal(wc::NextLocalMidnight(wc::FromLocal(2023, 12, 31, 18)));
  EXPECT_EQ(n.year, 2024);
  EXPECT_EQ(n.month, 1);
  EXPECT_EQ(n.day, 1);
  EXPECT_EQ(n.hour, 0);
}

TEST_F(WallClockTest, NonexistentLocalTimeStillGivesAnInstant) {
  clock.SetTimeZone("Europe/Berlin");
  // 02:30 does not exist on 2024-03-31: the first instant after the skipped
  // hour, 03:00 CEST (01:00 UTC).
  int64_t ms = wc::FromLocal(2024, 3, 31, 2, 30);
  EXPECT_EQ(ms, kBerlinSpring + 1800000);
  wc::LocalTime t = wc::ToLocal(ms);
  EXPECT_EQ(t.hour, 3);
  EXPECT_EQ(t.minute, 0);
  // 02:30 on the autumn day happens twice: the first, in CEST (00:30 UTC).
  EXPECT_EQ(wc::FromLocal(2024, 10, 27, 2, 30), 1729989000000LL);
}

TEST_F(WallClockTest, ZoneChangeMovesLocalTimeNotTheInstant) {
  clock.SetDeviceTime(1709294400000LL);  // 12:00 UTC
  clock.SetTimeZone("UTC");
  EXPECT_EQ(wc::ToLocal(wc::NowUtcMs()).hour, 12);
  clock.SetTimeZone("America/New_York");
  EXPECT_EQ(wc::ToLocal(wc::NowUtcMs()).hour, 7);
  EXPECT_EQ(wc::NowUtcMs(), 1709294400000LL);
  wc::LocalTime u = wc::ToUtc(wc::NowUtcMs());
  EXPECT_EQ(u.hour, 12);
  EXPECT_EQ(u.utcOffsetSeconds, 0);
}

TEST_F(WallClockTest, BadZoneNameIsRefused) {
  clock.SetTimeZone("Europe/Berlin");
  engine::Log::Capture(true);
  wc::SetTimeZone("../../etc/passwd");
  EXPECT_NE(engine::Log::Captured().find("not a time zone"), std::string::npos);
  engine::Log::Capture(false);
  EXPECT_EQ(wc::TimeZone(), "Europe/Berlin");
}

}  // namespace
