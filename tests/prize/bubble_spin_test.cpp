// The bubbles' refill rule and payment, and the spin's dealing, pick, claim,
// refresh cool-down and new day, on the record with seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/wall_clock.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_spin_mgr.h"
#include "prize_fixture.h"
#include "support/seed_switch.h"

namespace prizetest {
namespace {

using Real::RealSpinMgr;
using Real::data::PrizeData;

// Checks how bubbles and the spin hand out prizes, using the save record as the state that both
// managers read and write. A bubble is filled on its first read, keeps its prize until
// RewardBubble pays it, and is then refilled from the number of chips held. For the spin,
// CheckRefreshSpinData deals six slots when a new set is due, RandomSpinRewardIndex picks an
// unclaimed one, and RewardSpin claims it. Tests of random draws fix the seed and compare counts
// or shares with a tolerance. Throughout, a prize id of -1 marks a prize that is not drawn yet.
class BubbleSpinTest : public PrizeTest {
 protected:
  Real::RealBubbleMgr& bubbles() { return *mgr().BubbleMgr; }
  Real::RealSpinMgr& spin() { return *mgr().SpinMgr; }
  // Tallies the dealt slots by type. Looking up a type that was not dealt gives 0, so tests can
  // add counts without checking that the key exists.
  std::map<std::string, int> TypeCounts() {
    std::map<std::string, int> counts;
    for (const PrizeData& slot : save().spinList) counts[slot.type.value_or("")] += 1;
    return counts;
  }
};

// Bubbles 1 to 4 carry the prize with their own number, while 5 and 6 are random from the start.
// Only the fixed ones have prize details to compare.
TEST_F(BubbleSpinTest, AFreshRoundOffersPrizesOneToFourThenRandomBubbles) {
  StartActivity();
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const auto info = bubbles().GetBubbleShowInfo(i);
    EXPECT_EQ(info.isRandomChip, i > 4);
    EXPECT_EQ(info.typePageName, i > 4 ? "random" : "fixed");
    if (i <= 4) {
      EXPECT_EQ(info.prizeId, i);
      ASSERT_NE(info.prizeInfo, nullptr);
      EXPECT_EQ(info.prizeInfo->id, i);
    }
  }
  EXPECT_EQ(save().bubbleDatas.size(), 6u) << "made on first read, kept in the record";
}

TEST_F(BubbleSpinTest, ABubbleOffersItsPrizeUpToThreeHeldChips) {
  struct Case {
    float held;
    int prize;
  };
  // The limit is inclusive: exactly 3 chips still offer the prize, and 3.01 turns the bubble
  // random.
  for (const Case& c : std::vector<Case>{{0, 2}, {2.99f, 2}, {3.0f, 2}, {3.01f, -1}, {10, -1}}) {
    SCOPED_TRACE(c.held);
    save().rewardDatas[2] = c.held;
    EXPECT_EQ(bubbles().ResetBubblePrize(2).prizeId, c.prize);
  }
}

TEST_F(BubbleSpinTest, ABubbleKeepsItsPrizeUntilItIsPaid) {
  save().rewardDatas[3] = 2;
  EXPECT_EQ(bubbles().GetBubbleData(3).prizeId, 3);
  // Going past the limit does not alter a bubble that is already filled. It still pays prize 3,
  // and the limit takes effect at the refill that follows.
  save().rewardDatas[3] = 5;  // passed 3 elsewhere
  EXPECT_EQ(bubbles().GetBubbleData(3).prizeId, 3);
  const Real::data::PrizeRewardBean bean = bubbles().RewardBubble(3);
  EXPECT_EQ(bean.prizeId, 3);
  EXPECT_GT(bean.rewardCount, 0);
  EXPECT_EQ(bubbles().GetBubbleData(3).prizeId, -1) << "refilled after the payment";
}

TEST_F(BubbleSpinTest, ARandomBubbleDrawsItsPrizeWhenPaid) {
  testsupport::SeedSwitch seed(21);
  std::set<int> prizes;
  for (int i = 0; i < 60; ++i) {
    const Real::data::PrizeRewardBean bean = bubbles().RewardBubble(6);
    EXPECT_GE(bean.prizeId, 1);
    EXPECT_LE(bean.prizeId, 11);
    // The drawn id is returned and its chips are added to the record in the same call, so the
    // count for that id must be above zero straight away.
    EXPECT_GT(data().GetCurPrizeCount(bean.prizeId), 0) << "credited";
    prizes.insert(bean.prizeId);
  }
  EXPECT_GT(prizes.size(), 3u);
  EXPECT_EQ(bubbles().GetBubbleData(6).prizeId, -1);
}

TEST_F(BubbleSpinTest, TheSetOfTheFirstTenRoundsAndOfLaterOnes) {
  testsupport::SeedSwitch seed(4);
  // 0 and 10 are the two ends of the early range, and the loop further down uses 11, the first
  // count with the later mix.
  for (int round : {0, 10}) {
    SCOPED_TRACE(round);
    save().spinRoundCount = round;
    spin().RefreshSpinData();
    auto counts = TypeCounts();
    EXPECT_EQ(counts["dice"], 1);
    // One dice slot and five others fill the six places: two random, one high value and two low
    // value.
    EXPECT_EQ(counts["random"] + counts["high_value"] + counts["low_value"], 5);
    EXPECT_EQ(counts["random"], 2) << "the shipped tables always give a prize";
    EXPECT_EQ(counts["high_value"], 1);
    EXPECT_EQ(counts["low_value"], 2);
    for (const PrizeData& slot : save().spinList) {
      if (slot.type == "dice") { EXPECT_EQ(slot.prizeId, 11); }
      if (slot.type == "random") { EXPECT_EQ(slot.prizeId, -1); }
      if (slot.type == "high_value") { EXPECT_LE(slot.prizeId, 3); }
      // The ids split by type: up to 3 is high value, 4 to 10 is low value, and 11 is kept for the
      // dice.
      if (slot.type == "low_value") { EXPECT_TRUE(slot.prizeId >= 4 && slot.prizeId <= 10); }
    }
  }
  for (int i = 0; i < 40; ++i) {
    save().spinRoundCount = 11;
    spin().RefreshSpinData();
    auto counts = TypeCounts();
    EXPECT_EQ(counts["dice"], 2);
    EXPECT_EQ(counts["random"], 3);
    // Two dice and three random slots leave a single place, which may be of either value type.
    // Forty deals check that the total holds whichever one is drawn.
    EXPECT_EQ(counts["high_value"] + counts["low_value"], 1);
  }
}

TEST_F(BubbleSpinTest, TheSlotsAreShuffledUniformly) {
  testsupport::SeedSwitch seed(9);
  std::vector<int> dicePlace(6, 0);
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    spin().RefreshSpinData();
    for (int k = 0; k < 6; ++k)
      if (save().spinList[static_cast<size_t>(k)].type == "dice") dicePlace[static_cast<size_t>(k)] += 1;
  }
  // Each early set has one dice slot, so over 3000 deals about 500 should fall on each place. The
  // tolerance of 0.03 allows 90 either way.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(dicePlace[static_cast<size_t>(k)] / double(n), 1.0 / 6, 0.03) << k;
}

