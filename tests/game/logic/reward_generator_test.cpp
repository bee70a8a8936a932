/*
 * Checks reward binding at two levels: the static functions get hand-made tiers and balances,
 * while the fixture tests set balances in Reward(), bind whole grids from the configured tables
 * and read the expectations left in Game(). Both levels reduce a bound grid to a Counted, so they
 * assert how many cells pay and how much, not which cells were drawn. Balances, audit mode and
 * replaced tables have to be in place before the binding call, because tier and H are worked out
 * from them during it.
 */
#include "game/logic/reward_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/logic/grid_helpers.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using UI::Game::CardItemMeta;
using UI::Game::RewardGenerator;
using UI::Game::RewardMeta;
using UI::Game::RewardTierRow;

struct Counted {
  int cash = 0;
  int gold = 0;
  // Sets collapse equal amounts, so comparing with a one-element set proves that every cell of
  // that kind pays the same unit.
  std::set<int64_t> cashUnits;
  std::set<int64_t> goldUnits;
  bool centrePays = false;
};

Counted Count(const std::vector<CardItemMeta>& cells) {
  Counted c;
  for (const CardItemMeta& cell : cells) {
    // Cells without a reward leave before the centre check, so an empty centre does not set the
    // flag. Whatever is neither None nor Cash counts as gold below.
    if (cell.rewardMeta.type == RewardType::RewardTypeNone) continue;
    if (cell.IsCenter()) c.centrePays = true;
    if (cell.rewardMeta.type == RewardType::RewardTypeCash) {
      ++c.cash;
      c.cashUnits.insert(cell.rewardMeta.unitReward);
    } else {
      ++c.gold;
      c.goldUnits.insert(cell.rewardMeta.unitReward);
    }
  }
  return c;
}

TEST(RewardTierTest, FirstRowAtOrAboveTheBalanceElseTheLast) {
  // Fields follow the table's column order: Id, HaveValue, Type, UnitReward, Min, Max. A balance
  // equal to HaveValue still belongs to that row: 100 gives 10000, 101 moves on to the second row
  // and gives 5000, and 301 is above all three rows and stays on the last one with 100.
  const std::vector<RewardTierRow> rows{{1, 100, 2, 10000, 1, 4}, {2, 200, 2, 5000, 1, 3}, {3, 300, 2, 100, 1, 2}};
  struct Case {
    int64_t balance;
    int64_t unit;
  };
  for (const Case& c :
       std::vector<Case>{{0, 10000}, {100, 10000}, {101, 5000}, {300, 100}, {301, 100}, {1 << 30, 100}}) {
    auto meta = RewardGenerator::SelectTier(rows, c.balance);
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->unitReward, c.unit) << "balance " << c.balance;
    EXPECT_EQ(meta->type, RewardType::RewardTypeCash);
  }
  EXPECT_FALSE(RewardGenerator::SelectTier({}, 0).has_value());
  // Any Type but 2 is a coin tier.
  EXPECT_EQ(RewardGenerator::SelectTier({{7, 10, 1, 60, 2, 8}}, 0)->type, RewardType::RewardTypeGold);
  EXPECT_EQ(RewardGenerator::SelectTier({{7, 10, 0, 60, 2, 8}}, 0)->type, RewardType::RewardTypeGold);
  EXPECT_EQ(RewardGenerator::SelectTier({{7, 10, 1, 60, 2, 8}}, 0)->ToString(),
            "type:RewardTypeGold unitReward:60 min2 max8");
}

TEST(RewardTierTest, AuditModeFixesAmountsAndCounts) {
  // Both audit tiers end with min equal to max, which makes H 0 and the number of bound cells
  // independent of the player's expectation.
  EXPECT_EQ(RewardGenerator::ApplyAuditMode({RewardType::RewardTypeCash, 10000, 1, 4}),
            (RewardMeta{RewardType::RewardTypeCash, 100, 1, 1}));
  EXPECT_EQ(RewardGenerator::ApplyAuditMode({RewardType::RewardTypeGold, 60, 2, 8}),
            (RewardMeta{RewardType::RewardTypeGold, 10, 8, 8}));
}

