// The chip economy with the shipped Reward and RewardRatio tables and seeded
// draws: chip counts by ratio row, the prize bands and their bounds, the
// special prize, the draw filters, open slots in the progress, and the
// ball's redemption with float sums of many small wins.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/records/bingo_data.h"
#include "data/settings/cash_prize_tables.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_util.h"
#include "prize_fixture.h"
#include "support/seed_switch.h"

namespace prizetest {
namespace {

using Real::data::PrizeData;
using ChipEconomyTest = PrizeTest;

// Adding in a loop keeps the rounding error of each single addition. The product step * times
// would round far less often and lose the shortfalls that the cases below depend on.
float FloatSum(float start, float step, int times) {
  float sum = start;
  for (int i = 0; i < times; ++i) sum += step;  // as the record adds them, in float
  return sum;
}

TEST_F(ChipEconomyTest, AWinPaysFromTheRatioRowOfTheHeldProgress) {
  testsupport::SeedSwitch seed(16);
  // Prize 1 needs 100 chips; rows from 0, 0.3, 0.6, 0.8, 0.9, 0.95.
  struct Case {
    float held;
    std::set<float> possible;  // the row's values with weight
    float most;                // what an open slot counts
  };
  const std::vector<Case> cases = {
      {0, {1, 0.5f, 0.2f, 0.1f}, 1},
      {29, {1, 0.5f, 0.2f, 0.1f}, 1},
      {30, {1, 0.5f, 0.2f, 0.1f, 0.01f}, 1},
      {80, {0.5f, 0.2f, 0.1f, 0.01f}, 0.5f},
      {94, {0.5f, 0.2f, 0.1f, 0.01f}, 0.5f},
      {95, {0.2f, 0.1f, 0.01f}, 0.2f},
  };
  // The held counts sit on both sides of the row starts: 29 of 100 chips is still in the row from
  // 0, 30 is in the row from 0.3, 94 in the one from 0.9 and 95 in the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    save().rewardDatas[1] = c.held;
    std::set<float> seen;
    // CalcRewardChipCount draws a count without crediting it, so the progress stays at c.held. If
    // it did credit, 400 wins of at least 0.1 would add 40 chips and move the first case into the
    // row from 0.3, where 0.01 turns up.
    for (int i = 0; i < 400; ++i) seen.insert(data().CalcRewardChipCount(1, false));
    EXPECT_EQ(seen, c.possible) << "every value with weight, none without";
    EXPECT_FLOAT_EQ(data().CalcRewardChipCount(1, true), c.most);
  }
}

TEST_F(ChipEconomyTest, DrawsFollowTheRowsWeights) {
  testsupport::SeedSwitch seed(7);
  save().rewardDatas[1] = 80;  // weights 0, 10, 35, 35, 20
  std::map<float, int> counts;
  // With 4000 draws a share of 0.35 has a standard deviation of about 0.0075, so the tolerance of
  // 0.03 is four deviations wide. The fixed seed keeps the result the same on each run.
  const int n = 4000;
  for (int i = 0; i < n; ++i) counts[data().CalcRewardChipCount(1, false)] += 1;
  // Looked up with count() because operator[] would insert the missing key with a count of 0.
  EXPECT_EQ(counts.count(1.0f), 0u);
  EXPECT_NEAR(counts[0.5f] / double(n), 0.10, 0.03);
  EXPECT_NEAR(counts[0.2f] / double(n), 0.35, 0.03);
  EXPECT_NEAR(counts[0.1f] / double(n), 0.35, 0.03);
  EXPECT_NEAR(counts[0.01f] / double(n), 0.20, 0.03);
}

TEST_F(ChipEconomyTest, AnOpenSlotCountsTheMostAWinCouldPay) {
  // The weights stand in the order of the counts 1, 0.5, 0.2, 0.1 and 0.01. This single row gives
  // 1 no weight and splits the rest between 0.5 and 0.2, so 0.5 is the largest count a win can
  // pay.
  AppSettings::RewardRatioSettings::ReloadAllWithString(
      "progress\tweight0\tweight1\tweight2\tweight3\tweight4\nfloat\tint\tint\tint\tint\tint\n0\t0\t5\t5\t0\t0\n");
  testsupport::SeedSwitch seed(3);
  // Repeated because a weighted draw would return 0.2 about half the time; an open slot has to
  // give 0.5 on each call.
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(data().CalcRewardChipCount(2, true), 0.5f);
}

TEST_F(ChipEconomyTest, PrizeBandsTakeTheirBoundsIntoTheHigherBand) {
  // Prize 1 (100 chips): 100/20/5/1; prize 4 (40 chips): 200/60/20/5.
  struct Case {
    int prize;
    float held;
    int weight;
  };
  // The bands change at a progress of 0.89, 0.93 and 0.99. For prize 4, 35.5 / 40 + 0.0001 =
  // 0.8876 stays in the first band, while 35.6 / 40 = 0.89 is already in the second. Holding more
  // than is needed, as with 150 of 100, stays in the last band.
  const std::vector<Case> cases = {
      {1, 0, 100},   {1, 88.9f, 100}, {1, 89, 20},   {1, 92.9f, 20},  {1, 93, 5},
      {1, 98.9f, 5}, {1, 99, 1},      {1, 150, 1},   {4, 35.5f, 200}, {4, 35.6f, 60},
      {4, 37.2f, 20}, {4, 39.6f, 5},
      // Held chips whose progress (held / 100 + 0.0001) is the bound itself.
      {1, 88.99f, 20}, {1, 92.99f, 5}, {1, 98.99f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prize) + " at " + std::to_string(c.held));
    // Cleared so that the prize of the case before holds no chips here.
    save().rewardDatas.clear();
    save().rewardDatas[c.prize] = c.held;
    // The weights are a vector in table order, so prize id n is found at index n - 1.
    EXPECT_EQ(data().CalcPrizeWeights(false, false, false).at(c.prize - 1), c.weight);
  }
}

