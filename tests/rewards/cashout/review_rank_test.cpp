// The queue window's position never rises, and its withdraw day.
#include "rewards/cashout/logic/review_rank.h"

#include <gtest/gtest.h>

#include "platform/engine/wall_clock.h"
#include "rewards/coupon/coupon_fixture.h"
#include "rewards/coupon/queue_generator.h"

namespace {

using coupontest::CouponTest;
using UI::Cashout::ReviewRank;

// Runs the queue position and the withdraw day against a fixture whose rank, clock and request
// list are set by hand. UpdateRank is checked three ways: by what it returns, by the live
// queueNumCache, and by the copy StoredGame reads back, so a position that is shown but not saved
// fails too. SmallWithdrawDay is checked against the request list alone.
TEST_F(CouponTest, ShownRankNeverRises) {
  Game().smallWithdrawTimestamp = engine::WallClock::NowUtcMs();  // day 0, minute 0: the first rank
  struct Step {
    int rank0;
    int shown;
  };
  // Each step builds on the cache the one before left: 9400 after 9300 still shows 9300, 9100
  // lowers it, and 9200 then shows 9100.
  for (const Step& s : {Step{9300, 9300}, Step{9400, 9300}, Step{9100, 9100}, Step{9200, 9100}}) {
    Game().queueRank0 = s.rank0;
    ASSERT_EQ(Coupon::QueueGenerator::GetRank(), s.rank0);
    EXPECT_EQ(ReviewRank::UpdateRank(), s.shown) << s.rank0;
    EXPECT_EQ(Game().queueNumCache, s.shown);
    EXPECT_EQ(StoredGame()->queueNumCache, s.shown) << "saved at every refresh";
  }
  EXPECT_EQ(ReviewRank::Shown(500, 0), 500);
  // A cached value of zero or below counts as none, so 500 stands; a cached 600 loses to the lower
  // 500.
  EXPECT_EQ(ReviewRank::Shown(500, 600), 500);
  EXPECT_EQ(ReviewRank::Shown(500, -3), 500);
}

TEST_F(CouponTest, RankThatCannotBeComputedChangesNothing) {
  Game().queueNumCache = 8000;
  // Saved before the timestamp changes, so the stored timestamp stays 0 unless UpdateRank itself
  // saves.
  Game().Save();
  Game().smallWithdrawTimestamp = engine::WallClock::NowUtcMs() + 60000;  // the clock ran back
  EXPECT_EQ(ReviewRank::UpdateRank(), std::nullopt);
  EXPECT_EQ(Game().queueNumCache, 8000);
  EXPECT_EQ(StoredGame()->smallWithdrawTimestamp, 0) << "nothing saved";
}

// Before any small withdraw the day count is far beyond the table: the
// last row's value is shown and kept.
TEST_F(CouponTest, BeforeAnySmallWithdrawTheLastRowShows) {
  int last = 0;
  for (const auto& row : AppSettings::QueueConfigSettings::GetAll()) last = row.rank;
  ASSERT_GT(last, 0);
  EXPECT_EQ(ReviewRank::UpdateRank(), last);
  EXPECT_EQ(StoredGame()->queueNumCache, last);
  EXPECT_EQ(ReviewRank::SmallWithdrawDay(), std::nullopt);
}

TEST_F(CouponTest, WithdrawDayIsTheFirstSmallRequests) {
  Withdraws().datas.emplace();
  Withdraws().datas->emplace_back(Data::WithdrawDetail::WITHDRAW_CASH, "a@b.com", "2024-01-02 10:00");
  Withdraws().datas->emplace_back(Data::WithdrawDetail::WITHDRAW_SMALL, "a@b.com", "2024-03-01 23:59");
  Withdraws().datas->emplace_back(Data::WithdrawDetail::WITHDRAW_SMALL, "a@b.com", "2024-03-05 08:00");
  // The earlier cash request is skipped, the first small one wins over the later one, and its time
  // of day is cut off.
  EXPECT_EQ(ReviewRank::SmallWithdrawDay(), "2024-03-01");
  (*Withdraws().datas)[1].date = "not a date";
  EXPECT_EQ(ReviewRank::SmallWithdrawDay(), std::nullopt);
}

}  // namespace
