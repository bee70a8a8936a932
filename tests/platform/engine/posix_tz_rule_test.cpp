// The POSIX TZ rules that end the zone files: what reads, and the
// intervals they give.
#include <gtest/gtest.h>

#include "platform/engine/posix_tz_rule.h"

namespace {

using engine::PosixTzRule;

TEST(PosixTzRule, WhatReads) {
  for (const char* good : {"UTC0", "JST-9", "<+0530>-5:30", "<-03>3", "CET-1CEST,M3.5.0,M10.5.0/3",
                           "EST5EDT,M3.2.0,M11.1.0", "<-04>4<-03>,M9.1.6/24,M4.1.6/24", "IST-2IDT,M3.4.4/26,M10.5.0",
                           "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "IST-1GMT0,M10.5.0,M3.5.0/1", "AAA3BBB,J60/2,300/1:30:15",
                           "<+00>0<+02>-2,M3.5.0/1,M10.5.0/3", "EST5EDT"}) {
    EXPECT_TRUE(PosixTzRule::Parse(good)) << good;
  }
  for (const char* bad : {"", "A0", "UTC", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.6.0,M10.5.0",
                          "CET-1CEST,M3.5.7,M10.5.0", "CET-1CEST,J0,J100", "CET-1CEST,366,100", "CET-1CEST,M3.5.0,M10.5.0/168",
                          "<+05", "CET-1:60", "CET-1CEST,M3.5.0,M10.5.0 ", "Europe/Berlin", "CET-1CEST;M3.5.0,M10.5.0"}) {
    EXPECT_FALSE(PosixTzRule::Parse(bad)) << bad;
  }
}

TEST(PosixTzRule, IntervalsOfTheRules) {
  struct Case {
    const char* rule;
    int64_t at;     // UTC seconds
    int64_t begin;  // of the interval holding it
    int64_t end;
    int offset;
  } cases[] = {
      // Berlin 2040: CEST from 03-25 01:00 UTC to 10-28 01:00 UTC.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2224756800, 2216250000, 2234998800, 7200},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2216250000 - 1, 2203549200, 2216250000, 3600},
      // New York 2050: EDT from 03-13 07:00 UTC (second Sunday) to 11-06 06:00 UTC.
      {"EST5EDT,M3.2.0,M11.1.0", 2540289600, 2530767600, 2551327200, -14400},
      // Santiago, southern: summer time from the first Saturday of September
      // at 24:00 to the first Saturday of April at 24:00 (2045-09-03 04:00
      // UTC to 2046-04-08 03:00 UTC).
      {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2388024000, 2388024000, 2406769200, -10800},
      {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2388024000 - 1, 2374714800, 2388024000, -14400},
      // Dublin: "winter time" is the DST of its rule, an hour behind standard
      // (2044-10-30 01:00 UTC to 2045-03-26 01:00 UTC).
      {"IST-1GMT0,M10.5.0,M3.5.0/1", 2368094400, 2361402000, 2374102800, 0},
      // No DST: one interval for ever.
      {"JST-9", 0, INT64_MIN, INT64_MAX, 32400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto rule = PosixTzRule::Parse(c.rule);
    ASSERT_TRUE(rule);
    const engine::ZoneInterval i = rule->At(c.at);
    EXPECT_EQ(i.begin, c.begin) << c.at;
    EXPECT_EQ(i.end, c.end) << c.at;
    EXPECT_EQ(i.offset, c.offset) << c.at;
  }
}

TEST(PosixTzRule, JulianDaysAndYearRoundDst) {
  // J60 is March 1st in every year; zero-based 59 is February 29th in a
  // leap year and March 1st in others.
  const auto julian = PosixTzRule::Parse("AAA0BBB,J60/0,J300/0");
  ASSERT_TRUE(julian);
  EXPECT_EQ(julian->At(1709251200).begin, 1709251200) << "2024-03-01 00:00 UTC";
  EXPECT_EQ(julian->At(1677628800).begin, 1677628800) << "2023-03-01";
  const auto zeroBased = PosixTzRule::Parse("AAA0BBB,59/0,300/0");
  ASSERT_TRUE(zeroBased);
  EXPECT_EQ(zeroBased->At(1709251200).begin, 1709251200 - 86400) << "2024-02-29";
  EXPECT_EQ(zeroBased->At(1677628800).begin, 1677628800) << "2023-03-01";
  // DST all year, as some zones write it: starts Jan 1 00:00, ends Dec 31
  // at 25:00 DST (the next Jan 1 00:00 standard).
  const auto allYear = PosixTzRule::Parse("<-03>3<-02>,0/0,J365/25");
  ASSERT_TRUE(allYear);
  for (int64_t at : {1704067200LL + 3 * 3600, 1719835200LL, 1735700000LL}) {
    EXPECT_EQ(allYear->At(at).offset, -7200) << at;
  }
}

}  // namespace
