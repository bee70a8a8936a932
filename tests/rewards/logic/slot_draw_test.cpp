/*
 * Checks the slot draw from its configuration to the three symbols shown. Config, Input and Rows
 * build a plain mid-game state, and each test changes just the fields it is about. The order of
 * the tests follows the draw: weights and amounts for coins and dollars, the candidate list, the
 * caps on it, the pick by weight, then the overrides by tutorial and test mode, and last the
 * symbols. Seeded generators make the random parts repeatable, and fixed fractions are passed in
 * where an exact result is expected.
 */
#include "rewards/logic/slot_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "rewards/logic/slot_constant.h"
#include "support/quiet_log.h"

namespace {

using Constant::RewardType;
using UI::Slot::SeededSlotRandom;
using UI::Slot::SlotConfigValues;
using UI::Slot::SlotDraw;
using UI::Slot::SlotDrawInput;
using UI::Slot::SlotFinalShowMeta;
using UI::Slot::SlotMeta;

// Version 3's slot configuration.
SlotConfigValues Config() {
  // The A and B values form a straight line, weight = A x balance + B, and K scales the
  // expectation into an amount. The tests below work out their expected numbers from these values,
  // so a change here moves them too.
  SlotConfigValues c;
  c.SlotCoinA = -0.00003f;
  c.SlotCoinB = 40;
  c.SlotDollarA = -0.1167f;
  c.SlotDollarB = 40;
  c.SlotCoinK = 1;
  c.SlotDollarK = 0.2571f;
  c.SlotDollarMax = 6;
  c.SlotDollarDouble = 180;
  c.GuideSlotDollar1 = 12;
  c.GuideSlotCoin2 = 5000;
  c.GuideSlotDollar3 = 8;
  c.GuideSlotUp1 = 5;
  c.GuideSlotUp2 = 4;
  c.GuideSlotUp3 = 4;
  return c;
}

// A mid-game player far from every cap.
SlotDrawInput Input() {
  // Dollar amounts in the records count ten-thousandths, so 10000 is $1, while dollarExpect and
  // dollarMaxSwitch are in whole dollars.
  SlotDrawInput in;
  in.withdrawVersion = 3;
  in.gold = 100000;
  in.dollar = 500000;  // $50
  in.amazonCard = 2;
  in.coinExpect = 2000;
  in.dollarExpect = 4;
  in.dollarMaxSwitch = 300;
  in.coinMaxSwitch = 1000000;
  in.amazonMaxSwitch = 100;
  in.cardCount = 1;
  in.ballCount = 10;
  in.roundGold = 2000;   // between 0.45 and 2.4 expectations
  in.roundCash = 40000;  // $4
  return in;
}

// The shipped table's kinds in the shipped order (weights of its first rows).
std::vector<SlotMeta> Rows() {
  // Arguments are id, weight, piece number and row type. The empty result has to stay first,
  // because a draw whose weights are all zero falls back to the first row.
  return {SlotDraw::FromRow(1, 3, 0, 5),   SlotDraw::FromRow(2, 2.5f, 1, 7), SlotDraw::FromRow(3, 1, 1, 4),
          SlotDraw::FromRow(4, 2, 1, 1),   SlotDraw::FromRow(5, 3, 1, 2),    SlotDraw::FromRow(6, 0.02f, 1, 6),
          SlotDraw::FromRow(7, 0.02f, 2, 6), SlotDraw::FromRow(8, 0.5f, 1, 3)};
}

float WeightOf(const std::vector<SlotMeta>& data, RewardType type) {
  // Returns the first match only: of the two phone rows it reads the one for piece 1. The -1 for a
  // missing kind cannot be mistaken for a capped weight, which is 0.
  for (const SlotMeta& m : data) {
    if (m.type == type) return m.weight;
  }
  return -1;
}

// Draws that log a warning on the way.
class SlotDrawQuietTest : public ::testing::Test {
 protected:
  // Held as a member so that it covers the whole test body, including draws made inside loops.
  testsupport::QuietLog quiet_;
};

TEST(SlotDrawTest, RowKindsAndValues) {
  const std::map<int, RewardType> kinds{{1, RewardType::RewardTypeDB},     {2, RewardType::RewardTypeDS},
                                        {3, RewardType::RewardType777},    {4, RewardType::RewardTypeAmazon},
                                        {5, RewardType::RewardTypeNone},   {6, RewardType::RewardTypeIPhone},
                                        {7, RewardType::RewardTypeBingoCard}, {0, RewardType::RewardTypeNone},
                                        {8, RewardType::RewardTypeNone},   {-1, RewardType::RewardTypeNone}};
  // Row types outside 1 to 7 give the empty kind, so an unknown number in the table cannot pay
  // out.
  for (const auto& [type, kind] : kinds) EXPECT_EQ(SlotDraw::GetSlotType(type), kind) << type;
  // The last argument is the amount: a bingo card row counts 1, a phone row 0, since its piece
  // number already says what is won.
  EXPECT_EQ(SlotDraw::FromRow(2, 2.5f, 3, 7), SlotMeta(2, RewardType::RewardTypeBingoCard, 2.5f, 3, 1));
  EXPECT_EQ(SlotDraw::FromRow(9, 0.1f, 17, 6), SlotMeta(9, RewardType::RewardTypeIPhone, 0.1f, 17, 0));
}

TEST(SlotDrawTest, ConfigurationValuesComeFromTheirOwnKeys) {
  // Every key a different value, integers where the table has them.
  struct Key {
    const char* key;
    Util::ConfigValue value;
    // The member pointer ties a key to the field it must fill, so one loop can check every pair
    // and a value stored in the wrong field shows up under its key.
    float UI::Slot::SlotConfigValues::*member;
    float expected;
  };
  const std::vector<Key> keys{
      {"SlotCoinA", -0.00003f, &SlotConfigValues::SlotCoinA, -0.00003f},
      {"SlotCoinB", 40.5f, &SlotConfigValues::SlotCoinB, 40.5f},
      {"SlotDollarA", -0.35f, &SlotConfigValues::SlotDollarA, -0.35f},
      {"SlotDollarB", 41.0f, &SlotConfigValues::SlotDollarB, 41.0f},
      {"SlotCoinK", 1.25f, &SlotConfigValues::SlotCoinK, 1.25f},
      {"SlotDollarK", 0.3f, &SlotConfigValues::SlotDollarK, 0.3f},
      {"SlotDollarMax", 3.0f, &SlotConfigValues::SlotDollarMax, 3.0f},
      {"SlotDollarDouble", 60.0f, &SlotConfigValues::SlotDollarDouble, 60.0f},
      {"GuideSlotDollar1", int32_t{6}, &SlotConfigValues::GuideSlotDollar1, 6},
      {"GuideSlotCoin2", int32_t{5000}, &SlotConfigValues::GuideSlotCoin2, 5000},
      {"GuideSlotDollar3", int32_t{7}, &SlotConfigValues::GuideSlotDollar3, 7},
      {"GuideSlotUp1", int32_t{5}, &SlotConfigValues::GuideSlotUp1, 5},
      {"GuideSlotUp2", int32_t{3}, &SlotConfigValues::GuideSlotUp2, 3},
      {"GuideSlotUp3", int32_t{2}, &SlotConfigValues::GuideSlotUp3, 2},
  };
  Util::ConfigMap map;
  // The map holds both floats and 32-bit integers; the configuration has to turn either into a
  // float.
  for (const Key& k : keys) map.Add(k.key, k.value);
  const SlotConfigValues config = SlotConfigValues::FromConfigMap(map);
  for (const Key& k : keys) EXPECT_FLOAT_EQ(config.*(k.member), k.expected) << k.key;

  // A key the map lacks reads 0 and says so.
  Util::ConfigMap partial;
  // Leaves out just one key, so the check of SlotDollarMax further down shows that the others are
  // still read.
  for (const Key& k : keys) {
    if (std::string(k.key) != "SlotDollarK") partial.Add(k.key, k.value);
  }
  testsupport::QuietLog quiet;
  engine::Log::Capture(true);
  const SlotConfigValues missing = SlotConfigValues::FromConfigMap(partial);
  // The text is taken before capturing is switched off, and the checks then work on this copy.
  const std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  EXPECT_EQ(missing.SlotDollarK, 0.0f);
  EXPECT_FLOAT_EQ(missing.SlotDollarMax, 3.0f);
  EXPECT_NE(log.find("no configuration value SlotDollarK"), std::string::npos) << log;
}

TEST(SlotDrawTest, CoinWeightByBalanceAndRoundWinnings) {
  struct Case {
    const char* name;
    int64_t gold;
    int64_t taskGold;
    int64_t roundGold;
    int32_t cards;
    float weight;
  };
  // w = -0.00003 x (gold + task coins) + 40; expectation 2000 a card.
  const std::vector<Case> cases{
      {"between the bounds", 100000, 0, 2000, 1, 37},
      {"task coins count", 100000, 100000, 2000, 1, 34},
      {"little won: doubled", 100000, 0, 899, 1, 74},
      {"at 0.45 x e: kept", 100000, 0, 900, 1, 37},
      {"bounds scale with cards", 100000, 0, 1799, 2, 74},
      {"much won: zero", 100000, 0, 4801, 1, 0},
      {"at 2.4 x e: kept", 100000, 0, 4800, 1, 37},
      {"negative weight is 0", 2000000, 0, 2000, 1, 0},
      {"negative weight is 0 when doubled", 2000000, 0, 0, 1, 0},
  };
  // Worked through for the first case: -0.00003 x 100000 + 40 = 37. With 2000 expected for one
  // card the bounds are 900 and 4800; below the first the weight doubles to 74, above the second
  // it is 0. Both bounds are exclusive, so 900 and 4800 themselves keep 37. Two cards move the
  // lower bound to 1800, which is why 1799 still doubles.
  for (const Case& c : cases) {
    SlotDrawInput in = Input();
    in.gold = c.gold;
    in.taskGold = c.taskGold;
    in.roundGold = c.roundGold;
    in.cardCount = c.cards;
    // The tolerance allows for float rounding, as the factor for the balance has no exact binary
    // form.
    EXPECT_NEAR(SlotDraw::CoinWeight(in, Config()), c.weight, 1e-3) << c.name;
  }
}

TEST(SlotDrawTest, DollarWeightByBalanceRoundWinningsAndVersion) {
  struct Case {
    const char* name;
    int version;
    int64_t dollar;
    int64_t roundCash;
    float weight;
  };
  // w = -0.1167 x dollars + 40; expectation $4 a card: bounds $1.8 and $9.6.
  const float at50 = -0.1167f * 50 + 40;
  const std::vector<Case> cases{
      {"between the bounds", 3, 500000, 40000, at50},
      {"little won: doubled", 3, 500000, 17000, 2 * at50},
      {"above 2.4 x e: zero", 3, 500000, 97000, 0},
      {"version 3 stops above $15", 3, 500000, 155000, 0},
      {"version 2 stops above $10", 2, 500000, 101000, 0},
      {"version 1 stops above $10", 1, 500000, 101000, 0},
      {"rich player: negative weight is 0", 3, 4000000, 0, 0},
  };
  // A balance of $400 gives -0.1167 x 400 + 40 = -6.68, which must be raised to 0 and not doubled
  // into a larger negative weight.
  for (const Case& c : cases) {
    SlotDrawInput in = Input();
    in.withdrawVersion = c.version;
    in.dollar = c.dollar;
    in.roundCash = c.roundCash;
    EXPECT_NEAR(SlotDraw::DollarWeight(in, Config()), c.weight, 1e-3) << c.name;
  }
  // With a larger expectation the $10 and $15 limits still apply.
  SlotDrawInput in = Input();
  // An expectation of $100 moves the bounds to $45 and $240, so $12 won is little and doubles the
  // weight. In the cases above the upper bound of $9.6 was already passed, so only this setup
  // shows the fixed limits on their own: version 3 lets $12 through, version 2 stops it.
  in.dollarExpect = 100;
  in.roundCash = 120000;
  in.withdrawVersion = 3;
  EXPECT_NEAR(SlotDraw::DollarWeight(in, Config()), 2 * at50, 1e-3);
  in.withdrawVersion = 2;
  EXPECT_EQ(SlotDraw::DollarWeight(in, Config()), 0);
}

TEST(SlotDrawTest, RoundingTakesHalvesAwayFromZero) {
  // Rounding halves to the even neighbour would give 0 here and 2 on the next line, so these
  // inputs tell the two rules apart.
  EXPECT_EQ(SlotDraw::RoundHalfAwayFromZero(0.5, 0), 1);
  EXPECT_EQ(SlotDraw::RoundHalfAwayFromZero(2.5, 0), 3);
  EXPECT_EQ(SlotDraw::RoundHalfAwayFromZero(-2.5, 0), -3);
  EXPECT_EQ(SlotDraw::RoundHalfAwayFromZero(2.49, 0), 2);
  // Scaled by 1000 this is 12.5, a half again, so the rule must hold for decimals as well as for
  // whole numbers.
  EXPECT_DOUBLE_EQ(SlotDraw::RoundHalfAwayFromZero(0.0125, 3), 0.013);
  EXPECT_DOUBLE_EQ(SlotDraw::RoundHalfAwayFromZero(-0.0125, 3), -0.013);
  EXPECT_DOUBLE_EQ(SlotDraw::RoundHalfAwayFromZero(0.01249, 3), 0.012);
}

TEST(SlotDrawTest, CoinAmountWave) {
  const SlotConfigValues config = Config();
  SlotDrawInput in = Input();
  // base 2000: the wave is 2000 x 0.2 x (u - 0.5), whole.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.5f), 2000);
  // The lowest fraction gives 2000 x 0.2 x -0.5 = -200, the highest +200, so the amount stays
  // within ten percent of the base.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.0f), 1800);
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 1.0f), 2200);
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.75f), 2100);
  // base 25, u 0.75: a wave of exactly 1.25 -> 1; u 0.875: 1.875 -> 2.
  in.coinExpect = 25;
  // The base is odd on purpose: the wave is rounded by itself and then added, 25 + 1 = 26.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.75f), 26);
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.875f), 27);
  // base 10, u 0.75: a wave of 0.5 -> 1; u 0.25: -0.5 -> -1.
  in.coinExpect = 10;
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.75f), 11);
  // A negative half goes away from zero as well, so the amount falls to 9 and does not stay at 10.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.25f), 9);
  // The base itself is not rounded.
  in.coinExpect = 1234.6f;
  // The fraction 0.5 makes the wave zero and leaves the base alone to be seen.
  EXPECT_FLOAT_EQ(SlotDraw::CoinValue(in, config, 0.5f), 1234.6f);
  // Minimum 1.
  in.coinExpect = 0.7f;
  // A base of 0.7 would pay less than one coin, and a base of 0 none, so both are raised to 1.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.5f), 1);
  in.coinExpect = 0;
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 1.0f), 1);
  in.auditMode = true;
  in.coinExpect = 2000;
  // Audit mode does not follow the wave: the same input without it would give 1800.
  EXPECT_EQ(SlotDraw::CoinValue(in, config, 0.0f), 1000);
}

