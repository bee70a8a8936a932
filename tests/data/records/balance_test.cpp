// Balance and card operations: results, events, what saves, and 64-bit
// money that stops at its limit instead of wrapping.
#include <limits>

#include "data/records/records_fixture.h"

using namespace Data;
using Constant::RewardType;
using datatest::EventCounter;
using datatest::RecordsTest;

// Each test acts on records loaded from a fresh start and checks up to three effects of a call:
// the returned result, the events fired and the text in storage. An empty Stored<...>() means no
// save has happened yet, so those checks depend on every call made earlier in the same test. Event
// counters are created before the operations they count, and their totals run on through the test.
class BalanceTest : public RecordsTest {
 protected:
  // RecordsTest leaves loading to its tests, as others load at a time they choose. Here it happens
  // up front because Reward() dereferences the manager's record directly.
  void SetUp() override {
    RecordsTest::SetUp();
    Mgr().Load();
  }
  RewardData& Reward() { return *Mgr().Reward; }
};

TEST_F(BalanceTest, CoinsAndDollars) {
  EventCounter goldEvents(Constant::Event::OnGoldChanged);
  EventCounter dollarEvents(Constant::Event::OnDollarChanged);
  RewardValueResult r = Reward().AddGold(RewardFrom::Bingo, 3);
  EXPECT_TRUE(r.isOk);
  EXPECT_EQ(r.type, RewardType::RewardTypeGold);
  EXPECT_EQ(r.parVal, 0);
  EXPECT_EQ(r.endVal, 3);
  EXPECT_EQ(goldEvents.count(), 1);

  // A refused cost reports the balance before in parVal and what would have been left in endVal, 3
  // - 5 = -2, while the balance itself stays 3. Callers must therefore look at isOk before using
  // endVal.
  r = Reward().CostGold(RewardFrom::Withdraw, 5);
  EXPECT_FALSE(r.isOk);
  EXPECT_EQ(r.parVal, 3);
  EXPECT_EQ(r.endVal, -2);
  EXPECT_EQ(Reward().gold, 3);
  EXPECT_EQ(goldEvents.count(), 1) << "a refused cost fires nothing";

  r = Reward().CostGold(RewardFrom::Withdraw, 3);
  EXPECT_TRUE(r.isOk);
  EXPECT_EQ(r.endVal, 0);
  EXPECT_EQ(goldEvents.count(), 2);

  r = Reward().AddDollar(RewardFrom::SlotMachine, 12345);
  EXPECT_EQ(r.type, RewardType::RewardTypeCash);
  EXPECT_EQ(Reward().dollar, 12345);
  EXPECT_FALSE(Reward().CostDollar(RewardFrom::Withdraw, 12346).isOk);
  EXPECT_TRUE(Reward().CostDollar(RewardFrom::Withdraw, 12345).isOk);
  // One event from the add and one from the successful cost; the refused 12346 adds none.
  EXPECT_EQ(dollarEvents.count(), 2);
  EXPECT_EQ(goldEvents.count(), 2);
  EXPECT_EQ(Stored<RewardData>(), "") << "coins and dollars wait for the save at pause or quit";

  Reward().gold = 1234567;
  // The balance is kept in ten-thousandths of a dollar, so 10000 prints as one dollar, with three
  // decimals.
  Reward().dollar = 10000;
  EXPECT_EQ(Reward().GetGoldStr(), "1,234,567");
  EXPECT_EQ(Reward().GetDollarStr(), "$1.000");
  EXPECT_TRUE(Reward().HasGold(1234567));
  EXPECT_FALSE(Reward().HasGold(1234568));
  EXPECT_TRUE(Reward().HasDollar(10000));
}

TEST_F(BalanceTest, AddingStopsAtTheLimitAndStillSucceeds) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  Reward().gold = kMax - 1;
  RewardValueResult r = Reward().AddGold(RewardFrom::Test, 10);
  EXPECT_TRUE(r.isOk);
  EXPECT_EQ(r.endVal, kMax);
  EXPECT_EQ(Reward().gold, kMax);
  Reward().dollar = kMax;
  EXPECT_EQ(Reward().AddDollar(RewardFrom::Test, kMax).endVal, kMax);
  Reward().amazonCard = std::numeric_limits<int32_t>::max();
  Reward().AddAmazonCard(5);
  EXPECT_EQ(Reward().amazonCard, std::numeric_limits<int32_t>::max());
  // The two coupon counters are limited separately: couponCount goes from 0 to 3, while
  // couponCalCount has room for only 1 of the 3 and stops at the maximum.
  Reward().couponCalCount = std::numeric_limits<int32_t>::max() - 1;
  Reward().AddCoupon(RewardFrom::Test, 3);
  EXPECT_EQ(Reward().couponCount, 3);
  EXPECT_EQ(Reward().couponCalCount, std::numeric_limits<int32_t>::max());
}

