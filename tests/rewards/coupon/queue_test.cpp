// The queue position after a small withdraw, its table, the withdraw time
// and the cash-out reminder check.
#include "rewards/coupon/queue_generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/wall_clock.h"
#include "rewards/coupon/coupon_fixture.h"

namespace {

using AppSettings::QueueConfigSetting;
using Coupon::QueueGenerator;
using coupontest::CouponTest;

// The first half pins how a queue rank comes from the time since a small withdraw: RankByDayOf
// picks the row and column for a day, and RankAt slides from one day's rank to the next by elapsed
// minutes. Both take the table as an argument, so they run on the small kRows. GetRank is then
// checked against the stored withdraw time, the device clock and the loaded table. The last part
// runs OnJumpAlertCheck over balances, switches and earlier withdraws, where one of its two
// callbacks must run when the check is ready.
constexpr int64_t kMinute = 60 * 1000;
constexpr int64_t kDay = 1440 * kMinute;

QueueConfigSetting Row(int day, int rank, int rankQuick) {
  QueueConfigSetting r;
  r.day = day;
  r.rank = rank;
  r.rankQuick = rankQuick;
  return r;
}

// All six ranks differ, so a read from the wrong row or the wrong column can't match by chance.
const std::vector<QueueConfigSetting> kRows{Row(1, 8000, 5000), Row(2, 6600, 3000), Row(3, 5700, 1900)};

TEST_F(CouponTest, RankByDayReadsItsColumnAndTheLastRowBeyond) {
  struct Case {
    int day;
    bool quick;
    int rank;
  };
  // Day 0 has no row of its own and, like days 4 and 400, reads the last one: 5700 in the normal
  // column, 1900 in the quick one.
  for (const Case& c : {Case{1, false, 8000}, Case{2, false, 6600}, Case{1, true, 5000}, Case{3, true, 1900},
                        Case{4, false, 5700}, Case{400, true, 1900}, Case{0, false, 5700}}) {
    EXPECT_EQ(QueueGenerator::RankByDayOf(c.day, c.quick, kRows), c.rank) << c.day << " " << c.quick;
  }
  EXPECT_EQ(QueueGenerator::RankByDayOf(1, false, {}), std::nullopt);
}

TEST_F(CouponTest, RankFallsAlongEachDay) {
  const int64_t w = 1709294400000LL;
  struct Case {
    int64_t sinceWithdraw;
    bool quick;
    int rank;
  };
  // A day falls from its own rank to the next day's. At one and a half days that is 8000 - 0.5 x
  // (8000 - 6600) = 7300.
  for (const Case& c : {
           Case{0, false, 9500},                  // day 0 starts at the first rank
           Case{720 * kMinute, false, 8750},      // 9500 - 0.5 x 1500, rounded half up
           Case{1439 * kMinute, false, 8001},     // 9500 - 1439/1440 x 1500 = 8001.04
           Case{kDay, false, 8000},               // whole days of 1,440 minutes
           Case{kDay + 720 * kMinute, false, 7300},
           Case{720 * kMinute, true, 7250},       // day 0 in the quick column: k1 = 5000
           Case{2 * kDay + 360 * kMinute, true, 2725},  // 3000 - 0.25 x 1100
           Case{30 * kDay, false, 5700},          // beyond the table: the last row
           Case{w, false, 5700},                  // never withdrawn: timestamp 0
       }) {
    // The value w doubles as the mark for "never withdrawn". That case measures from 0 to w, which
    // is many thousands of days and so ends on the last row.
    const int64_t at = c.sinceWithdraw == w ? w : w + c.sinceWithdraw;
    const int64_t from = c.sinceWithdraw == w ? 0 : w;
    EXPECT_EQ(QueueGenerator::RankAt(at, from, 9500, c.quick, kRows), c.rank) << c.sinceWithdraw / kMinute;
  }
  // Half a rank rounds up: 720 ranks over the day fall half a rank a minute.
  EXPECT_EQ(QueueGenerator::RankAt(w + 1 * kMinute, w, 9500, false, {Row(1, 8780, 0)}), 9500);  // 9499.5
  // This case also rules out rounding half to even, which would turn 9498.5 into 9498. The 9499.5
  // case can't tell the two apart, because 9500 is the even neighbour.
  EXPECT_EQ(QueueGenerator::RankAt(w + 3 * kMinute, w, 9500, false, {Row(1, 8780, 0)}), 9499);  // 9498.5
  // A time before the withdraw, even by 1 ms, gives kNoRank and not a rank at or above the first
  // one.
  EXPECT_EQ(QueueGenerator::RankAt(w - 1, w, 9500, false, kRows), QueueGenerator::kNoRank) << "clock ran back";
  EXPECT_EQ(QueueGenerator::RankAt(w + kDay, w, 9500, false, {}), QueueGenerator::kNoRank) << "no table";
}

// A day of the queue is 1,440 minutes of elapsed time whatever the zone
// does: the DST hour neither shifts the day nor looks like the clock going
// back.
TEST_F(CouponTest, QueueDaysIgnoreDst) {
  clock_.SetTimeZone("America/New_York");
  // 2024-11-03 01:30 EDT, then 01:10 EST forty minutes later.
  const int64_t w = 1730611800000LL;
  // From 9440 to 8000 the rank falls by exactly one a minute, so 40 minutes cost 40 ranks. Local
  // time reads 20 minutes earlier here, which a calculation on local time would take for a clock
  // set back.
  EXPECT_EQ(QueueGenerator::RankAt(w + 40 * kMinute, w, 9440, false, kRows), 9440 - 40);
  // 2024-03-09 12:00 EST to 2024-03-10 12:00 EDT is 23 hours: still day 0.
  const int64_t s = 1710003600000LL;
  // 23 hours are 1380 minutes, so the rank is 9440 - 1380 = 8060. Counting calendar days would
  // already give day 1, which is 8000.
  EXPECT_EQ(QueueGenerator::RankAt(s + 23 * 60 * kMinute, s, 9440, false, kRows),
            static_cast<int>(9440 - (1380.0 / 1440.0) * 1440 + 0.5));
}

TEST_F(CouponTest, RankOnTheShippedTableFromTheRecords) {
  // The content has to be in place before Init, after which the quick column is expected to be on.
  FunBingo(R"({"small_withdraw_queuing_switch":3})");
  Queue().Init();
  ASSERT_TRUE(Queue().queueRankQuick);
  Game().queueRank0 = 9500;
  Queue().SaveWithdrawDate();
  const int64_t when = Game().smallWithdrawTimestamp;
  EXPECT_EQ(when, engine::WallClock::NowUtcMs());
  // The stored copy is read separately from the record in memory, so this fails if the save is put
  // off.
  EXPECT_EQ(StoredGame()->smallWithdrawTimestamp, when) << "saved at once";
  EXPECT_EQ(QueueGenerator::GetRank(), 9500);
  clock_.MoveDeviceTime(kDay);
  EXPECT_EQ(QueueGenerator::GetRank(), QueueGenerator::GetRankByDay(1));
  EXPECT_EQ(QueueGenerator::GetRankByDay(1), 4960) << "rankQuick of day 1";
  // One day forward and two back leave the clock a day before the withdraw.
  clock_.MoveDeviceTime(-2 * kDay);
  EXPECT_EQ(QueueGenerator::GetRank(), QueueGenerator::kNoRank);
}

// Unlike SaveWithdrawDate, this changes only the record in memory and returns the time it set. A
// caller that needs the time to survive a restart must save the record itself.
TEST_F(CouponTest, MarkingTheWithdrawDateDoesNotSave) {
  const int64_t t = Queue().MarkWithdrawDate();
  EXPECT_EQ(Game().smallWithdrawTimestamp, t);
  EXPECT_EQ(StoredGame()->smallWithdrawTimestamp, 0);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The dollar field counts 10,000 units to the dollar: 1000000 is 100 dollars.
struct JumpCase {
  const char* name;
  int64_t gold;
  int64_t dollar;  // units
  bool couponOpen;
  bool queueOpen;
  bool smallWithdrawn;
  bool jump;
};

class JumpTest : public CouponTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, OnJumpAlertCheck) {
  const JumpCase& c = GetParam();
  Reward().gold = c.gold;
  Reward().dollar = c.dollar;
  Coupons().isCouponOpen = c.couponOpen;
  Queue().isQueueOpen = c.queueOpen;
  Withdraws().datas.emplace();
  // A cash withdraw is in the history of every case. Only a WITHDRAW_SMALL entry may stop the
  // small-withdraw jump, so the cases that expect that jump would fail if any entry did.
  Withdraws().datas->emplace_back(Data::WithdrawDetail::WITHDRAW_CASH, "a@b.com", "2024-03-01 12:00");
  if (c.smallWithdrawn) Withdraws().datas->emplace_back(Data::WithdrawDetail::WITHDRAW_SMALL, "a@b.com", "x");
  int jumps = 0, stays = 0;
  Queue().OnJumpAlertCheck(true, "HomePage Jump", [&] { ++jumps; }, [&] { ++stays; });
  EXPECT_EQ(jumps, c.jump ? 1 : 0);
  EXPECT_EQ(stays, c.jump ? 0 : 1);
  // Not ready: neither; missing callbacks are skipped.
  Queue().OnJumpAlertCheck(false, "GamePage Jump", [&] { ++jumps; }, [&] { ++stays; });
  Queue().OnJumpAlertCheck(true, "GamePage Jump", nullptr, nullptr);
  // The sum is still 1 from the first call, so neither the call that was not ready nor the one
  // without callbacks added to it.
  EXPECT_EQ(jumps + stays, 1);
}

// Off the phone the cash card needs 300 dollars.
INSTANTIATE_TEST_SUITE_P(
    Rules, JumpTest,
    ::testing::Values(JumpCase{"nothing", 0, 0, true, true, false, false},
                      JumpCase{"dollars_100_coupons_open", 0, 1000000, true, false, false, true},
                      JumpCase{"dollars_100_coupons_closed", 0, 1000000, false, false, false, false},
                      JumpCase{"dollars_99_9999", 0, 999999, true, false, false, false},
                      JumpCase{"coins_999999", 999999, 0, false, false, false, false},
                      JumpCase{"coins_1000000", 1000000, 0, false, false, false, true},
                      JumpCase{"dollars_cash_card", 0, 3000000, false, false, false, true},
                      JumpCase{"dollars_below_cash_card", 0, 2999999, false, false, false, false},
                      JumpCase{"small_10_queue_open", 0, 100000, false, true, false, true},
                      JumpCase{"small_9_9999", 0, 99999, false, true, false, false},
                      JumpCase{"small_queue_closed", 0, 100000, false, false, false, false},
                      JumpCase{"small_already_withdrawn", 0, 100000, false, true, true, false},
                      JumpCase{"coins_despite_small_entry", 1000000, 100000, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