TEST(RewardTierTest, ExpectationsAndH) {
  EXPECT_FLOAT_EQ(RewardGenerator::DollarExpectation(0, 300, 70), 70.0f);
  // The balance is in 1/10000 dollars, the limit in whole dollars. At 150 of 300 the remaining
  // share is 0.5, so the result is 35 / e^(150/70), about 4.11; at the limit the share and the
  // result are 0.
  EXPECT_NEAR(RewardGenerator::DollarExpectation(150 * 10000, 300, 70), 0.5 * 70 / std::exp(150.0 / 70), 1e-4);
  EXPECT_FLOAT_EQ(RewardGenerator::DollarExpectation(300 * 10000, 300, 70), 0.0f);
  EXPECT_FLOAT_EQ(RewardGenerator::CoinExpectation(0, 0.5f, 1000000), 1000.0f);
  // The root is taken of balance x 0.5 + 1000000, here 1500000, which gives about 1224.7.
  EXPECT_FLOAT_EQ(RewardGenerator::CoinExpectation(1000000, 0.5f, 1000000), std::sqrt(1500000.0f));
  // Nothing that is not a number reaches the records.
  EXPECT_EQ(RewardGenerator::DollarExpectation(0, 0, 70), 0.0f);
  EXPECT_EQ(RewardGenerator::DollarExpectation(10000, 300, 0), 0.0f);
  EXPECT_EQ(RewardGenerator::CoinExpectation(0, 0.5f, -5), 0.0f);

  struct Case {
    RewardMeta meta;
    float expectation;
    float initialH;
    float h;
  };
  // H is (expectation x initialH - unit x min) / (unit x (max - min)), with a cash unit turned
  // into dollars first. The first case gives 3.802 / 3, about 1.27. The third gives -110 / 360,
  // about -0.31, so negative values are passed on unclamped. A zero unit or max not above min
  // gives 0 instead of a division by zero, and the last product overflows float and has to come
  // back as the largest finite value.
  const std::vector<Case> cases{
      // (70 x 0.0686 - 1 x 1) / (1 x 3)
      {{RewardType::RewardTypeCash, 10000, 1, 4}, 70, 0.0686f, (70 * 0.0686f - 1) / 3},
      // (1000 x 1 - 60 x 2) / (60 x 6)
      {{RewardType::RewardTypeGold, 60, 2, 8}, 1000, 1, (1000.0f - 120) / 360},
      {{RewardType::RewardTypeGold, 60, 2, 8}, 10, 1, (10.0f - 120) / 360},
      {{RewardType::RewardTypeGold, 0, 2, 8}, 1000, 1, 0},   // no unit reward
      {{RewardType::RewardTypeGold, 60, 4, 4}, 1000, 1, 0},  // no further cell
      {{RewardType::RewardTypeGold, 60, 5, 3}, 1000, 1, 0},
      {{RewardType::RewardTypeGold, 1, 0, 1}, 3e38f, 1e10f, std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RewardGenerator::InitialH(c.meta, c.expectation, c.initialH), c.h, 1e-5) << c.meta.ToString();
  }
}

