// How many coupons a reward adds: the day's thresholds, the amount rows,
// the bands, and the draws through the one process-wide generator.
#include "rewards/coupon/coupon_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rewards/coupon/coupon_fixture.h"
#include "support/seed_switch.h"

namespace {

using AppSettings::CouponAmountConfigSetting;
using AppSettings::CouponDayConfigSetting;
using Coupon::CouponGenerator;
using Coupon::DayConfig;
using coupontest::CouponTest;

CouponDayConfigSetting DayRow(int id, int openDay, float v1, float v2) {
  CouponDayConfigSetting r;
  r.id = id;
  r.openDay = openDay;
  r.value1 = v1;
  r.value2 = v2;
  return r;
}

CouponAmountConfigSetting AmountRow(int id, int amount, std::array<float, 5> w) {
  CouponAmountConfigSetting r;
  r.id = id;
  r.couponAmount = amount;
  r.weight1 = w[0];
  r.weight2 = w[1];
  r.weight3 = w[2];
  r.weight4 = w[3];
  r.weight5 = w[4];
  return r;
}

TEST_F(CouponTest, DayConfigTakesTheLastRowOfTheDayElseTheFallback) {
  const std::vector<CouponDayConfigSetting> rows{DayRow(1, 1, 30, 60), DayRow(2, 2, 60, 85), DayRow(7, 2, 70, 90)};
  struct Case {
    int day, id, openDay;
    float v1, v2;
  };
  for (const Case& c : {Case{1, 1, 1, 30, 60}, Case{2, 7, 2, 70, 90}, Case{3, 4, 4, 99, 999},
                        Case{4, 4, 4, 99, 999}, Case{0, 4, 4, 99, 999}}) {
    const DayConfig d = CouponGenerator::DayConfigOf(c.day, rows);
    EXPECT_EQ(d.id, c.id) << c.day;
    EXPECT_EQ(d.openDay, c.openDay) << c.day;
    EXPECT_FLOAT_EQ(d.value1, c.v1) << c.day;
    EXPECT_FLOAT_EQ(d.value2, c.v2) << c.day;
  }
  EXPECT_EQ(DayConfig(4, 4, 99, 999).ToString(), "id=4, openDay=4, value1=99, value2=999");
  EXPECT_EQ(Coupon::CountConfig(3, 0.5f).ToString(), "value=3 weight=0.5");
}

// Draws the count many times; returns how often each of 0..5 came.
std::array<int, 6> Tally(const DayConfig& day, int calCount, const std::vector<CouponAmountConfigSetting>& rows,
                         int draws) {
  std::array<int, 6> seen{};
  for (int i = 0; i < draws; ++i) {
    const int n = CouponGenerator::FinalCountOf(day, calCount, rows);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 5);
    if (n >= 0 && n <= 5) ++seen[static_cast<size_t>(n)];
  }
  return seen;
}

TEST_F(CouponTest, BandsOfCoinsEverAdded) {
  const std::vector<CouponAmountConfigSetting> rows{AmountRow(1, 0, {0, 0, 1, 0, 0})};  // always 3
  const DayConfig fallback(4, 4, 99, 999);
  // Below value1 coupons always come.
  EXPECT_EQ(Tally(fallback, 98, rows, 200)[3], 200);
  // From value1 up to value2 with even odds.
  for (int c : {99, 500, 998}) {
    const auto seen = Tally(fallback, c, rows, 2000);
    EXPECT_EQ(seen[0] + seen[3], 2000) << c;
    EXPECT_NEAR(seen[3], 1000, 120) << c;
  }
  // From value2 on none.
  EXPECT_EQ(Tally(fallback, 999, rows, 200)[0], 200);
  EXPECT_EQ(Tally(fallback, 5000, rows, 200)[0], 200);
}