TEST(SlotDrawTest, DollarAmountWave) {
  SlotConfigValues config = Config();
  // A round factor in place of 0.2571 keeps the expected amounts exact enough to write down.
  config.SlotDollarK = 0.25f;
  SlotDrawInput in = Input();
  // base min(4 x 0.25, 6) = 1, not doubled above $180.
  in.dollar = 2000000;
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.0f), 0.9f);
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 1.0f), 1.1f);
  // A wave of 0.0125 rounds to 0.013.
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.5625f), 1.013f);
  // The limit itself still doubles; only a balance above it does not.
  in.dollar = 1800000;  // exactly $180: doubled
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.5f), 2.0f);
  // The cap applies before the doubling.
  in.dollarExpect = 100;
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.5f), 12.0f);
  // Minimum $0.001.
  in.dollar = 2000000;
  in.dollarExpect = 0.0016f;  // base 0.0004
  // The base of 0.0004 would round to nothing at three decimals, so the minimum steps in.
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.5f), 0.001f);
  in.auditMode = true;
  EXPECT_FLOAT_EQ(SlotDraw::DollarValue(in, config, 0.0f), 0.5f);
}

TEST(SlotDrawTest, WaveStaysWithinTenPercentAndGoesBothWays) {
  const SlotConfigValues config = Config();
  const SlotDrawInput in = Input();
  // The seed is fixed, so a failure comes back on each run with the same draws.
  SeededSlotRandom random(7);
  bool above = false, below = false;
  for (int i = 0; i < 2000; ++i) {
    const float coins = SlotDraw::CoinValue(in, config, random.Value());
    ASSERT_GE(coins, 1800);
    ASSERT_LE(coins, 2200);
    // The base is whole and the wave is rounded, so the sum must be whole too.
    ASSERT_EQ(coins, std::floor(coins));
    const float dollars = SlotDraw::DollarValue(in, config, random.Value());
    // base min(4 x 0.2571, 6) doubled = 2.0568
    ASSERT_GE(dollars, 2.0568f * 0.9f - 0.0005f);
    ASSERT_LE(dollars, 2.0568f * 1.1f + 0.0005f);
    above |= coins > 2100;
    below |= coins < 1900;
  }
  // Guards against a wave that stays near the middle or leans to one side, which the range checks
  // alone would let pass.
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

TEST(SlotDrawTest, CandidatesAreTheRowsThenCoinThenDollar) {
  SeededSlotRandom random(1);
  const std::vector<SlotMeta> data = SlotDraw::Candidates(Rows(), Input(), Config(), random);
  ASSERT_EQ(data.size(), Rows().size() + 2);
  // The rows must come through unchanged and in order, since the fallback to the first row relies
  // on their positions.
  for (size_t i = 0; i < Rows().size(); ++i) EXPECT_EQ(data[i], Rows()[i]);
  const SlotMeta& coin = data[data.size() - 2];
  const SlotMeta& dollar = data.back();
  // Coins and dollars have no row in the table; they are added behind it under the ids 37 and 38,
  // by which later tests recognise them.
  EXPECT_EQ(coin.id, 37);
  EXPECT_EQ(coin.type, RewardType::RewardTypeGold);
  EXPECT_NEAR(coin.weight, 37, 1e-3);
  EXPECT_EQ(coin.num, 0);
  EXPECT_EQ(dollar.id, 38);
  EXPECT_EQ(dollar.type, RewardType::RewardTypeCash);
  EXPECT_EQ(dollar.num, 0);
}

TEST(SlotDrawTest, CapsInTheirOrder) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas capture nothing and work only on the
    // input handed to them.
    void (*change)(SlotDrawInput&);
    std::map<RewardType, float> weights;  // kinds that must read these weights
  };
  const std::vector<Case> cases{
      {"no cap", [](SlotDrawInput&) {},
       {{RewardType::RewardTypeDB, 2}, {RewardType::RewardTypeDS, 3}, {RewardType::RewardTypeAmazon, 1},
        {RewardType::RewardTypeIPhone, 0.02f}}},
      {"audit mode weights", [](SlotDrawInput& in) { in.auditMode = true; },
       {{RewardType::RewardTypeGold, 160}, {RewardType::RewardTypeAmazon, 1}, {RewardType::RewardTypeCash, 10},
        {RewardType::RewardTypeDB, 2}, {RewardType::RewardTypeBingoCard, 2.5f}}},
      {"dollar cap after the audit weight",
       [](SlotDrawInput& in) {
         in.auditMode = true;
         in.dollar = 3000000;  // $300 reaches the switch
       },
       {{RewardType::RewardTypeCash, 0}, {RewardType::RewardTypeDB, 0}, {RewardType::RewardTypeDS, 0},
        {RewardType::RewardTypeGold, 160}}},
      {"coin cap counts task coins",
       [](SlotDrawInput& in) {
         // The sum of 900000 and 100000 just reaches the switch of 1000000, and reaching it is
         // enough for the cap.
         in.gold = 900000;
         in.taskGold = 100000;
       },
       {{RewardType::RewardTypeGold, 0}, {RewardType::RewardTypeCash, -2}}},
      {"coin cap after the audit weight",
       [](SlotDrawInput& in) {
         // Audit mode sets the coin weight first and the cap then takes it away; in the reverse
         // order 160 would be left.
         in.auditMode = true;
         in.gold = 1000000;
       },
       {{RewardType::RewardTypeGold, 0}, {RewardType::RewardTypeCash, 10}}},
      {"gift-card cap", [](SlotDrawInput& in) { in.amazonCard = 100; }, {{RewardType::RewardTypeAmazon, 0}}},
      {"gift-card cap beats audit mode",
       [](SlotDrawInput& in) {
         in.auditMode = true;
         in.amazonCard = 100;
       },
       {{RewardType::RewardTypeAmazon, 0}}},
      {"25th of 27 balls", [](SlotDrawInput& in) { in.ballCount = 25; },
       {{RewardType::RewardTypeDB, 0}, {RewardType::RewardTypeDS, 0}, {RewardType::RewardTypeCash, -2}}},
      {"24th of 27 balls", [](SlotDrawInput& in) { in.ballCount = 24; },
       {{RewardType::RewardTypeDB, 2}, {RewardType::RewardTypeDS, 3}}},
      {"earning off", [](SlotDrawInput& in) { in.funOpen = false; },
       {{RewardType::RewardTypeAmazon, 0}, {RewardType::RewardTypeIPhone, 0}, {RewardType::RewardType777, 0.5f}}},
      {"earning off beats audit mode",
       [](SlotDrawInput& in) {
         in.auditMode = true;
         in.funOpen = false;
       },
       {{RewardType::RewardTypeAmazon, 0}, {RewardType::RewardTypeGold, 160}}},
  };
  for (const Case& c : cases) {
    SlotDrawInput in = Input();
    c.change(in);
    // The coin and dollar candidates are added by hand with plain weights, so the caps are tested
    // apart from the weight formulas.
    std::vector<SlotMeta> data = Rows();
    data.emplace_back(37, RewardType::RewardTypeGold, 37, 0, 2000);
    data.emplace_back(38, RewardType::RewardTypeCash, 35, 0, 1);
    // Changes the weights in place, so each case needs its own copy of the rows.
    SlotDraw::Check(data, in);
    for (const auto& [kind, weight] : c.weights) {
      // An expected weight below zero, written as -2 in the cases, means only that the kind must
      // not be capped; its exact weight is left open.
      if (weight < 0) {
        EXPECT_GT(WeightOf(data, kind), 0) << c.name << " " << Constant::RewardTypeName(kind);
      } else {
        EXPECT_FLOAT_EQ(WeightOf(data, kind), weight) << c.name << " " << Constant::RewardTypeName(kind);
      }
    }
  }
}