TEST_F(BubbleSpinTest, TheSpinStopsOnUnclaimedSlotsByTheirTypesWeight) {
  EXPECT_EQ(RealSpinMgr::GetSpinWeight("random"), 100);
  EXPECT_EQ(RealSpinMgr::GetSpinWeight("dice"), 80);
  EXPECT_EQ(RealSpinMgr::GetSpinWeight("low_value"), 50);
  EXPECT_EQ(RealSpinMgr::GetSpinWeight("high_value"), 10);
  EXPECT_EQ(RealSpinMgr::GetSpinWeight("other"), 0);
  testsupport::SeedSwitch seed(12);
  const std::vector<PrizeData> set = {PrizeData(-1, "random"), PrizeData(11, "dice"), PrizeData(5, "low_value"),
                                      PrizeData(6, "low_value"), PrizeData(7, "low_value"), PrizeData(2, "high_value")};
  std::vector<int> hits(6, 0);
  const int n = 4800;
  for (int i = 0; i < n; ++i) {
    // The set is restored before each spin because a stop on the random slot writes a drawn prize
    // into it, and a second stop would then find it already drawn.
    save().spinList = set;
    save().spinList[3].isClaimed = save().spinList[4].isClaimed = true;
    const int index = spin().RandomSpinRewardIndex();
    ASSERT_GE(index, 0);
    hits[static_cast<size_t>(index)] += 1;
    if (index == 0) {
      EXPECT_NE(save().spinList[0].prizeId, -1) << "a random slot is drawn at the stop";
      // Only the prize id is filled in. The type stays "random", so the slot keeps its weight and
      // its look.
      EXPECT_EQ(save().spinList[0].type, "random");
    }
  }
  // Slots 3 and 4 are claimed and drop out of the total, leaving 100 + 80 + 50 + 10 = 240. The
  // dice slot, for example, should come up in 80 / 240, a third of the spins.
  const std::vector<double> expected = {100.0 / 240, 80.0 / 240, 50.0 / 240, 0, 0, 10.0 / 240};
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(hits[k] / double(n), expected[k], 0.025) << k;
}

