// Engine randomness: ranges, GUIDs and the seed switch.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "support/seed_switch.h"

namespace {

namespace rnd = engine::Random;

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
  // Collects the distinct values: 3, 4, 5 and 6 must all turn up, and in 2000 draws missing one is
  // practically impossible.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = rnd::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty or reversed range gives its lower bound instead of failing, so Range(5, 2) is 5.
  EXPECT_EQ(rnd::Range(5, 5), 5);
  EXPECT_EQ(rnd::Range(5, 2), 5);
  EXPECT_EQ(rnd::Range(-1, 0), -1);
}

TEST(RandomTest, FloatRangeStaysInsideBothBounds) {
  for (int i = 0; i < 2000; ++i) {
    float v = rnd::Range(0.5f, 1.5f);
    ASSERT_GE(v, 0.5f);
    // The upper bound is allowed here, unlike in the integer overload, which the f suffixes keep
    // out of the call.
    ASSERT_LE(v, 1.5f);
    float u = rnd::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(rnd::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, GuidsHaveTheVersionFourShape) {
  // The third group starts with the version digit 4, the fourth with 8, 9, a or b, which carry the
  // variant bits.
  static const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> all;
  for (int i = 0; i < 100; ++i) {
    std::string g = rnd::NewGuid();
    EXPECT_TRUE(std::regex_match(g, shape)) << g;
    all.insert(g);
  }
  EXPECT_EQ(all.size(), 100u);
}

struct Draws {
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<std::string> guids;
  std::vector<int32_t> seeds;
  // Compares member by member, so two runs are equal only if each list matches in length, order
  // and value.
  bool operator==(const Draws&) const = default;
};

// Runs the same interleaved sequence of calls each time, so results differ only through the state
// of the generators.
Draws Draw() {
  Draws d;
  for (int i = 0; i < 20; ++i) {
    d.ints.push_back(rnd::Range(0, 1000000));
    d.floats.push_back(rnd::Range(0.0f, 1.0f));
    d.guids.push_back(rnd::NewGuid());
    d.seeds.push_back(rnd::GuidHashSeed());
    d.seeds.push_back(rnd::ClockSeed());
  }
  return d;
}

TEST(RandomTest, SeedSwitchMakesEverySeedDeterministic) {
  Draws first, again, other;
  {
    testsupport::SeedSwitch seed(42);
    EXPECT_TRUE(rnd::IsDeterministic());
    first = Draw();
  }
  EXPECT_FALSE(rnd::IsDeterministic());
  {
    // Setting 42 again must restart the sequence, not carry on from where the first block stopped.
    testsupport::SeedSwitch seed(42);
    again = Draw();
  }
  {
    testsupport::SeedSwitch seed(43);
    other = Draw();
  }
  EXPECT_EQ(first, again);
  EXPECT_NE(first.ints, other.ints);
  EXPECT_NE(first.guids, other.guids);
  EXPECT_NE(first.seeds, other.seeds);
  // Without the switch, two runs differ.
  EXPECT_NE(Draw().guids, Draw().guids);
}

TEST(RandomTest, SeededGeneratorsRepeatAndStayInRange) {
  engine::Rng a(12345), b(12345), c(54321);
  std::vector<int> va, vb, vc;
  for (int i = 0; i < 50; ++i) {
    va.push_back(a.Next(100));
    vb.push_back(b.Next(100));
    vc.push_back(c.Next(100));
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
  for (int i = 0; i < 1000; ++i) {
    double d = a.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    int n = a.Next(-3, 3);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 3);
    // Without arguments the result may be zero but not negative.
    ASSERT_GE(a.Next(), 0);
  }
  // Empty ranges again give the lower bound: 0 for Next(0), 4 for Next(4, 4).
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(4, 4), 4);
}

}  // namespace
