// Local time in the zones where it is hard: a midnight that happens twice
// (Havana), a midnight that is skipped (Santiago) and a whole lost day
// (Apia), the same answers whatever was asked before, years past the zone
// files' transition lists, the system's zone, and instants at the ends of
// int64.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "support/engine_fixture.h"

namespace {

namespace wc = engine::WallClock;

constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;

class LocalTimeTest : public testsupport::EngineFixture {};

std::string Text(const wc::LocalTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %+d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.utcOffsetSeconds);
  return buf;
}

// Sets TZ for the test's length (the C library's view, and the system zone's).
class ScopedTz {
 public:
  explicit ScopedTz(const char* value) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    Set(value);
  }
  ~ScopedTz() { Set(old_ ? old_->c_str() : nullptr); }
  static void Set(const char* value) {
    if (value)
      setenv("TZ", value, 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(LocalTimeTest, HavanaFallsBackAtMidnight) {
  // 2024-11-03: 01:00 CDT goes back to 00:00 CST, so 00:00..00:59 happen
  // twice; the day starts at the first of them, 04:00 UTC.
  clock.SetTimeZone("America/Havana");
  const int64_t first = 1730606400000LL;  // 2024-11-03 04:00 UTC
  EXPECT_EQ(wc::FromLocal(2024, 11, 3), first);
  EXPECT_EQ(wc::FromLocal(2024, 11, 3, 0, 30), first + kHour / 2) << "a doubled time: its earlier instant";
  EXPECT_EQ(wc::FromLocal(2024, 11, 3, 1, 0), first + 2 * kHour) << "01:00 happens once, in CST";
  EXPECT_EQ(Text(wc::ToLocal(first - 1000)), "2024-11-02 23:59:59 -14400");
  EXPECT_EQ(Text(wc::ToLocal(first)), "2024-11-03 00:00:00 -14400");
  EXPECT_EQ(Text(wc::ToLocal(first + kHour)), "2024-11-03 00:00:00 -18000") << "the second midnight";
  // The day that starts twice is one day of 25 hours.
  EXPECT_EQ(wc::NextLocalMidnight(first - kDay / 2), first);
  EXPECT_EQ(wc::NextLocalMidnight(first), first + 25 * kHour);
  EXPECT_EQ(wc::NextLocalMidnight(first + kHour + kHour / 2), first + 25 * kHour)
      << "from the second pass through midnight the next one is still the 4th's";
}

TEST_F(LocalTimeTest, TheSameConversionGivesTheSameInstantWhateverCameBefore) {
  clock.SetTimeZone("America/Havana");
  // The C library's mktime took a doubled time's DST flag from its previous
  // call: after a summer date the Havana midnight came out an hour apart
  // from the one after a winter date.
  const int64_t afterSummer = (wc::FromLocal(2024, 7, 1, 12), wc::FromLocal(2024, 11, 3));
  const int64_t afterWinter = (wc::FromLocal(2025, 1, 15, 12), wc::FromLocal(2024, 11, 3));
  const int64_t afterLocal = (wc::ToLocal(1730610000000LL), wc::FromLocal(2024, 11, 3));
  EXPECT_EQ(afterSummer, 1730606400000LL);
  EXPECT_EQ(afterWinter, afterSummer);
  EXPECT_EQ(afterLocal, afterSummer);
  const int64_t midnightA = (wc::FromLocal(2024, 6, 1), wc::NextLocalMidnight(1730560000000LL));
  const int64_t midnightB = (wc::FromLocal(2024, 12, 1), wc::NextLocalMidnight(1730560000000LL));
  EXPECT_EQ(midnightA, 1730606400000LL);
  EXPECT_EQ(midnightB, midnightA);
}

TEST_F(LocalTimeTest, SantiagoSkipsMidnight) {
  // 2024-09-08: 00:00 -04 goes forward to 01:00 -03; the day's first instant
  // is 01:00 local (04:00 UTC), and a time in the gap gives that instant too.
  clock.SetTimeZone("America/Santiago");
  const int64_t start = 1725768000000LL;  // 2024-09-08 04:00 UTC
  EXPECT_EQ(wc::FromLocal(2024, 9, 8), start);
  EXPECT_EQ(wc::FromLocal(2024, 9, 8, 0, 30), start);
  EXPECT_EQ(wc::FromLocal(2024, 9, 8, 1, 0), start);
  EXPECT_EQ(wc::FromLocal(2024, 9, 8, 1, 30), start + kHour / 2);
  EXPECT_EQ(Text(wc::ToLocal(start - 1000)), "2024-09-07 23:59:59 -14400");
  EXPECT_EQ(Text(wc::ToLocal(start)), "2024-09-08 01:00:00 -10800");
  const int64_t sep7 = wc::FromLocal(2024, 9, 7);
  EXPECT_EQ(wc::NextLocalMidnight(sep7), start);
  EXPECT_EQ(wc::NextLocalMidnight(start), start + 23 * kHour) << "the short day";
}

TEST_F(LocalTimeTest, ApiaLosesTheThirtiethOfDecember2011) {
  // Samoa moved west of the date line: 2011-12-29 23:59:59 -10 was followed
  // by 2011-12-31 00:00:00 +14.
  clock.SetTimeZone("Pacific/Apia");
  const int64_t jump = 1325239200000LL;  // 2011-12-30 10:00 UTC
  EXPECT_EQ(Text(wc::ToLocal(jump - 1000)), "2011-12-29 23:59:59 -36000");
  EXPECT_EQ(Text(wc::ToLocal(jump)), "2011-12-31 00:00:00 +50400");
  for (int hour : {0, 12, 23}) EXPECT_EQ(wc::FromLocal(2011, 12, 30, hour), jump) << hour;
  EXPECT_EQ(wc::FromLocal(2011, 12, 31), jump);
  const int64_t dec29 = wc::FromLocal(2011, 12, 29);
  EXPECT_EQ(dec29, jump - kDay);
  EXPECT_EQ(wc::NextLocalMidnight(dec29 + 12 * kHour), jump) << "from the 29th straight to the 31st";
  EXPECT_EQ(wc::ToLocal(wc::NextLocalMidnight(dec29)).day, 31);
  EXPECT_EQ(wc::NextLocalMidnight(jump), jump + kDay);
}

TEST_F(LocalTimeTest, ZonesKeepTheirRulesPastTheTransitionLists) {
  // The zone files list transitions up to 2037; later years follow the
  // rule at the file's end.
  struct Case {
    const char* zone;
    int64_t utcMs;
    int offset;
  } cases[] = {
      {"Europe/Berlin", 2224756800000LL, 7200},      // 2040-07-01 12:00 UTC, CEST
      {"Europe/Berlin", 2237976000000LL, 3600},      // 2040-12-01, CET
      {"America/New_York", 2540289600000LL, -14400},  // 2050-07-01, EDT
      {"America/Santiago", 2368094400000LL, -10800},  // 2045-01-15, southern summer
      {"America/Santiago", 2383732800000LL, -14400},  // 2045-07-15
      {"Europe/Dublin", 2368094400000LL, 0},          // winter GMT (the zone's "negative DST")
      {"Europe/Dublin", 2383732800000LL, 3600},       // IST
      {"Asia/Tokyo", 2383732800000LL, 32400},
  };
  for (const Case& c : cases) {
    clock.SetTimeZone(c.zone);
    EXPECT_EQ(wc::ToLocal(c.utcMs).utcOffsetSeconds, c.offset) << c.zone << " " << c.utcMs;
  }
  clock.SetTimeZone("Europe/Berlin");
  // 2040-03-25, the last Sunday of March: 02:00 CET -> 03:00 CEST.
  const int64_t day = wc::FromLocal(2040, 3, 25);
  EXPECT_EQ(day, 2216242800000LL);
  EXPECT_EQ(wc::NextLocalMidnight(day) - day, 23 * kHour);
  EXPECT_EQ(wc::FromLocal(2040, 3, 25, 2, 30), 2216250000000LL) << "the skipped hour: its end";
}

TEST_F(LocalTimeTest, AgreesWithTheCLibraryFrom1900To2100) {
  // glibc's localtime_r (a pure function of TZ and the instant) as an
  // independent reading of the same zone files; and every wall time comes
  // back to its instant, or to the earlier one of a doubled time.
  const char* zones[] = {"Europe/Berlin",    "America/New_York", "America/Havana",   "America/Santiago",
                         "Pacific/Apia",     "Australia/Lord_Howe", "Asia/Kathmandu", "Africa/Casablanca",
                         "America/Sao_Paulo", "Europe/Dublin",   "Pacific/Chatham",  "Asia/Tehran",
                         "Antarctica/Troll", "Pacific/Kiritimati"};
  const int64_t from = -2208988800LL;  // 1900-01-01
  const int64_t to = 4102444800LL;     // 2100-01-01
  const int64_t step = 5 * 86400 + 7 * 3600 + 13 * 60 + 7;
  for (const char* zone : zones) {
    SCOPED_TRACE(zone);
    ScopedTz tz(zone);
    clock.SetTimeZone(zone);
    int mismatches = 0;
    for (int64_t s = from; s < to && mismatches < 5; s += step) {
      const std::time_t t = static_cast<std::time_t>(s);
      std::tm tm{};
      ASSERT_NE(localtime_r(&t, &tm), nullptr);
      const wc::LocalTime ours = wc::ToLocal(s * 1000);
      const bool same = ours.year == tm.tm_year + 1900 && ours.month == tm.tm_mon + 1 && ours.day == tm.tm_mday &&
                        ours.hour == tm.tm_hour && ours.minute == tm.tm_min && ours.second == tm.tm_sec &&
                        ours.utcOffsetSeconds == tm.tm_gmtoff && ours.dayOfWeek == tm.tm_wday &&
                        ours.dayOfYear == tm.tm_yday + 1;
      if (!same) {
        ++mismatches;
        ADD_FAILURE() << s << ": ours " << Text(ours) << ", C library offset " << tm.tm_gmtoff;
      }
      const int64_t back = wc::FromLocal(ours.year, ours.month, ours.day, ours.hour, ours.minute, ours.second);
      if (back != s * 1000) {
        const wc::LocalTime again = wc::ToLocal(back);
        EXPECT_LT(back, s * 1000) << s;
        EXPECT_EQ(Text(again).substr(0, 19), Text(ours).substr(0, 19)) << s;
      }
    }
  }
}

TEST_F(LocalTimeTest, TheSystemZoneComesFromTz) {
  struct Case {
    const char* tz;
    int64_t utcMs;
    int offset;
  } cases[] = {
      {"Asia/Tokyo", 1709294400000LL, 32400},
      {":Europe/Berlin", 1719835200000LL, 7200},                 // 2024-07-01, with POSIX's colon
      {"/usr/share/zoneinfo/Europe/Berlin", 1709294400000LL, 3600},
      {"EST5EDT,M3.2.0,M11.1.0", 1719835200000LL, -14400},       // a rule, no zone file
      {"<+0530>-5:30", 1709294400000LL, 19800},
      {"", 1709294400000LL, 0},                                  // empty: UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    ScopedTz tz(c.tz);
    clock.SetTimeZone("");
    EXPECT_EQ(wc::TimeZone(), "");
    EXPECT_EQ(wc::ToLocal(c.utcMs).utcOffsetSeconds, c.offset);
  }
  // Nonsense in TZ falls back to the system's setting, with a warning.
  ScopedTz tz("Not a zone!");
  engine::Log::Capture(true);
  clock.SetTimeZone("");
  EXPECT_NE(engine::Log::Captured().find("TZ"), std::string::npos);
  engine::Log::Capture(false);
}

TEST_F(LocalTimeTest, AZoneTheDatabaseLacksIsRefused) {
  clock.SetTimeZone("Europe/Berlin");
  engine::Log::Capture(true);
  wc::SetTimeZone("Mars/Olympus_Mons");
  EXPECT_NE(engine::Log::Captured().find("not in the tz database"), std::string::npos);
  engine::Log::Capture(false);
  EXPECT_EQ(wc::TimeZone(), "Europe/Berlin");
  EXPECT_EQ(wc::ToLocal(1719835200000LL).utcOffsetSeconds, 7200) << "the zone stays as it was";
}

TEST_F(LocalTimeTest, EveryInt64IsAnInstantOfTheCalendar) {
  // Stored times can be anything; none may overflow the conversions.
  engine::Log::Capture(true);
  clock.SetTimeZone("UTC");
  EXPECT_EQ(wc::ToLocal(INT64_MIN + 7).year, 1);
  EXPECT_EQ(wc::ToLocal(INT64_MIN + 7).year, 1);
  const std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("time -9223372036854775801 is outside the years 1 to 9999"), std::string::npos) << log;
  EXPECT_EQ(log.find("outside", log.find("outside") + 1), std::string::npos) << "said once for a value read again";
  for (const char* zone : {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago", "America/Havana"}) {
    SCOPED_TRACE(zone);
    clock.SetTimeZone(zone);
    for (int64_t low : {INT64_MIN, INT64_MIN + 1, wc::kMinUtcMs - 1}) {
      EXPECT_EQ(wc::ToLocal(low).year, 1);
      EXPECT_EQ(wc::ToUtc(low).year, 1);
      EXPECT_EQ(Text(wc::ToUtc(low)), "0001-01-02 00:00:00 +0");
      EXPECT_GT(wc::NextLocalMidnight(low), wc::kMinUtcMs);
    }
    for (int64_t high : {INT64_MAX, INT64_MAX - 999, wc::kMaxUtcMs + 1}) {
      EXPECT_EQ(wc::ToLocal(high).year, 9999);
      EXPECT_EQ(Text(wc::ToUtc(high)), "9999-12-30 23:59:59 +0");
      EXPECT_GT(wc::NextLocalMidnight(high), wc::kMaxUtcMs);
    }
    EXPECT_EQ(wc::NextLocalMidnight(INT64_MAX), INT64_MAX);
    const int64_t latest = wc::FromLocal(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    const int64_t earliest = wc::FromLocal(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    EXPECT_LT(latest, wc::kMaxUtcMs + 2 * kDay) << "9999-12-31 23:59:59 local at the latest";
    EXPECT_GT(earliest, wc::kMinUtcMs - 2 * kDay) << "0001-01-01 00:00 local at the earliest";
    EXPECT_EQ(wc::ToLocal(latest).year, 9999);
    EXPECT_EQ(wc::ToLocal(earliest).year, 1);
    EXPECT_EQ(wc::ToLocal(wc::FromLocal(2024, 1, INT_MAX)).year, 9999);
    EXPECT_EQ(wc::ToLocal(wc::FromLocal(2024, INT_MIN, 1)).year, 1);
    // Carrying stays exact inside the range.
    EXPECT_EQ(wc::FromLocal(2024, 14, 1), wc::FromLocal(2025, 2, 1));
    EXPECT_EQ(wc::FromLocal(2024, 0, 1), wc::FromLocal(2023, 12, 1));
    EXPECT_EQ(wc::FromLocal(2024, 3, 0, 24), wc::FromLocal(2024, 3, 1));
  }
  engine::Log::Capture(false);

  // The virtual device clock stays in the range too.
  clock.SetDeviceTime(INT64_MAX);
  EXPECT_EQ(wc::NowUtcMs(), wc::kMaxUtcMs);
  clock.Advance(5);
  EXPECT_EQ(wc::NowUtcMs(), wc::kMaxUtcMs);
  clock.SetDeviceTime(INT64_MIN);
  EXPECT_EQ(wc::NowUtcMs(), wc::kMinUtcMs);
  clock.StepFrames(60);
  EXPECT_EQ(wc::NowUtcMs(), wc::kMinUtcMs + 1000);
}

}  // namespace