TEST_F(BubbleSpinTest, ClaimingEverySlotCountsTheSetOnceAndTheNextCheckDealsANewOne) {
  testsupport::SeedSwitch seed(2);
  StartActivity();
  int refreshes = 0;
  const int owner = 0;
  mgr().AddListener(&owner, Real::RealEventType::RefreshSpin, [&] { ++refreshes; });
  spin().CheckRefreshSpinData();
  ASSERT_EQ(save().spinList.size(), 6u);
  EXPECT_EQ(refreshes, 1) << "an empty list after a new round";
  for (int i = 0; i < 6; ++i) {
    const int index = spin().RandomSpinRewardIndex();
    spin().RewardSpin(index);
    // The count goes up with the first claim of a set and not with the last, so it reads 1 after
    // each of the six.
    EXPECT_EQ(save().spinRoundCount, 1);
  }
  EXPECT_TRUE(spin().GetNotClaimedSpinIndexList().empty());
  EXPECT_EQ(spin().GetSpinShowInfo(0).isClaimPageName, "yes");
  EXPECT_EQ(spin().GetSpinShowInfo(0).colorPageName, "yellow");
  // With no unclaimed slot left, the check deals a new set and clears hasObtainedSpinReward, which
  // lets the next first claim be counted again.
  spin().CheckRefreshSpinData();
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(spin().GetNotClaimedSpinIndexList(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(save().hasObtainedSpinReward);
  EXPECT_EQ(save().spinRoundCount, 1) << "grew once for the finished set";
}

TEST_F(BubbleSpinTest, TheSpinSetsCountedStopAtTheLimitOfTheirCount) {
  StartActivity();
  spin().CheckRefreshSpinData();
  // At the largest 32-bit value the count stays put, where adding one more would overflow a signed
  // integer.
  save().spinRoundCount = INT32_MAX;
  spin().RewardSpin(spin().RandomSpinRewardIndex());
  EXPECT_EQ(save().spinRoundCount, INT32_MAX);
}

TEST_F(BubbleSpinTest, TheRefreshButtonCoolsDownForAnHour) {
  StartActivity();
  spin().CheckRefreshSpinData();
  EXPECT_TRUE(spin().AllowClickRefreshBtn()) << "usable from the first tick of an activity";
  // Two claims make the set partly used, so the refresh has something to replace. They still count
  // as one set.
  spin().RewardSpin(spin().RandomSpinRewardIndex());
  spin().RewardSpin(spin().RandomSpinRewardIndex());
  ASSERT_EQ(save().spinRoundCount, 1);
  spin().OnClickRefreshBtn();
  EXPECT_FALSE(save().hasObtainedSpinReward);
  EXPECT_EQ(spin().GetNotClaimedSpinIndexList().size(), 6u);
  EXPECT_EQ(save().spinRoundCount, 1);
  EXPECT_FALSE(spin().AllowClickRefreshBtn());
  // A full hour is written as 60 minutes, with no hour part.
  EXPECT_EQ(spin().GetRefreshCdStr(), "60m00s");
  Tick();
  EXPECT_EQ(spin().GetRefreshCdStr(), "59m59s");
  // Together with the tick before it this makes 3599 of the 3600 seconds, so one second is left
  // and the button is still locked. The next tick releases it.
  Tick(3598);
  EXPECT_EQ(spin().GetRefreshCdStr(), "00m01s");
  EXPECT_FALSE(spin().AllowClickRefreshBtn());
  Tick();
  EXPECT_TRUE(spin().AllowClickRefreshBtn());
  spin().OnClickRefreshBtn();
  spin().OnClickRefreshBtn();  // in its cool-down again: nothing
  EXPECT_FALSE(spin().AllowClickRefreshBtn());
}

TEST_F(BubbleSpinTest, ANewDayReplacesTheSetAtTheNextCheckAndEndsTheCoolDown) {
  StartActivity();
  spin().CheckRefreshSpinData();
  spin().OnClickRefreshBtn();
  ASSERT_FALSE(spin().AllowClickRefreshBtn());
  // The claimed slot marks the old set, so the checks below can tell whether it is still there or
  // has been replaced.
  spin().RewardSpin(0);
  const int64_t midnight = engine::WallClock::NextLocalMidnight(engine::WallClock::NowUtcMs());
  clock_.SetDeviceTime(midnight - 500);
  Tick();
  // Crossing midnight only sets a flag. The set, its claims and the running cool-down stay until
  // CheckRefreshSpinData() acts on the flag and clears it.
  EXPECT_TRUE(save().isSpinNewDay);
  EXPECT_TRUE(save().spinList[0].isClaimed) << "the set stays until the next check";
  spin().CheckRefreshSpinData();
  EXPECT_FALSE(save().isSpinNewDay);
  EXPECT_TRUE(spin().AllowClickRefreshBtn());
  EXPECT_EQ(save().spinRefreshTime, 0);
  EXPECT_EQ(spin().GetNotClaimedSpinIndexList().size(), 6u);
}

TEST_F(BubbleSpinTest, WithoutNetworkTimeTheCoolDownReadsTimeError) {
  StartActivity();
  spin().CheckRefreshSpinData();
  clock_.SetDeviceTime(0);
  spin().OnClickRefreshBtn();
  // Measured from a clock at 0, an hour's cool-down ends at 3600. The click is accepted, but the
  // remaining time cannot be shown.
  EXPECT_EQ(save().spinRefreshTime, 3600);
  EXPECT_EQ(spin().GetRefreshCdStr(), "time error");
  // A tick without network time must not unlock the button, since it cannot tell whether the hour
  // has passed.
  mgr().OnSecondTick();
  EXPECT_FALSE(spin().AllowClickRefreshBtn()) << "not tested without network time";
}

}  // namespace
}  // namespace prizetest
