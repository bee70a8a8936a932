#include "data/records/payout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/quiet_log.h"

namespace {

using Data::DollarPayout;
using Data::GoldPayout;
using Data::PayoutUnits;

struct Case {
  float value;
  float multiplier;
  int64_t scale;
  int64_t units;
};

TEST(PayoutTest, TableOfCases) {
  const std::vector<Case> cases{
      {1234.6f, 3, 1, 3703},         // 3703.8 truncated
      {0.12345f, 1, 10000, 1234},    // 1234.5 truncated, not rounded
      {0.05f, 1, 10000, 500},        // shown $0.050
      {0.01f, 5, 10000, 500},        // 0.01f x 5 x 10000 is 499.99998 in float and double
      {0.001f, 1, 10000, 10},        // the smallest dollar amount of the draw
      {0.07f, 3, 10000, 2100},
      {0.5f, 2, 10000, 10000},       // audit mode's amount, doubled
      {12.0f, 5, 10000, 600000},     // a tutorial amount
      {5000.0f, 4, 1, 20000},
      {12345.7f, 1, 1, 12345},
      {999999.94f, 1, 1, 999999},    // a tolerance of 1e-7 would pay 1000000 here
      {8000000.5f, 1, 1, 8000000},
      {0.0f, 5, 10000, 0},
      {-0.05f, 1, 10000, -500},      // toward zero on either side
      {1.0f, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PayoutUnits(c.value, c.multiplier, c.scale), c.units)
        << c.value << " x " << c.multiplier << " x " << c.scale;
  }
}

TEST(PayoutTest, NotANumberPaysNothingAndHugePaysTheLimit) {
  testsupport::QuietLog quiet;
  EXPECT_EQ(PayoutUnits(std::nanf(""), 1, 10000), 0);
  EXPECT_EQ(PayoutUnits(std::numeric_limits<float>::infinity(), 1, 1), 0);
  EXPECT_EQ(PayoutUnits(1, std::nanf(""), 1), 0);
  EXPECT_EQ(PayoutUnits(3e38f, 5, 10000), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(PayoutUnits(-3e38f, 5, 10000), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(PayoutUnits(1e-30f, 5, 10000), 0);
}

TEST(PayoutTest, EveryDollarAmountInThousandthsPaysExactly) {
  // $0.001 to $100 in steps of $0.001, each multiplier: what the player is
  // shown is what is paid. Truncating the float product misses about one
  // amount in ten of these.
  int naiveShort = 0;
  for (int thousandths = 1; thousandths <= 100000; ++thousandths) {
    const float value = static_cast<float>(thousandths / 1000.0);
    for (int mul = 1; mul <= 5; ++mul) {
      const int64_t expected = int64_t{thousandths} * 10 * mul;
      ASSERT_EQ(DollarPayout(value, mul), expected) << value << " x " << mul;
      const volatile float product = value * static_cast<float>(mul) * 10000.0f;
      if (static_cast<int64_t>(product) != expected) ++naiveShort;
    }
  }
  EXPECT_GT(naiveShort, 25000);  // about one in ten of 500000
}

TEST(PayoutTest, CoinAmountsInTenthsTruncate) {
  for (int tenths = 0; tenths <= 2000000; tenths += 7) {
    const float value = static_cast<float>(tenths / 10.0);
    for (int mul = 1; mul <= 5; ++mul) {
      ASSERT_EQ(GoldPayout(value, mul), int64_t{tenths} * mul / 10) << value << " x " << mul;
    }
  }
}

}  // namespace
