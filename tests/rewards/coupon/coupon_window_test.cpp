// The coupon window: three local calendar days of network time from the
// first opening, its day number and its "Nd HH:MM:SS" countdown, in a zone
// without DST and in zones with a DST change inside the window, each
// window starting at 23:59 local time; and in Havana, whose clocks go back
// from 01:00 to midnight.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/utils/utils.h"
#include "platform/engine/wall_clock.h"
#include "rewards/coupon/coupon_fixture.h"

namespace {

using Coupon::CouponUtil;
using coupontest::CouponTest;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

int64_t Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  Other::DateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.utcOffsetSeconds = 0;
  return static_cast<int64_t>(Other::Utils::DateTimeToJavaTimestamp(t));
}

struct Probe {
  int64_t at;  // UTC ms
  int day;
  const char* text;
  bool outDate;
};

struct WindowCase {
  const char* name;
  const char* zone;
  int64_t start;  // 23:59 local
  int64_t end;    // local midnight three calendar days on
  std::vector<Probe> probes;
};

class CouponWindowTest : public CouponTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CouponWindowTest, DaysAndCountdown) {
  const WindowCase& c = GetParam();
  clock_.SetTimeZone(c.zone);
  clock_.SetDeviceTime(c.start);
  const auto local = engine::WallClock::ToLocal(c.start);
  ASSERT_EQ(local.hour, 23);
  ASSERT_EQ(local.minute, 59);

  FunBingo(R"({"cash_coupon_switch":1})");
  Coupons().Init();
  ASSERT_TRUE(Coupons().isCouponOpen);
  EXPECT_EQ(Game().couponStartTimestamp, c.start);
  EXPECT_EQ(Game().couponEndTimestamp, c.end);
  EXPECT_EQ(Game().couponActDay, 1);
  const auto stored = StoredGame();
  EXPECT_TRUE(stored->isCouponInit);
  EXPECT_EQ(stored->couponEndTimestamp, c.end);

  for (const Probe& p : c.probes) {
    clock_.SetDeviceTime(p.at);
    const auto t = engine::WallClock::ToLocal(p.at);
    const std::string when = std::to_string(t.month) + "-" + std::to_string(t.day) + " " + std::to_string(t.hour) +
                             ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
    EXPECT_EQ(Coupons().GetCurrentDayProgress(), p.day) << when;
    EXPECT_EQ(Coupons().GetExpireDateText(), p.text) << when;
    EXPECT_EQ(Coupons().IsOutDate(), p.outDate) << when;
  }