TEST(RewardBindingTest, EndsForEveryTierAndNeverPaysTheCentre) {
  struct Case {
    const char* name;
    int min;
    int max;
    float h;
    int prefilled;  // cells already paying dollars
    int bound;
  };
  // A 5 x 5 grid without its centre has 24 payable cells, which caps every count: 20 prefilled
  // cells leave 4 even for a minimum of 8. A negative minimum counts as 0, the minimum wins over a
  // smaller maximum, and an H that is not a number adds nothing to the minimum.
  const std::vector<Case> cases{
      {"OnlyTheMinimum", 2, 8, 0.0f, 0, 2},
      {"NegativeH", 2, 8, -3.0f, 0, 2},
      {"AllTheMaximum", 2, 8, 1.0f, 0, 8},
      {"MoreThanTheGridHolds", 30, 40, 1.0f, 0, 24},
      {"MinimumBeyondTheFreeCells", 8, 8, 1.0f, 20, 4},
      {"GridAlreadyFull", 1, 3, 1.0f, 24, 0},
      {"NegativeMinimum", -5, 3, 1.0f, 0, 3},
      {"Nothing", 0, 0, 1.0f, 0, 0},
      {"MaxBelowMin", 5, 2, 1.0f, 0, 5},
      {"HNotANumber", 1, 6, std::nanf(""), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CardItemMeta> cells = roundtest::PlainCells();
    int filled = 0;
    for (CardItemMeta& cell : cells) {
      if (filled < c.prefilled && !cell.IsCenter()) {
        cell.rewardMeta = {RewardType::RewardTypeCash, 7};
        ++filled;
      }
    }
    const RewardMeta meta{RewardType::RewardTypeGold, 60, c.min, c.max};
    // Every H here is at most 0, at least 1 or not a number, so the count is exact and the seed 42
    // can only influence which cells are taken.
    EXPECT_EQ(RewardGenerator::BindItemRewardByMeta(cells, meta, 42, c.h), c.bound);
    Counted counted = Count(cells);
    EXPECT_EQ(counted.gold, c.bound);
    EXPECT_EQ(counted.cash, c.prefilled);  // dollar cells stay dollar cells
    EXPECT_FALSE(counted.centrePays);
  }
}

TEST(RewardBindingTest, FurtherCellsAppearWithProbabilityH) {
  int total = 0;
  const int grids = 400;
  // The loop index is the seed, which makes the total repeatable. A walk that stopped at its first
  // failed step would average about 2.33 and miss the tolerance.
  for (int seed = 0; seed < grids; ++seed) {
    std::vector<CardItemMeta> cells = roundtest::PlainCells();
    total += RewardGenerator::BindItemRewardByMeta(cells, {RewardType::RewardTypeGold, 60, 2, 6}, seed, 0.25f);
  }
  // 2 sure cells and 4 further steps at 1/4 each: 3 a grid on average.
  EXPECT_NEAR(static_cast<double>(total) / grids, 3.0, 0.15);
}

class RewardGeneratorTest : public testsupport::RoundLogicTest {};

// Off the phone the withdraw version is 3: RewardConfig3 with a dollar
// tier of 1..4 cells at $1 and a coin tier of 2..8 cells at 60 for a new
// player, whose expectations put H above 1.
TEST_F(RewardGeneratorTest, NewPlayersGridsPayWithinTheirTiers) {
  std::set<std::vector<int>> layouts;
  for (int i = 0; i < 50; ++i) {
    std::vector<CardItemMeta> cells = roundtest::PlainCells();
    RewardGenerator generator;
    generator.BindItemReward(cells);
    Counted counted = Count(cells);
    // With H above 1 every further step succeeds, so both kinds reach their maximum and the counts
    // are exact; only the placement varies between grids.
    EXPECT_EQ(counted.cash, 4);
    EXPECT_EQ(counted.gold, 8);
    EXPECT_EQ(counted.cashUnits, (std::set<int64_t>{10000}));
    EXPECT_EQ(counted.goldUnits, (std::set<int64_t>{60}));
    EXPECT_FALSE(counted.centrePays);
    std::vector<int> layout;
    for (const CardItemMeta& cell : cells) layout.push_back(static_cast<int>(cell.rewardMeta.type));
    layouts.insert(layout);
  }
  EXPECT_GT(layouts.size(), 40u);  // each grid draws its own cells
  // Binding also records the expectations it used; these are the values for zero balances.
  EXPECT_FLOAT_EQ(Game().dollarExpect, 70.0f);
  EXPECT_FLOAT_EQ(Game().coinExpect, 1000.0f);
}

TEST_F(RewardGeneratorTest, TierFollowsTheBalance) {
  struct Case {
    int64_t dollar;
    int64_t unit;
  };
  // 900000 is 90 dollars and still inside its tier; one unit more selects the next one.
  for (const Case& c : std::vector<Case>{{0, 10000}, {900000, 10000}, {900001, 5000}, {2999999, 100}, {9000000, 100}}) {
    Reward().dollar = c.dollar;
    auto meta = RewardGenerator::GetCashRewardMeta();
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->unitReward, c.unit) << "dollar " << c.dollar;
  }
  Reward().gold = 200000;
  EXPECT_EQ(RewardGenerator::GetGoldRewardMeta()->unitReward, 80);
}