TEST_F(ChipEconomyTest, TheFirstPrizeToReach40PercentBecomesTheSpecialPrizeForGood) {
  // Prize 8 needs 20 chips.
  save().rewardDatas[8] = 7.99f;
  // 7.99 / 20 + 0.0001 = 0.3996, just below the 0.4 that is needed. SetSpecialPrizeId checks the
  // progress itself, so calling it too early leaves the id at -1.
  data().SetSpecialPrizeId(8);
  EXPECT_EQ(save().specialPrizeId, -1) << "39.95 %";
  save().rewardDatas[8] = 7.99f + 0.01f;
  data().SetSpecialPrizeId(8);
  EXPECT_EQ(save().specialPrizeId, 8);
  EXPECT_EQ(data().CalcPrizeWeights(false, false, false).at(7), 500);
  // Prize 5 is well past 40 % too, but the place is taken: SetSpecialPrizeId sets the id only
  // while none is stored.
  save().rewardDatas[5] = 30;  // 75 % of prize 5
  data().SetSpecialPrizeId(5);
  EXPECT_EQ(save().specialPrizeId, 8) << "not replaced";
  // A progress of exactly 0.4 is enough: 39.99 of prize 1's 100 chips.
  save().specialPrizeId = -1;
  // 39.99 / 100 + 0.0001 = 0.4, so the added 0.0001 is what lifts this count onto the bound.
  save().rewardDatas[1] = 39.99f;
  data().SetSpecialPrizeId(1);
  EXPECT_EQ(save().specialPrizeId, 1) << "40 % exactly";
  // Its weight of 500 ends at a progress of exactly 0.89 (88.99 of 100).
  save().rewardDatas[1] = 88.98f;
  // 88.98 / 100 + 0.0001 = 0.8899 still earns the special weight. One hundredth of a chip more
  // gives 0.89, and the prize falls to the 20 of its second band.
  EXPECT_EQ(data().CalcPrizeWeights(false, false, false).at(0), 500);
  save().rewardDatas[1] = 88.99f;
  EXPECT_EQ(data().CalcPrizeWeights(false, false, false).at(0), 20);
  save().rewardDatas.erase(1);
  save().specialPrizeId = 8;
  save().rewardDatas[8] = 17.8f;  // 89 %
  EXPECT_EQ(data().CalcPrizeWeights(false, false, false).at(7), 60) << "back to its band from 0.89";
  mgr().ResetActivityData();
  EXPECT_EQ(save().specialPrizeId, 8) << "a new round keeps it";
}