TEST(SlotDrawTest, PickByRunningWeight) {
  const std::vector<SlotMeta> data{SlotMeta(1, RewardType::RewardTypeNone, 1, 0, 0),
                                   SlotMeta(2, RewardType::RewardTypeGold, 0, 0, 0),
                                   SlotMeta(3, RewardType::RewardTypeCash, 3, 0, 0),
                                   SlotMeta(4, RewardType::RewardTypeDB, -5, 0, 0),
                                   SlotMeta(5, RewardType::RewardTypeDS, 4, 0, 0)};
  // Total 8 (the negative weight counts 0): marks 0..1 first, ..4 third, ..8 fifth.
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.0), 0u);
  // The mark is 0.125 x 8 = 1, exactly the end of the first share, and an end still belongs to its
  // own candidate. The next line gives 1.008 and moves on, past the candidate with weight 0.
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.125), 0u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.126), 2u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.5), 2u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.51), 4u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.999), 4u);
  std::vector<SlotMeta> zero = data;
  // With a total of 0 no share exists, and index 0 is the defined answer whatever the fraction.
  for (SlotMeta& m : zero) m.weight = 0;
  EXPECT_EQ(SlotDraw::PickIndex(zero, 0.7), 0u);
}

TEST_F(SlotDrawQuietTest, WeightsBelowZeroOrNotFiniteCountAsZeroWithAWarning) {
  // A single NaN or infinity added to the total would make each later comparison useless, so such
  // weights must be dropped before the sum.
  const std::vector<SlotMeta> data{SlotMeta(1, RewardType::RewardTypeNone, NAN, 0, 0),
                                   SlotMeta(2, RewardType::RewardTypeGold, 2, 0, 0),
                                   SlotMeta(3, RewardType::RewardTypeCash, INFINITY, 0, 0),
                                   SlotMeta(4, RewardType::RewardTypeDB, -1, 0, 0),
                                   SlotMeta(5, RewardType::RewardTypeDS, 2, 0, 0)};
  engine::Log::Capture(true);
  // Total 4: marks up to 2 take the second, the rest the fifth.
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.01), 1u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.49), 1u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.51), 4u);
  EXPECT_EQ(SlotDraw::PickIndex(data, 0.999), 4u);
  const std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  // The blank after the number keeps a longer id that starts with the same digit from matching.
  // Candidate 2 has a good weight and must not be reported.
  for (const char* id : {"candidate 1 ", "candidate 3 ", "candidate 4 "})
    EXPECT_NE(log.find(id), std::string::npos) << id;
  EXPECT_EQ(log.find("candidate 2 "), std::string::npos);
}

