/*
 * Checks how multiplier texts become cell values, captions and landing targets. The cells pay 1 to
 * 5, and "?" pays 1, so the tests follow a target from its source, scripted or random, to a value
 * that some cell holds. Table cases pin the edges: unreadable text, numbers out of range and the
 * limits of the tutorial script.
 */
#include "rewards/logic/multiplier_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "support/quiet_log.h"

namespace {

using namespace UI::RandomWin;

TEST(MultiplierTargetTest, CellValuesAndCaptions) {
  struct Case {
    std::string text;
    int value;
    std::string caption;
  };
  // Text that is no whole number reads 0, so "2.5" is not cut to 2, while blanks around a number
  // are accepted. "?" keeps its own caption although its value is 1.
  for (const Case& c : std::vector<Case>{{"3", 3, "x3"}, {"?", 1, "x?"}, {"1", 1, "x1"}, {"", 0, "x0"},
                                         {"abc", 0, "x0"}, {"2.5", 0, "x0"}, {" 4 ", 4, "x4"}}) {
    EXPECT_EQ(RandomItemValue(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(RandomItemText(c.text), c.caption) << "'" << c.text << "'";
  }
}

TEST(MultiplierTargetTest, TargetsNoCellHoldsAreClampedAndLogged) {
  struct Case {
    std::string target;
    int value;
    bool logged;
  };
  testsupport::QuietLog quiet;
  // Numbers clamp to the nearer end, 7 to 5 and -2 to 1. The last target does not fit a 32-bit int
  // and counts as unreadable, so it gives 1 and not 5.
  for (const Case& c : std::vector<Case>{{"1", 1, false}, {"3", 3, false}, {"5", 5, false}, {"?", 1, false},
                                         {"0", 1, true}, {"7", 5, true}, {"-2", 1, true}, {"", 1, true},
                                         {"abc", 1, true}, {"2.5", 1, true}, {"99999999999", 1, true}}) {
    engine::Log::Capture(true);
    EXPECT_EQ(ResolveMultiplierTarget(c.target), c.value) << "'" << c.target << "'";
    EXPECT_EQ(!engine::Log::Captured().empty(), c.logged) << "'" << c.target << "'";
    engine::Log::Capture(false);
  }
}

TEST(MultiplierTargetTest, ScriptedMultipliersBecomeCellValues) {
  testsupport::QuietLog quiet;
  EXPECT_EQ(MultiplierTargetText(5), "5");
  EXPECT_EQ(MultiplierTargetText(4), "4");
  EXPECT_EQ(MultiplierTargetText(0), "1");
  EXPECT_EQ(MultiplierTargetText(9), "5");
  // Fractions are cut, not rounded: 2.7 gives 2. NaN has no integer value, so it needs its own
  // answer.
  EXPECT_EQ(MultiplierTargetText(2.7f), "2");
  EXPECT_EQ(MultiplierTargetText(std::nanf("")), "1");
}

TEST(MultiplierTargetTest, RandomTargetNeverDrawsTheLastCell) {
  EXPECT_EQ(GetRandomTarget(0, false), "3");
  EXPECT_EQ(GetRandomTarget(1, false), "4");
  EXPECT_EQ(GetRandomTarget(2, false), "1");  // "?" pays once
  EXPECT_EQ(GetRandomTarget(3, false), "5");
  EXPECT_EQ(GetRandomTarget(7, false), "5");
  // With the flag set the index no longer matters.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GetRandomTarget(i, true), "2");
}

TEST(MultiplierTargetTest, ChoiceOfTarget) {
  struct Case {
    const char* name;
    MultiplierTargetInput in;
    std::string target;
  };
  // Claim n of the tutorial takes entry n - 1, so claim 3 gets 4; claim 4 has no entry and falls
  // back to the random target.
  const std::array<float, 3> ups{5, 4, 4};
  const std::vector<Case> cases{
      {"random outside the tutorial", {false, false, 1, ups, 0, 0, "4"}, "4"},
      {"first tutorial claim", {false, true, 1, ups, 0, 0, "3"}, "5"},
      {"third tutorial claim", {false, true, 3, ups, 0, 0, "3"}, "4"},
      {"fourth tutorial claim is random", {false, true, 4, ups, 0, 0, "3"}, "3"},
      {"scripted value no cell holds", {false, true, 2, {5, 8, 4}, 0, 0, "3"}, "5"},
      {"scripted zero", {false, true, 1, {0, 4, 4}, 0, 0, "3"}, "1"},
      {"task reward is random in the tutorial", {true, true, 1, ups, 1000, 10, "4"}, "4"},
      {"task reward above the coin switch", {true, false, 1, ups, 1000, 1001, "4"}, "1"},
      {"task reward at the coin switch", {true, false, 1, ups, 1000, 1000, "4"}, "4"},
      {"unreadable random target", {false, false, 1, ups, 0, 0, ""}, "1"},
  };
  testsupport::QuietLog quiet;
  for (const Case& c : cases) EXPECT_EQ(ChooseMultiplierTarget(c.in), c.target) << c.name;
}

}  // namespace