  // Opened again later, even after the end, the window stays.
  clock_.SetDeviceTime(c.end + 5 * 24 * kHour);
  Coupons().Init();
  EXPECT_TRUE(Coupons().isCouponOpen) << "the activity stays open after its window";
  EXPECT_EQ(Game().couponStartTimestamp, c.start);
  EXPECT_EQ(Game().couponEndTimestamp, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CouponWindowTest,
    ::testing::Values(
        // No DST: every day 24 hours.
        WindowCase{"Tokyo",
                   "Asia/Tokyo",
                   Utc(2024, 3, 9, 14, 59),  // 2024-03-09 23:59 JST
                   Utc(2024, 3, 11, 15, 0),  // 2024-03-12 00:00 JST
                   {{Utc(2024, 3, 9, 14, 59), 1, "2d 00:01:00", false},
                    {Utc(2024, 3, 9, 14, 59, 59), 1, "2d 00:00:01", false},
                    {Utc(2024, 3, 9, 15, 0), 2, "2d 00:00:00", false},
                    {Utc(2024, 3, 10, 14, 59, 59), 2, "1d 00:00:01", false},
                    {Utc(2024, 3, 10, 15, 0), 3, "1d 00:00:00", false},
                    {Utc(2024, 3, 11, 3, 56, 18), 3, "0d 11:03:42", false},
                    {Utc(2024, 3, 11, 14, 59, 59), 3, "0d 00:00:01", false},
                    {Utc(2024, 3, 11, 15, 0), 4, "0d 00:00:00", true},
                    {Utc(2024, 3, 20, 0, 0), 4, "0d 00:00:00", true}}},
        // Clocks go forward at 02:00 on 2024-03-10: day 2 has 23 hours.
        WindowCase{"NewYorkSpring",
                   "America/New_York",
                   Utc(2024, 3, 10, 4, 59),  // 2024-03-09 23:59 EST
                   Utc(2024, 3, 12, 4, 0),   // 2024-03-12 00:00 EDT
                   {{Utc(2024, 3, 10, 4, 59), 1, "2d 00:01:00", false},
                    {Utc(2024, 3, 10, 5, 0), 2, "2d 00:00:00", false},
                    {Utc(2024, 3, 10, 6, 59, 59), 2, "1d 22:00:01", false},  // 01:59:59 EST
                    {Utc(2024, 3, 10, 7, 0), 2, "1d 21:00:00", false},       // 03:00 EDT
                    {Utc(2024, 3, 11, 3, 59, 59), 2, "1d 00:00:01", false},  // 23:59:59 EDT, 23 h after midnight
                    {Utc(2024, 3, 11, 4, 0), 3, "1d 00:00:00", false},
                    {Utc(2024, 3, 12, 3, 59, 59), 3, "0d 00:00:01", false},
                    {Utc(2024, 3, 12, 4, 0), 4, "0d 00:00:00", true}}},
        // Clocks go back at 03:00 on 2024-10-27: day 2 has 25 hours.
        WindowCase{"BerlinAutumn",
                   "Europe/Berlin",
                   Utc(2024, 10, 26, 21, 59),  // 2024-10-26 23:59 CEST
                   Utc(2024, 10, 28, 23, 0),   // 2024-10-29 00:00 CET
                   {{Utc(2024, 10, 26, 21, 59), 1, "2d 00:01:00", false},
                    {Utc(2024, 10, 26, 22, 0), 2, "2d 00:00:00", false},
                    {Utc(2024, 10, 27, 0, 30), 2, "1d 21:30:00", false},  // 02:30 CEST
                    {Utc(2024, 10, 27, 1, 30), 2, "1d 21:30:00", false},  // 02:30 CET, the same wall time
                    {Utc(2024, 10, 27, 22, 59, 59), 2, "1d 00:00:01", false},  // 23:59:59 CET, 25 h on
                    {Utc(2024, 10, 27, 23, 0), 3, "1d 00:00:00", false},
                    {Utc(2024, 10, 28, 22, 59, 59), 3, "0d 00:00:01", false},
                    {Utc(2024, 10, 28, 23, 0), 4, "0d 00:00:00", true}}},
        // Clocks go back from 01:00 to 00:00 on 2024-11-03: the window ends
        // at the first of the two midnights.
        WindowCase{"HavanaMidnightTwice",
                   "America/Havana",
                   Utc(2024, 11, 1, 3, 59),  // 2024-10-31 23:59 CDT
                   Utc(2024, 11, 3, 4, 0),   // 2024-11-03 00:00 CDT
                   {{Utc(2024, 11, 1, 3, 59), 1, "2d 00:01:00", false},
                    {Utc(2024, 11, 1, 4, 0), 2, "2d 00:00:00", false},
                    {Utc(2024, 11, 3, 3, 59, 59), 3, "0d 00:00:01", false},  // 23:59:59 CDT
                    {Utc(2024, 11, 3, 4, 0), 4, "0d 00:00:00", true},
                    {Utc(2024, 11, 3, 4, 30), 4, "0d 00:00:00", true},   // 00:30 CDT
                    {Utc(2024, 11, 3, 5, 30), 4, "0d 00:00:00", true}}}),  // 00:30 CST, the same wall time
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CouponTest, TheHavanaWindowEndsAtTheFirstMidnightWhateverWasComputedBefore) {
  // Whatever local time the game turned into an instant just before (a
  // summer or a winter date), the end is the first of the two midnights,
  // and from it on the window is over.
  clock_.SetTimeZone("America/Havana");
  FunBingo(R"({"cash_coupon_switch":1})");
  for (int priorMonth : {7, 12}) {
    SCOPED_TRACE(priorMonth);
    Game().isCouponInit = false;
    clock_.SetDeviceTime(Utc(2024, 11, 1, 3, 59));  // 2024-10-31 23:59 CDT
    engine::WallClock::FromLocal(2024, priorMonth, 1, 12);
    Coupons().Init();
    EXPECT_EQ(Game().couponEndTimestamp, Utc(2024, 11, 3, 4, 0));
    clock_.SetDeviceTime(Utc(2024, 11, 3, 4, 30));
    EXPECT_TRUE(Coupons().IsOutDate());
    EXPECT_EQ(Coupons().GetExpireDateText(), "0d 00:00:00");
  }
}

TEST_F(CouponTest, ClosedActivityIsDayZero) {
  FunBingo("{}");
  Coupons().Init();
  EXPECT_FALSE(Coupons().isCouponOpen);
  EXPECT_EQ(Coupons().GetCurrentDayProgress(), 0);
  EXPECT_TRUE(Coupons().IsOutDate()) << "no window was ever fixed";
}

TEST_F(CouponTest, SpanTextWritesDaysAsTheyAre) {
  clock_.SetTimeZone("UTC");
  EXPECT_EQ(CouponUtil::SpanText(0, 1 * 24 * kHour + 5 * kHour + 3 * kMinute + 42 * kSecond + 999), "1d 05:03:42");
  EXPECT_EQ(CouponUtil::SpanText(0, 12 * 24 * kHour + 10 * kHour + 10 * kMinute + 10 * kSecond), "12d 10:10:10");
  EXPECT_EQ(CouponUtil::SpanText(5 * kHour, 0), "0d 00:00:00");
}

}  // namespace