TEST(SlotDrawTest, PickFrequenciesFollowTheWeights) {
  SeededSlotRandom random(2024);
  const std::vector<SlotMeta> data{SlotMeta(1, RewardType::RewardTypeNone, 3, 0, 0),
                                   SlotMeta(2, RewardType::RewardTypeBingoCard, 2.5f, 0, 1),
                                   SlotMeta(3, RewardType::RewardTypeGold, 4.5f, 0, 10)};
  std::vector<int> counts(3);
  constexpr int kDraws = 40000;
  // The weights add up to 10, so the expected shares are 0.3, 0.25 and 0.45. Over 40000 draws the
  // spread of a share is about 0.0025, which leaves the tolerance of 0.01 at four times that.
  for (int i = 0; i < kDraws; ++i) ++counts[SlotDraw::PickIndex(data, random.Fraction())];
  EXPECT_NEAR(counts[0] / double(kDraws), 0.3, 0.01);
  EXPECT_NEAR(counts[1] / double(kDraws), 0.25, 0.01);
  EXPECT_NEAR(counts[2] / double(kDraws), 0.45, 0.01);
}

TEST_F(SlotDrawQuietTest, AllWeightsZeroTakeTheFirstRowTheEmptyResult) {
  SlotDrawInput in = Input();
  // Coins, dollars, gift cards and phone pieces are zeroed through their caps. The kinds without a
  // cap here are zeroed by hand in the loop below, so nothing is left to pick.
  in.gold = 10000000;     // coins capped
  in.dollar = 3000000;    // dollars, DB and DS capped
  in.amazonCard = 100;    // gift cards capped
  in.funOpen = false;     // phone pieces off
  std::vector<SlotMeta> rows = Rows();
  for (SlotMeta& m : rows) {
    if (m.type == RewardType::RewardTypeNone || m.type == RewardType::RewardTypeBingoCard ||
        m.type == RewardType::RewardType777) {
      m.weight = 0;
    }
  }
  // Different seeds must make no difference to the result, only to the symbols shown for it.
  for (int seed = 0; seed < 50; ++seed) {
    SeededSlotRandom random(seed);
    const SlotFinalShowMeta final = SlotDraw::Draw(rows, in, Config(), random);
    EXPECT_EQ(final.meta.id, 1);
    EXPECT_EQ(final.meta.type, RewardType::RewardTypeNone);
    // An empty result must not look like a win, so neighbouring reels differ.
    EXPECT_NE(final.t1, final.t2);
    EXPECT_NE(final.t2, final.t3);
  }
}