TEST_F(CouponTest, AmountRowsApplyFromTheirCount) {
  const std::vector<CouponAmountConfigSetting> rows{AmountRow(1, 10, {1, 0, 0, 0, 0}),
                                                    AmountRow(2, 30, {0, 0, 0, 0, 1})};
  EXPECT_EQ(CouponGenerator::CouponCountOf(9, rows), 0) << "every row above the count: none, even when certain";
  EXPECT_EQ(CouponGenerator::CouponCountOf(10, rows), 1) << "a row applies at its own count";
  EXPECT_EQ(CouponGenerator::CouponCountOf(29, rows), 1);
  EXPECT_EQ(CouponGenerator::CouponCountOf(30, rows), 5) << "the last matching row wins";
  EXPECT_EQ(CouponGenerator::CouponCountOf(30, {}), 0);
  EXPECT_EQ(CouponGenerator::FinalCountOf(DayConfig(1, 1, 30, 60), 9, rows), 0);
}

TEST_F(CouponTest, CountsFollowTheirWeights) {
  const std::vector<CouponAmountConfigSetting> rows{AmountRow(1, 0, {30, 30, 20, 12, 8})};
  const int draws = 10000;
  const auto seen = Tally(DayConfig(1, 1, 30, 60), 0, rows, draws);
  EXPECT_EQ(seen[0], 0);
  const std::array<double, 5> share{0.30, 0.30, 0.20, 0.12, 0.08};
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(seen[k + 1], share[k] * draws, 250) << "count " << k + 1;
}

TEST_F(CouponTest, DrawsComeFromTheSeededSharedGenerator) {
  const std::vector<CouponAmountConfigSetting> rows{AmountRow(1, 0, {1, 1, 1, 1, 1})};
  auto sequence = [&] {
    testsupport::SeedSwitch seed(77);
    std::vector<int> out;
    for (int i = 0; i < 40; ++i) out.push_back(CouponGenerator::CouponCountOf(0, rows));
    return out;
  };
  const std::vector<int> a = sequence();
  EXPECT_EQ(a, sequence()) << "one seed, one sequence";
  // The clock does not move between the draws, yet they differ.
  EXPECT_GT(std::count(a.begin(), a.end(), a.front()), 0);
  EXPECT_LT(std::count(a.begin(), a.end(), a.front()), 40);
}

TEST_F(CouponTest, FinalCountOnTheShippedTables) {
  FunBingo(R"({"cash_coupon_switch":1})");
  EXPECT_EQ(CouponGenerator::GetFinalCouponAddCount(), 0) << "closed before Init";
  Coupons().Init();
  ASSERT_TRUE(Coupons().isCouponOpen);
  // Day 1 of the shipped table: certain below 30 coupons ever added.
  EXPECT_EQ(CouponGenerator::GetDayConfig().id, 1);
  for (int i = 0; i < 50; ++i) {
    const int n = CouponGenerator::GetFinalCouponAddCount();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 5);
  }
  Reward().couponCalCount = 60;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(CouponGenerator::GetFinalCouponAddCount(), 0) << "value2 of day 1";

  // After the window (day 4, the fallback) coupons still come.
  clock_.MoveDeviceTime(5LL * 24 * 3600 * 1000);
  EXPECT_EQ(Coupons().GetCurrentDayProgress(), 4);
  EXPECT_EQ(CouponGenerator::GetDayConfig().id, 4);
  Reward().couponCalCount = 10;
  int given = 0;
  for (int i = 0; i < 50; ++i) given += CouponGenerator::GetFinalCouponAddCount() > 0;
  EXPECT_EQ(given, 50);
}

TEST_F(CouponTest, EvenOddsAreEven) {
  int ones = 0;
  for (int i = 0; i < 4000; ++i) {
    const int v = CouponGenerator::GetRandomValue();
    ASSERT_TRUE(v == 0 || v == 1);
    ones += v;
  }
  EXPECT_NEAR(ones, 2000, 200);
}

}  // namespace
