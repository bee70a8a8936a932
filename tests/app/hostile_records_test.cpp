// The whole game on hostile stored records, seeded: the same driver as the
// libFuzzer target fuzz/record_game.cpp, for a bounded number of cases, so
// every run of the suite has the sanitizers look at the game started on
// records whose numbers are huge, negative, fractional, NaN-like or of the
// wrong type. Each case must reach the home page; over all cases the
// cash-out screen, the prize window and a round must each have run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/app/record_fuzz.h"

namespace {

using namespace testsupport::recordfuzz;

constexpr int kCases = 24;

TEST(HostileRecords, TheGameRunsOnThemThroughEveryScreen) {
  int cashout = 0, prize = 0, rounds = 0, repaired = 0;
  for (int n = 0; n < kCases; ++n) {
    const uint64_t seed = 0x5EED0000u + static_cast<uint64_t>(n);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A sanitizer report ends the process: the last seed printed is its case.
    std::printf("hostile records, seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    Choices choices(seed);
    const auto records = HostileRecords(choices);
    const RunReport report = RunGame(records, choices);
    ASSERT_TRUE(report.home) << report.log.substr(0, 4000);
    cashout += report.cashout;
    prize += report.prize;
    rounds += report.round;
    if (report.log.find("is outside") != std::string::npos) ++repaired;
  }
  // Most cases reach every screen (some records take the way there away:
  // no cards, the prize activity ended).
  EXPECT_GE(cashout, kCases / 2);
  EXPECT_GE(prize, kCases / 2);
  EXPECT_GE(rounds, kCases / 2);
  EXPECT_GT(repaired, 0) << "the cases hold numbers that need repair";
}

}  // namespace