TEST_F(SlotDrawQuietTest, TutorialScriptsTheFirstThreeResults) {
  struct Case {
    int count;
    RewardType type;
    float value;
  };
  SlotDrawInput in = Input();
  // The script needs both this flag and a claim count of 1 to 3; the rest of the test removes one
  // of the two at a time.
  in.guideStageOne = true;
  in.dollar = 3000000;  // even a capped kind is scripted
  for (const Case& c : std::vector<Case>{{1, RewardType::RewardTypeCash, 12},
                                         {2, RewardType::RewardTypeGold, 5000},
                                         {3, RewardType::RewardTypeCash, 8}}) {
    in.slotPlayedCount = c.count;
    for (int seed = 0; seed < 20; ++seed) {
      SeededSlotRandom random(seed);
      const SlotFinalShowMeta final = SlotDraw::Draw(Rows(), in, Config(), random);
      EXPECT_EQ(final.meta.type, c.type) << c.count;
      // The amounts come straight from the guide values in Config, without wave or rounding, so
      // they can be compared exactly.
      EXPECT_EQ(final.meta.value, c.value) << c.count;
      // Scripted results carry the same ids as drawn coins and dollars.
      EXPECT_EQ(final.meta.id, c.type == RewardType::RewardTypeGold ? 37 : 38);
    }
  }
  // The fourth claim is drawn: over a few seeds something else comes up.
  in.slotPlayedCount = 4;
  std::set<int> ids;
  for (int seed = 0; seed < 40; ++seed) {
    SeededSlotRandom random(seed);
    ids.insert(SlotDraw::Draw(Rows(), in, Config(), random).meta.id);
  }
  // A scripted claim would give one id for all seeds, so more than two ids prove a real draw.
  EXPECT_GT(ids.size(), 2u);
  // Outside the first stage the count does nothing.
  in.guideStageOne = false;
  in.slotPlayedCount = 1;
  ids.clear();
  for (int seed = 0; seed < 40; ++seed) {
    SeededSlotRandom random(seed);
    ids.insert(SlotDraw::Draw(Rows(), in, Config(), random).meta.id);
  }
  EXPECT_GT(ids.size(), 2u);
}