TEST_F(BalanceTest, CouponsSaveAtOnceAndFireNothing) {
  EventCounter gold(Constant::Event::OnGoldChanged);
  Reward().AddCoupon(RewardFrom::Task, 2);
  RewardValueResult r = Reward().AddCoupon(RewardFrom::Task, 2);
  EXPECT_EQ(r.type, RewardType::RewardTypeCoupon);
  EXPECT_EQ(r.parVal, 2);
  EXPECT_EQ(r.endVal, 4);
  r = Reward().CostCoupon(RewardFrom::Withdraw, 3);
  EXPECT_TRUE(r.isOk);
  EXPECT_EQ(r.endVal, 1);
  EXPECT_EQ(Reward().couponCount, 1);
  // couponCalCount sums what was added, 2 + 2 = 4, and spending does not lower it; only
  // couponCount drops to 1.
  EXPECT_EQ(Reward().couponCalCount, 4);
  EXPECT_NE(Stored<RewardData>().find(R"("couponCount":1,"couponCalCount":4)"), std::string::npos);

  // Removes the text saved by the earlier calls, so that anything found below must come from the
  // refused cost.
  prefs::PlayerPrefs::DeleteKey(Tavel::SaveGame<RewardData>::KEY());
  r = Reward().CostCoupon(RewardFrom::Withdraw, 3);
  EXPECT_FALSE(r.isOk);
  EXPECT_EQ(r.parVal, 1);
  EXPECT_EQ(r.endVal, -2);
  EXPECT_EQ(Reward().couponCount, 1);
  EXPECT_NE(Stored<RewardData>(), "") << "a refused coupon cost still saves";
  EXPECT_EQ(gold.count(), 0);
}

TEST_F(BalanceTest, GiftCardPoints) {
  EventCounter events(Constant::Event::OnAmazonCardChanged);
  Reward().AddAmazonCard(2);
  EXPECT_EQ(Reward().amazonCard, 2);
  EXPECT_EQ(events.count(), 1);
  EXPECT_EQ(Reward().GetAmazonCardStr(), "2");
  EXPECT_TRUE(Reward().HasAmazonCard(2));
  EXPECT_FALSE(Reward().HasAmazonCard(3));
  EXPECT_EQ(Stored<RewardData>(), "");
}

TEST_F(BalanceTest, CardStock) {
  EventCounter events(Constant::Event::OnBingoCardChanged);
  BingoData& bingo = *Mgr().Bingo;
  bingo.SetBingoCard(5);
  bingo.AddBingoCard(3);
  EXPECT_EQ(bingo.bingoCard, 6) << "capped at the run's maximum";
  // Raising the maximum leaves the stock at 6; the next add of 3 then fits under 10 and gives 9.
  Mgr().SetMaxCardCount(10);
  bingo.AddBingoCard(3);
  EXPECT_EQ(bingo.bingoCard, 9);
  EXPECT_EQ(Stored<BingoData>(), "") << "setting and adding cards do not save";
  // The stock goes 9 - 4 = 5, then 5 - 7 = -2, with no floor at zero, and the spent total becomes
  // 4 + 7 = 11.
  bingo.CostBingoCard(4);
  bingo.CostBingoCard(7);
  EXPECT_EQ(bingo.bingoCard, -2) << "the callers check the stock";
  EXPECT_EQ(Mgr().Game->totalCostBingoCard, 11);
  // One event each for the set, the two adds and the two costs, including the add that was cut at
  // the maximum.
  EXPECT_EQ(events.count(), 5);
  // Spending stores the stock and the count of cards spent together (as
  // written: read back, a stock below -1 means nothing and reads as -1).
  EXPECT_NE(Stored<BingoData>().find(R"("bingoCard":-2,)"), std::string::npos) << Stored<BingoData>();
  EXPECT_EQ(Data::GameData::Load()->totalCostBingoCard, 11);
}

TEST_F(BalanceTest, CardMaximumFromTheAbContent) {
  struct Case {
    const char* content;
    int32_t expected;
  };
  // A number or a numeric string is accepted. Empty content, a missing key, text that is no
  // number, a root that is not an object and invalid JSON all give 6.
  for (const Case& c : std::vector<Case>{{"", 6},
                                         {R"({"card_max_num":9})", 9},
                                         {R"({"card_max_num":"12"})", 12},
                                         {R"({"card_regain_num":5})", 6},
                                         {R"({"card_max_num":"many"})", 6},
                                         {"[9]", 6},
                                         {"not json", 6}}) {
    // The content changes on every pass under the same loaded records, so the maximum has to
    // follow the current content and not a value remembered from an earlier call.
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", c.content);
    EXPECT_EQ(Mgr().Bingo->GetMaxBingoCard(), c.expected) << c.content;
  }
}

TEST_F(BalanceTest, ResetDataResetsTheCardCounters) {
  BingoData& bingo = *Mgr().Bingo;
  // Every field gets a value different from its reset value first, otherwise an untouched field
  // would pass unnoticed.
  bingo.bingoCard = 1;
  bingo.allCardCdTime = 5;
  bingo.addBallCount = 0;
  bingo.bingoCardCdTime = 7;
  bingo.freeAddBingoCardCount = 0;
  bingo.slotTime = 8;
  bingo.isUseTripleItems = true;
  bingo.ResetData();
  EXPECT_EQ(bingo.bingoCard, 6);
  EXPECT_EQ(bingo.allCardCdTime, 0);
  EXPECT_EQ(bingo.addBallCount, 10);
  EXPECT_EQ(bingo.bingoCardCdTime, 0);
  EXPECT_EQ(bingo.freeAddBingoCardCount, 20);
  EXPECT_EQ(bingo.slotTime, 0);
  // The triple items flag is not part of the reset and keeps the value set above.
  EXPECT_TRUE(bingo.isUseTripleItems);
}
