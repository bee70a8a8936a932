// The weighted random pick: its exact steps, the float/double mix, and the
// shared generator used for -1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/ienumerable_extensions.h"
#include "platform/engine/log.h"
#include "support/seed_switch.h"

namespace {

namespace IE = Other::IEnumerableExtensions;

// A default Item has an empty name, while the items in the cases are named "e0", "e1" and so on,
// so a returned default can be told from a pick.
struct Item {
  std::string name;
  float weight = 0;
};

// One pick with a given fraction in place of a random draw. The mark is the fraction times the sum
// of the weights.
struct PickCase {
  std::vector<float> weights;
  double fraction;
  int expected;  // index, -1 for the default value
  const char* why;
};

// gtest finds this by argument-dependent lookup, so it stays in the namespace of PickCase; a
// failure then shows the reason for the case.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.why; }

class PickTest : public ::testing::TestWithParam<PickCase> {};

// Example: weights 1, 1, 2 with fraction 0.51 give the mark 2.04. The running sums are 1, 2 and 4,
// so the third element, "e2", is the first to reach it.
TEST_P(PickTest, PicksTheFirstElementWhoseRunningSumReachesTheMark) {
  const PickCase& c = GetParam();
  std::vector<Item> items;
  for (size_t i = 0; i < c.weights.size(); ++i) items.push_back({"e" + std::to_string(i), c.weights[i]});
  Item got = IE::RandomElementByWeight(items, [](const Item& i) { return i.weight; }, c.fraction);
  EXPECT_EQ(got.name, c.expected < 0 ? "" : "e" + std::to_string(c.expected)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickTest,
    ::testing::Values(
        PickCase{{1, 1, 2}, 0.5, 1, "mark 2.0 equals the second running sum: ties go to the earlier"},
        PickCase{{1, 1, 2}, 0.51, 2, "mark just past the second sum"},
        PickCase{{0, 3, 1}, 0.0, 0, "fraction 0 takes the first even with weight 0"},
        PickCase{{0, 0, 0}, 0.7, 0, "all weights 0: mark 0, first element"},
        PickCase{{1, 1, 2}, 0.9999, 2, "near 1: the last"},
        PickCase{{}, 0.5, -1, "empty sequence: default"},
        PickCase{{-1, 2, 3}, 0.25, 1, "negative weights are simply added: sums -1, 1, 4 against mark 1"},
        // Six weights of 0.3: the double total rounds to 1.8000001f while the
        // float running sum ends at 1.7999999f, below the mark.
        PickCase{{0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, 0.9999999999, -1,
                 "float running sum left just below the mark: default"}));

// The first pass adds up the total with 3 calls. The second stops where the running sum reaches
// the mark 2.0, at the second element, after 2 more.
TEST(RandomWeightTest, WeightsAreReadOncePerElementThenOncePerVisitedElement) {
  std::vector<float> w{1, 1, 2};
  int calls = 0;
  float got = IE::RandomElementByWeight(w, [&](float x) { ++calls; return x; }, 0.5);
  // The first two elements are both 1, so this value alone does not show which one was picked; the
  // call count does.
  EXPECT_EQ(got, 1.0f);
  EXPECT_EQ(calls, 3 + 2);
}

TEST(RandomWeightTest, WorksOnPairsKeyedByInt) {
  std::vector<std::pair<int, float>> balls{{7, 1.0f}, {12, 3.0f}};
  // The total is 4 and the mark 1.2: the first sum, 1, falls short and the second, 4, reaches it.
  auto got = IE::RandomElementByWeight(balls, [](const std::pair<int, float>& b) { return b.second; }, 0.3);
  EXPECT_EQ(got.first, 12);
}

TEST(RandomWeightTest, LogsOnlyWithTheSwitchOnAndMarksTheDefault) {
  std::vector<float> w{1, 1, 2};
  engine::Log::Capture(true);
  IE::SetLogSwitch(nullptr);
  IE::RandomElementByWeight(w, [](float x) { return x; }, 0.5);
  EXPECT_EQ(engine::Log::Captured().find("RandomWeight"), std::string::npos);

  engine::Log::Capture(true);
  IE::SetLogSwitch([] { return true; });
  IE::RandomElementByWeight(w, [](float x) { return x; }, 0.5);
  std::vector<float> none;
  IE::RandomElementByWeight(none, [](float x) { return x; }, 0.5);
  std::string logged = engine::Log::Captured();
  // The switch outlives this test, so it is taken out again to keep later picks from logging.
  IE::SetLogSwitch(nullptr);
  engine::Log::Capture(false);
  // Total 4 times 0.5 gives the mark 2, and the running sum stops at exactly 2.
  EXPECT_THAT(logged, ::testing::HasSubstr(
                          "RandomWeight: totalWeight=4 random=0.5 randomWeightIndex=2 currentWeightIndex=2"));
  EXPECT_THAT(logged, ::testing::HasSubstr("RandomWeight: [Return default] totalWeight=0"));
}

TEST(RandomWeightTest, MinusOneDrawsFromOneSharedGeneratorDeterministicUnderTheSeedSwitch) {
  std::vector<int> items(100);
  for (int i = 0; i < 100; ++i) items[i] = i + 1;
  // 50 picks among the values 1 to 100, all with weight 1.
  auto run = [&] {
    std::vector<int> picks;
    for (int i = 0; i < 50; ++i) picks.push_back(IE::RandomElementByWeight(items, [](int) { return 1.0f; }, -1));
    return picks;
  };
  std::vector<int> first, second;
  {
    // Each switch lives in its own block, so the first is gone before the second starts the
    // sequence again from the same seed.
    testsupport::SeedSwitch seed(1234);
    first = run();
  }
  {
    testsupport::SeedSwitch seed(1234);
    second = run();
  }
  EXPECT_EQ(first, second);
  // Picks made back to back (same millisecond) still differ.
  std::set<int> distinct(first.begin(), first.end());
  // 50 even draws from 100 values give about 39 distinct ones, so 25 leaves ample room. A
  // generator seeded anew from the clock for each pick would repeat itself within a millisecond.
  EXPECT_GT(distinct.size(), 25u);
  // 0 is what a default int would be, so it would mean that no element was picked.
  for (int p : first) EXPECT_TRUE(p >= 1 && p <= 100);
}

TEST(RandomWeightTest, RepeatingAPickUntilItDiffersEnds) {
  // The puzzle pieces repeat a pick until it differs from the last one; on
  // a frozen clock this must still end.
  testsupport::SeedSwitch seed(7);
  std::vector<int> pieces{1, 2, 3};
  int last = IE::RandomElementByWeight(pieces, [](int) { return 1.0f; }, -1);
  int tries = 0;
  int next = last;
  // With three equal weights a retry repeats the last piece about one time in three. The limit of
  // 1000 keeps a generator that is stuck from hanging the test.
  while (next == last && tries < 1000) {
    next = IE::RandomElementByWeight(pieces, [](int) { return 1.0f; }, -1);
    ++tries;
  }
  EXPECT_NE(next, last);
  EXPECT_LT(tries, 50);
}

// 0 may be drawn, 1 may not. The fixed seed makes the 10000 draws the same on each run, and ASSERT
// stops at the first one out of range.
TEST(RandomWeightTest, SharedFractionIsInHalfOpenUnitRange) {
  testsupport::SeedSwitch seed(99);
  for (int i = 0; i < 10000; ++i) {
    double f = IE::SharedNextDouble();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
}

}  // namespace