TEST_F(SlotDrawQuietTest, TestModeForcesAKind) {
  struct Case {
    int testType;
    RewardType type;
    int id;
  };
  // These numbers are a separate list from the row types: 1 forces the empty result here, while in
  // a row that is type 5.
  const std::vector<Case> cases{{1, RewardType::RewardTypeNone, 1},      {2, RewardType::RewardTypeGold, 37},
                                {3, RewardType::RewardTypeCash, 38},     {4, RewardType::RewardTypeAmazon, 3},
                                {6, RewardType::RewardTypeBingoCard, 2}, {7, RewardType::RewardTypeDB, 4},
                                {8, RewardType::RewardTypeDS, 5}};
  SlotDrawInput in = Input();
  // Past the 25th ball DB and DS have weight 0, yet the cases for 7 and 8 must still return them.
  in.ballCount = 26;  // forced even where a cap zeroes the weight
  for (const Case& c : cases) {
    in.testSlotType = c.testType;
    SeededSlotRandom random(c.testType);
    const SlotFinalShowMeta final = SlotDraw::Draw(Rows(), in, Config(), random);
    EXPECT_EQ(final.meta.type, c.type) << c.testType;
    EXPECT_EQ(final.meta.id, c.id) << c.testType;
  }
  // 5 draws among the phone pieces by weight.
  in.testSlotType = 5;
  std::vector<SlotMeta> rows = Rows();
  rows[6].weight = 0;  // piece 2 can never come
  std::set<int> nums;
  for (int seed = 0; seed < 30; ++seed) {
    SeededSlotRandom random(seed);
    const SlotMeta meta = SlotDraw::Draw(rows, in, Config(), random).meta;
    EXPECT_EQ(meta.type, RewardType::RewardTypeIPhone);
    nums.insert(meta.num);
  }
  // Had the weights been ignored, piece 2 would have turned up among the 30 seeds as well.
  EXPECT_EQ(nums, std::set<int>{1});
  // The test kind wins over the tutorial.
  in.guideStageOne = true;
  // The script for this claim would pay dollars, so a coin result can only come from the forced
  // kind.
  in.slotPlayedCount = 1;
  in.testSlotType = 2;
  SeededSlotRandom random(3);
  EXPECT_EQ(SlotDraw::Draw(Rows(), in, Config(), random).meta.type, RewardType::RewardTypeGold);
}