TEST_F(RewardGeneratorTest, CapsStopTheirCells) {
  struct Case {
    int64_t dollar;
    int64_t gold;
    bool cash;
    bool coins;
  };
  // A limit is exclusive: one unit below it the kind still pays, on reaching it the kind stops,
  // and the other kind is unaffected.
  const std::vector<Case> cases{
      {300 * 10000 - 1, 0, true, true},  // "DollarMaxSwitch" 300 dollars, in 1/10000
      {300 * 10000, 0, false, true},
      {0, 999999, true, true},  // "CoinMaxSwitch" 1,000,000 coins
      {0, 1000000, true, false},
      {300 * 10000, 1000000, false, false},
  };
  for (const Case& c : cases) {
    Reward().dollar = c.dollar;
    Reward().gold = c.gold;
    std::vector<CardItemMeta> cells = roundtest::PlainCells();
    RewardGenerator().BindItemReward(cells);
    Counted counted = Count(cells);
    EXPECT_EQ(counted.cash > 0, c.cash) << c.dollar << " " << c.gold;
    EXPECT_EQ(counted.gold > 0, c.coins) << c.dollar << " " << c.gold;
  }
}

TEST_F(RewardGeneratorTest, AuditModeGridHasOneCentAndEightTimesTenCoins) {
  testsupport::SetAuditMode(true);
  // Non-zero balances show that the audit amounts and counts do not depend on what the player
  // holds.
  Reward().dollar = 123456;
  Reward().gold = 5000;
  for (int i = 0; i < 10; ++i) {
    std::vector<CardItemMeta> cells = roundtest::PlainCells();
    RewardGenerator().BindItemReward(cells);
    Counted counted = Count(cells);
    EXPECT_EQ(counted.cash, 1);
    EXPECT_EQ(counted.cashUnits, (std::set<int64_t>{100}));
    EXPECT_EQ(counted.gold, 8);
    EXPECT_EQ(counted.goldUnits, (std::set<int64_t>{10}));
  }
}

TEST_F(RewardGeneratorTest, TiersTooLargeForTheGridStillEnd) {
  ReplaceTable("RewardConfig3",
               "Id\tHaveValue\tType\tUnitReward\tMin\tMax\nint\tlong\tint\tlong\tint\tint\n"
               "1\t900000\t2\t10000\t20\t24\n"
               "2\t900000\t1\t60\t20\t30\n");
  std::vector<CardItemMeta> cells = roundtest::PlainCells();
  RewardGenerator().BindItemReward(cells);
  Counted counted = Count(cells);
  // Dollars first; H is below 0 for this tier, so exactly its minimum.
  EXPECT_EQ(counted.cash, 20);
  // The coin tier asks for at least 20, but only 24 - 20 = 4 payable cells are left after the
  // dollars.
  EXPECT_EQ(counted.gold, 4);
  EXPECT_FALSE(counted.centrePays);
}

TEST_F(RewardGeneratorTest, EmptyTierListBindsNothingOfThatKind) {
  ReplaceTable("RewardConfig3",
               "Id\tHaveValue\tType\tUnitReward\tMin\tMax\nint\tlong\tint\tlong\tint\tint\n"
               "1\t900000\t2\t10000\t1\t2\n");
  // The table has only a Type 2 row, so the coin list is empty and selection returns no tier;
  // binding has to skip coins and still place the dollars.
  EXPECT_FALSE(RewardGenerator::GetGoldRewardMeta().has_value());
  std::vector<CardItemMeta> cells = roundtest::PlainCells();
  RewardGenerator().BindItemReward(cells);
  Counted counted = Count(cells);
  EXPECT_GE(counted.cash, 1);
  EXPECT_EQ(counted.gold, 0);
}

TEST_F(RewardGeneratorTest, InitialHStoresTheExpectation) {
  Reward().dollar = 150 * 10000;
  Reward().gold = 1000000;
  // The result is ignored because the stored expectation is what counts. The reward type decides
  // the field: cash writes dollarExpect, gold writes coinExpect, each from the balance set above.
  RewardGenerator::GetInitialH({RewardType::RewardTypeCash, 100, 1, 2});
  EXPECT_NEAR(Game().dollarExpect, 0.5 * 70 / std::exp(150.0 / 70), 1e-4);
  RewardGenerator::GetInitialH({RewardType::RewardTypeGold, 100, 2, 6});
  EXPECT_FLOAT_EQ(Game().coinExpect, std::sqrt(1500000.0f));
}

}  // namespace