TEST_F(ChipEconomyTest, TheDrawFiltersKeepToTheirClasses) {
  // 600 draws for each filter are enough to meet the rarely drawn prizes as well, which the exact
  // set comparisons need. The ball is prize 11: the low class leaves it out, and so does the third
  // filter.
  testsupport::SeedSwitch seed(11);
  std::set<int> high, low, noBall, any;
  for (int i = 0; i < 600; ++i) {
    high.insert(data().GetRandomPrizeId(true, false, false));
    low.insert(data().GetRandomPrizeId(false, true, false));
    noBall.insert(data().GetRandomPrizeId(false, false, true));
    any.insert(data().GetRandomPrizeId(false, false, false));
  }
  EXPECT_EQ(high, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(low, (std::set<int>{4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(noBall.count(11), 0u);
  EXPECT_EQ(noBall.size(), 10u);
  EXPECT_EQ(any.size(), 11u);
}

TEST_F(ChipEconomyTest, AFilterThatLeavesNoWeightGivesARandomPrize) {
  // 1000 chips put these prizes far into the last band, where weight3 counts. The table loaded
  // next sets that weight to 0 for prizes 1 to 3.
  for (int id = 1; id <= 3; ++id) save().rewardDatas[id] = 1000;  // weight3 of 1 each
  AppSettings::RewardSettings::ReloadAllWithString(
      "id\tcnName\tname\tneedChip\tweight0\tweight1\tweight2\tweight3\ticon\tchipIcon\ticonCount\n"
      "int\tstring\tstring\tint\tint\tint\tint\tint\tstring\tstring\tint\n"
      "1\ta\tA\t10\t5\t5\t5\t0\tp1\tc1\t1\n2\tb\tB\t10\t5\t5\t5\t0\tp2\tc2\t1\n3\tc\tC\t10\t5\t5\t5\t0\tp3\tc3\t1\n"
      "4\td\tD\t10\t5\t5\t5\t5\tp4\tc4\t1\n");
  // Prize 4 still has a weight of 5, but the high filter shuts it out and the sum is 0. The draw
  // then answers with the random id and doesn't fall back on a prize outside the filter.
  EXPECT_EQ(data().GetRandomPrizeId(true, false, false), Real::RealMgr::PrizeId_Random);
  EXPECT_NE(TakeLog().find("All Weights == 0，result prizeId = Random"), std::string::npos);
}

TEST_F(ChipEconomyTest, AuditModeFixesTheWeightsAndTheChipCount) {
  // Replaces the answer the fixture gave in SetUp, which had audit mode off.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":1})");
  save().rewardDatas[2] = 99;  // 99 %: never drawn in audit mode
  const std::vector<int> weights = data().CalcPrizeWeights(true, false, false);
  EXPECT_EQ(weights, (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 10})) << "the filter is overridden";
  EXPECT_FLOAT_EQ(data().CalcRewardChipCount(1, false), 0.1f);
}

TEST_F(ChipEconomyTest, WaitingSlotsCountTowardsTheProgressAtTheMostGenerousCount) {
  // Prize 5 needs 40 chips; at 0 held a win can pay at most 1.
  save().bubbleDatas[1] = PrizeData(5);
  // Three slots count here: bubbles 1 and 2 and the first spin slot. The slots with prize -1 name
  // no prize yet, and the claimed spin slot has been paid already. That makes 3 x 1 / 40 + 0.0001
  // = 0.0751.
  save().bubbleDatas[2] = PrizeData(5);
  save().bubbleDatas[3] = PrizeData(-1);
  save().spinList = {PrizeData(5, "low_value"), PrizeData(5, "low_value"), PrizeData(-1, "random")};
  save().spinList[1].isClaimed = true;
  EXPECT_FLOAT_EQ(data().CalcRewardProgressWithNotObtained(5), 3.0f / 40 + 0.0001f);
  // The plain progress looks at held chips alone, so with none held just the constant 0.0001
  // remains.
  EXPECT_FLOAT_EQ(data().CalcCurRewardProgress(5), 0.0001f);
}

TEST_F(ChipEconomyTest, ACreditIsKeptInWholeHundredthsAndAnnounced) {
  testsupport::SeedSwitch seed(5);
  std::vector<int> pushed;
  const int owner = 0;
  mgr().AddListener(&owner, Real::RealEventType::OnProgressChanged,
                    [&](const std::vector<std::any>& args) { pushed.push_back(std::any_cast<int>(args.at(0))); });
  int64_t expected = 0;
  // RewardPrizeChip credits the record and returns the count it credited. Summed here as integer
  // hundredths, the expected total has no rounding error, so a record that drifted like a running
  // float sum would show up below.
  for (int i = 0; i < 300; ++i) expected += Real::RealUtil::ChipHundredths(data().RewardPrizeChip(6));
  // One event for each credit, with the prize id as its first argument.
  EXPECT_EQ(pushed, std::vector<int>(300, 6));
  EXPECT_EQ(Real::RealUtil::ChipHundredths(save().rewardDatas[6]), expected);
  EXPECT_FLOAT_EQ(save().rewardDatas[6], static_cast<float>(expected / 100.0));
}

TEST_F(ChipEconomyTest, TheBallIsCompleteByItsShownCountAfterLongFloatSums) {
  struct Case {
    const char* what;
    float chips;
    bool complete;
  };
  const std::vector<Case> cases = {
      {"80 x 0.1, then 12 x 1", FloatSum(FloatSum(0, 0.1f, 80), 1, 12), true},  // 19.999994 in float
      {"17 x 1 + 30 x 0.1", FloatSum(17, 0.1f, 30), true},
      {"17 x 1 + 300 x 0.01", FloatSum(17, 0.01f, 300), true},
      {"2000 x 0.01", FloatSum(0, 0.01f, 2000), true},
      {"200 x 0.1", FloatSum(0, 0.1f, 200), true},
      {"100 x 0.2", FloatSum(0, 0.2f, 100), true},
      {"17 x 1 + 299 x 0.01", FloatSum(17, 0.01f, 299), false},  // 19.99
      {"19.99", 19.99f, false},
      {"99 x 0.2", FloatSum(0, 0.2f, 99), false},
  };
  // The ball needs 20 chips and pays 20 cards. Completeness goes by the count in hundredths:
  // 19.999994 rounds to 20.00 and redeems, while 19.99 stays 19.99 and doesn't.
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bingo->bingoCard = 5;
    save().rewardDatas[11] = c.chips;
    EXPECT_EQ(mgr().AllowRedeemPrize(11), c.complete);
    EXPECT_EQ(mgr().OnClickRedeem(11), c.complete);
    if (c.complete) {
      // Compared exactly on purpose. Subtracting 20 from the raw float would leave a tiny rest,
      // below 0 for 19.999994.
      EXPECT_EQ(save().rewardDatas[11], 0.0f) << "nothing left, and never below 0";
      EXPECT_EQ(bingo->bingoCard, 25);
    } else {
      // Also exact: a refused redemption leaves the stored float as it was, without even rounding
      // it.
      EXPECT_EQ(save().rewardDatas[11], c.chips) << "nothing changes";
      EXPECT_EQ(bingo->bingoCard, 5);
    }
  }
}

TEST_F(ChipEconomyTest, TheBallsTwentyCardsStopAtTheLimitOfTheStock) {
  // Five cards below the limit, so adding 20 in 32 bits would overflow. The stock stops at
  // INT32_MAX, and the redemption still reports success.
  Data::DataMgr::Instance().Bingo->bingoCard = INT32_MAX - 5;
  save().rewardDatas[11] = 20;
  EXPECT_TRUE(mgr().OnClickRedeem(11));
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, INT32_MAX);
}

// A ball of 3 chips, as a table may set it: thirty wins of 0.1 sum to
// 2.9999993 in float, shown as "3".
TEST_F(ChipEconomyTest, ThirtyWinsOfATenthCompleteABallOfThree) {
  std::string table =
      "id\tcnName\tname\tneedChip\tweight0\tweight1\tweight2\tweight3\ticon\tchipIcon\ticonCount\n"
      "int\tstring\tstring\tint\tint\tint\tint\tint\tstring\tstring\tint\n";
  // The table replaces the shipped one as a whole, so it needs a row for each id up to the ball's
  // 11.
  for (int id = 1; id <= 11; ++id)
    table += std::to_string(id) + "\tx\tX\t" + (id == 11 ? "3" : "10") + "\t1\t1\t1\t1\tp\tc\t1\n";
  AppSettings::RewardSettings::ReloadAllWithString(table);
  save().rewardDatas[11] = FloatSum(0, 0.1f, 30);
  // Guards the test itself: if the sum reached 3.0 there would be no shortfall, and the checks
  // below would prove nothing.
  ASSERT_LT(save().rewardDatas[11], 3.0f) << "the float sum falls short";
  EXPECT_EQ(mgr().GetPrizeInfoById(11)->curProgressStr, "3/3");
  EXPECT_TRUE(mgr().AllowRedeemPrize(11));
  EXPECT_TRUE(mgr().OnClickRedeem(11));
  EXPECT_EQ(save().rewardDatas[11], 0.0f) << "not -0.0000007";
  save().rewardDatas[11] = FloatSum(0, 0.1f, 29);
  EXPECT_FALSE(mgr().AllowRedeemPrize(11));
}

TEST_F(ChipEconomyTest, ARedemptionKeepsTheRestAndOnlyTheBallRedeems) {
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  bingo->bingoCard = 3;
  int changes = 0;
  const int owner = 0;
  mgr().AddListener(&owner, Real::RealEventType::OnProgressChanged, [&] { ++changes; });
  EXPECT_FALSE(mgr().AllowRedeemPrize(11)) << "no entry yet";
  // 23.5 chips cover one redemption of 20. It leaves 3.5 chips, adds 20 cards to the 3 and sends
  // one progress event.
  save().rewardDatas[11] = 23.5f;
  ASSERT_TRUE(mgr().OnClickRedeem(11));
  EXPECT_FLOAT_EQ(save().rewardDatas[11], 3.5f);
  EXPECT_EQ(bingo->bingoCard, 23);
  EXPECT_EQ(changes, 1);
  // Far more chips than prize 3 needs, so the refusal comes from the prize and not from its count.
  save().rewardDatas[3] = 500;
  EXPECT_FALSE(mgr().AllowRedeemPrize(3));
  EXPECT_FALSE(mgr().OnClickRedeem(3));
  EXPECT_EQ(save().rewardDatas[3], 500);
}

TEST_F(ChipEconomyTest, TheViewModelsShowTheTableAndTheHeldChips) {
  save().rewardDatas[11] = 3.5f;
  save().rewardDatas[8] = 0.01f;
  const auto& infos = mgr().GetPrizeInfos();
  ASSERT_EQ(infos.size(), 11u);
  const Real::data::PrizeInfoBean* ball = mgr().GetPrizeInfoById(11);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->curProgressStr, "3.5/20");
  // In percent and without the 0.0001 that the draw's progress adds: 3.5 / 20 = 17.5 %.
  EXPECT_FLOAT_EQ(ball->curProgress, 17.5f);
  EXPECT_EQ(mgr().GetPrizeInfoById(8)->curProgressStr, "0.01/20");
  const Real::data::PrizeInfoBean* phone = mgr().GetPrizeInfoById(1);
  EXPECT_EQ(phone->name, "Smart Phone");
  EXPECT_EQ(phone->iconUrl, "ui://RealReward/prize_phone");
  EXPECT_EQ(phone->iconUrl2, "ui://RealReward2/prize_phone");
  EXPECT_EQ(phone->chipIconUrl, "ui://RealReward/chip_phone");
  EXPECT_EQ(phone->iconCount, 3);
  EXPECT_EQ(phone->curCountStr, "0");
  save().rewardDatas[1] = 2.9999993f;
  // GetPrizeInfos refreshes the beans in place, which is why the pointer taken earlier shows the
  // new count. The count is rounded to hundredths, so 2.9999993 reads as "3".
  mgr().GetPrizeInfos();
  EXPECT_EQ(phone->curCountStr, "3") << "the same bean, refreshed";
  EXPECT_EQ(mgr().GetPrizeInfoById(99), nullptr);
}