TEST_F(SlotDrawQuietTest, ForcedKindWithoutCandidateKeepsTheDraw) {
  SlotDrawInput in = Input();
  std::vector<SlotMeta> rows{SlotDraw::FromRow(1, 1, 0, 5)};  // no gift-card row
  in.testSlotType = 4;
  // Equal seeds give both draws the same numbers. The results can then be compared whole, symbols
  // included, and a fallback that used up extra numbers could show as a difference.
  SeededSlotRandom a(11), b(11);
  const SlotFinalShowMeta forced = SlotDraw::Draw(rows, in, Config(), a);
  in.testSlotType = 0;
  const SlotFinalShowMeta plain = SlotDraw::Draw(rows, in, Config(), b);
  EXPECT_EQ(forced, plain);
  EXPECT_NE(forced.meta.type, RewardType::RewardTypeAmazon);
}

TEST(SlotDrawTest, SameSeedSameDraw) {
  for (int seed = 0; seed < 20; ++seed) {
    // Two generators are needed because a draw moves its generator on; sharing one would give the
    // second draw other numbers.
    SeededSlotRandom a(seed), b(seed);
    EXPECT_EQ(SlotDraw::Draw(Rows(), Input(), Config(), a), SlotDraw::Draw(Rows(), Input(), Config(), b));
  }
}

