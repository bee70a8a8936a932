/*
 * Checks the easing curves by value and by name. Evaluate is sampled at the ends, in the middle
 * and just beside the ends for a table of curves, and each curve's name must lead back to it. Two
 * curves are then walked in steps for their shape between those points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/tween/ease.h"

namespace tween {
namespace {

struct EaseCase {
  Ease ease;
  double mid;  // value at 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, EndsAreExactAndMiddleFollowsTheCurve) {
  const EaseCase c = GetParam();
  EXPECT_EQ(Evaluate(c.ease, 0.0), 0.0);
  EXPECT_EQ(Evaluate(c.ease, 1.0), 1.0);
  EXPECT_NEAR(Evaluate(c.ease, 0.5), c.mid, 1e-6);
  // Outside [0, 1] the ends hold.
  EXPECT_EQ(Evaluate(c.ease, -0.5), 0.0);
  // Past the end even OutBack, which overshoots on its way, gives exactly 1.
  EXPECT_EQ(Evaluate(c.ease, 1.5), 1.0);
  // Close to the ends the curve is continuous.
  EXPECT_NEAR(Evaluate(c.ease, 1e-7), 0.0, 1e-5);
  EXPECT_NEAR(Evaluate(c.ease, 1.0 - 1e-7), 1.0, 1e-5);
}

TEST_P(EaseTest, NameRoundTrips) {
  const Ease e = GetParam().ease;
  // The ASSERT ends the test on an empty result, so the next line may dereference it.
  ASSERT_TRUE(EaseFromName(EaseName(e)).has_value());
  EXPECT_EQ(*EaseFromName(EaseName(e)), e);
}

// The middles follow from the usual formulas: OutQuad 1 - 0.5^2 = 0.75, InQuart 0.5^4 = 0.0625.
INSTANTIATE_TEST_SUITE_P(All, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5},
                                           EaseCase{Ease::InSine, 1.0 - std::sqrt(0.5)},
                                           EaseCase{Ease::OutQuad, 0.75},
                                           EaseCase{Ease::InQuart, 0.0625},
                                           EaseCase{Ease::OutQuart, 0.9375},
                                           EaseCase{Ease::OutBounce, 0.765625},
                                           EaseCase{Ease::OutBack, 1.0876975}),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(EaseNames, UnknownNameGivesNothing) {
  EXPECT_FALSE(EaseFromName("OutElastic").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

TEST(EaseShape, OutBackOvershootsAndOutBounceStaysInRange) {
  double maxBack = 0;
  for (int i = 0; i <= 100; ++i) {
    // Dividing a whole number makes the last sample exactly 1, which adding up 0.01 would not
    // ensure.
    const double t = i / 100.0;
    maxBack = std::max(maxBack, Evaluate(Ease::OutBack, t));
    const double b = Evaluate(Ease::OutBounce, t);
    EXPECT_GE(b, 0.0);
    EXPECT_LE(b, 1.0);
  }
  EXPECT_GT(maxBack, 1.05);
}

}  // namespace
}  // namespace tween