TEST_F(ChipEconomyTest, TheTestHooksSetTheChipsAsTheTestWindowAsks) {
  // The share is taken of each prize's own need: 0.99 x 100 = 99 and 0.99 x 20 = 19.8. A share of
  // 0 removes the entries instead of storing zeros.
  mgr().SetAllPrizePercent_test(0.99f);
  EXPECT_FLOAT_EQ(save().rewardDatas[1], 99);
  EXPECT_FLOAT_EQ(save().rewardDatas[11], 19.8f);
  mgr().SetAllPrizePercent_test(0);
  EXPECT_TRUE(save().rewardDatas.empty());
  mgr().SetBallPrizeCount10_test();
  EXPECT_FLOAT_EQ(save().rewardDatas[11], 100);
  EXPECT_TRUE(mgr().AllowRedeemPrize(11));
}

TEST(PrizeInfoBeanTest, ATablesBackslashNIsALineBreak) {
  AppSettings::RewardSetting row;
  row.id = 4;
  // The doubled backslash puts two characters into the string, a backslash and an n, as a table's
  // text holds them. Create turns each such pair into a line break, the one at the end included.
  row.name = "Wireless\\nEarbuds\\n";
  row.icon = "prize_earbuds";
  EXPECT_EQ(Real::data::PrizeInfoBean::Create(row)->name, "Wireless\nEarbuds\n");
  row.name = "Earbuds";
  EXPECT_EQ(Real::data::PrizeInfoBean::Create(row)->name, "Earbuds");
}

}  // namespace
}  // namespace prizetest