TEST(SlotDrawTest, PayingResultsShowThreeEqualSymbols) {
  const std::map<RewardType, std::string> symbols{
      {RewardType::RewardTypeGold, "Coin"},  {RewardType::RewardTypeCash, "Dollar"},
      {RewardType::RewardTypeAmazon, "AMZ"}, {RewardType::RewardTypeIPhone, "Mob"},
      {RewardType::RewardTypeBingoCard, "Bingo"}, {RewardType::RewardType777, "7"},
      {RewardType::RewardTypeDB, "DB"},      {RewardType::RewardTypeDS, "DS"}};
  SeededSlotRandom random(5);
  for (const auto& [type, symbol] : symbols) {
    // Piece number and amount are arbitrary values that are not 0, so losing either on the way to
    // the screen would be noticed.
    const SlotMeta meta(9, type, 1, 3, 2);
    const SlotFinalShowMeta final = SlotDraw::ToShow(meta, random);
    EXPECT_EQ(final, (SlotFinalShowMeta{symbol, symbol, symbol, meta}));
  }
}

TEST(SlotDrawTest, EmptyResultsNeverShowAmzNorEqualNeighbours) {
  SeededSlotRandom random(99);
  std::set<std::string> seen;
  int outerEqual = 0;
  for (int i = 0; i < 3000; ++i) {
    const SlotMeta meta(1, RewardType::RewardTypeNone, 3, 0, 0);
    const SlotFinalShowMeta final = SlotDraw::ToShow(meta, random);
    ASSERT_EQ(final.meta, meta);
    for (const std::string* t : {&final.t1, &final.t2, &final.t3}) {
      ASSERT_NE(*t, "AMZ");
      // Whatever is chosen has to be a symbol the reels know, or it could not be shown.
      ASSERT_TRUE(Constant::Slot::IndexOf(*t).has_value());
      seen.insert(*t);
    }
    ASSERT_NE(final.t1, final.t2);
    ASSERT_NE(final.t2, final.t3);
    outerEqual += final.t1 == final.t3;
  }
  // The eight paying symbols without "AMZ" leave seven, and each has to turn up, so none is left
  // out by mistake.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_GT(outerEqual, 0);  // reels 1 and 3 may agree
}

// A source that keeps answering the same number.
class StuckRandom final : public UI::Slot::ISlotRandom {
 public:
  float Value() override { return 0.5f; }
  double Fraction() override { return 0.5; }
  int Range(int, int) override { return 3; }
};

TEST(SlotDrawTest, EmptySymbolsEndEvenWithAStuckSource) {
  StuckRandom random;
  const auto symbols = SlotDraw::EmptySymbols(random);
  // The first symbol has no neighbour yet and follows the source directly; the next two must move
  // off the repeated answer.
  EXPECT_EQ(symbols[0], "DS");
  EXPECT_NE(symbols[1], symbols[0]);
  EXPECT_NE(symbols[2], symbols[1]);
  for (const std::string& s : symbols) EXPECT_NE(s, "AMZ");
}

TEST_F(SlotDrawQuietTest, KindsWithoutSymbolsAndUnknownTextsBecomeEmptyResults) {
  SeededSlotRandom random(4);
  // These kinds exist as rewards but have no reel symbol, so the whole result is replaced by the
  // empty one, amount included.
  for (RewardType type : {RewardType::RewardTypeCoupon, RewardType::RewardTypeFissionReward}) {
    const SlotFinalShowMeta final = SlotDraw::ToShow(SlotMeta(3, type, 1, 0, 5), random);
    EXPECT_EQ(final.meta, SlotMeta::Empty());
    EXPECT_TRUE(Constant::Slot::IndexOf(final.t1) && Constant::Slot::IndexOf(final.t2) &&
                Constant::Slot::IndexOf(final.t3));
  }
  const SlotFinalShowMeta good{"Coin", "Coin", "Coin", SlotMeta(37, RewardType::RewardTypeGold, 1, 0, 50)};
  // A result with known symbols must come back untouched, so the check costs a real win nothing.
  EXPECT_EQ(SlotDraw::MakeShowable(good, random), good);
  // One case has an empty text in the middle, the other a wrong capital letter, which shows that
  // symbols are matched exactly.
  for (const SlotFinalShowMeta& bad : {SlotFinalShowMeta{"Coin", "", "Coin", good.meta},
                                       SlotFinalShowMeta{"Coin", "Coin", "coin", good.meta}}) {
    engine::Log::Capture(true);
    const SlotFinalShowMeta shown = SlotDraw::MakeShowable(bad, random);
    EXPECT_NE(engine::Log::Captured().find("refused"), std::string::npos);
    engine::Log::Capture(false);
    // The reward goes together with the symbols: paying coins under reels that show no win would
    // contradict the screen.
    EXPECT_EQ(shown.meta.type, RewardType::RewardTypeNone);
    EXPECT_NE(shown.t1, shown.t2);
    EXPECT_NE(shown.t2, shown.t3);
  }
}

}  // namespace
