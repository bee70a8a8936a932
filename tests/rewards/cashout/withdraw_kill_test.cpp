// A withdraw is stored whole or not at all: a child process submits and is
// killed (SIGKILL) at each step of the submit, or at a random moment while
// it submits again and again; a fresh start then reads the database and
// finds every request paid exactly once and no price taken without its
// request.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <random>

#include "platform/engine/engine.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "rewards/cashout/logic/withdraw_submit.h"
#include "rewards/coupon/coupon_fixture.h"
#include "support/data/records_world.h"
#include "support/kill_child.h"

namespace {

using coupontest::CouponTest;
using Data::WithdrawDetail;
using Step = UI::Cashout::WithdrawSubmit::Step;
using UI::Cashout::WithdrawSubmit;

constexpr int64_t kDollar = 10000;
constexpr int64_t kStartDollars = 100000 * kDollar;
constexpr int32_t kStartCoupons = 1000000;
constexpr int64_t kCashPrice = 300 * kDollar;  // off the phone: version 3
constexpr int32_t kCashCoupons = 300;
constexpr int64_t kSmallPrice = 10 * kDollar;

class WithdrawKillTest : public CouponTest {
 protected:
  void SetUp() override {
    CouponTest::SetUp();
    Reward().dollar = kStartDollars;
    Reward().couponCount = kStartCoupons;
    Tavel::SaveGameManager::Instance()->Save();
    prefs::PlayerPrefs::Close();  // no database connection crosses a fork
  }

  // A new run of the game on the stored data.
  void FreshStart() {
    engine::Engine::Reset();
    testsupport::ResetRecords();
    ResetHelpers();
    ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
    Data::DataMgr::Instance().Load();
  }

  // Runs body in a child on a fresh start; returns how the child ended.
  int RunChild(const std::function<void()>& body) {
    return testsupport::RunChild([&] {
      StartChild();
      body();
    });
  }
  // The child's side of a fresh start.
  void StartChild() {
    FreshStart();
    Coupons().isCouponOpen = true;
  }

  struct Counts {
    size_t cash = 0, small = 0;
  };
  // Reads the store afresh and checks that what was taken matches the
  // requests stored.
  Counts CheckAllOrNone() {
    FreshStart();
    Counts n;
    for (const WithdrawDetail& d : *Withdraws().datas) {
      if (d.type == WithdrawDetail::WITHDRAW_CASH) ++n.cash;
      if (d.type == WithdrawDetail::WITHDRAW_SMALL) ++n.small;
    }
    EXPECT_EQ(n.cash + n.small, Withdraws().datas->size());
    EXPECT_EQ(Reward().dollar, kStartDollars - static_cast<int64_t>(n.cash) * kCashPrice -
                                   static_cast<int64_t>(n.small) * kSmallPrice);
    EXPECT_EQ(Reward().couponCount, kStartCoupons - static_cast<int32_t>(n.cash) * kCashCoupons);
    // The small withdraw's stored time is that of the last small request.
    const WithdrawDetail* lastSmall = nullptr;
    for (const WithdrawDetail& d : *Withdraws().datas) {
      if (d.type == WithdrawDetail::WITHDRAW_SMALL) lastSmall = &d;
    }
    if (lastSmall) {
      EXPECT_EQ(WithdrawSubmit::DateText(Game().smallWithdrawTimestamp), lastSmall->date);
    } else {
      EXPECT_EQ(Game().smallWithdrawTimestamp, 0);
    }
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(Data::WithdrawData::KEY() + ".corrupt"));
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(Data::RewardData::KEY() + ".corrupt"));
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(Data::GameData::KEY() + ".corrupt"));
    return n;
  }
};

struct KillCase {
  int kind;
  Step step;
};

TEST_F(WithdrawKillTest, KilledAtEachStep) {
  const std::vector<KillCase> cases{
      {WithdrawDetail::WITHDRAW_SMALL, Step::Checked},      {WithdrawDetail::WITHDRAW_SMALL, Step::DateMarked},
      {WithdrawDetail::WITHDRAW_SMALL, Step::Appended},     {WithdrawDetail::WITHDRAW_SMALL, Step::CouponsTaken},
      {WithdrawDetail::WITHDRAW_SMALL, Step::BalanceTaken}, {WithdrawDetail::WITHDRAW_SMALL, Step::Committed},
      {WithdrawDetail::WITHDRAW_CASH, Step::Checked},       {WithdrawDetail::WITHDRAW_CASH, Step::Appended},
      {WithdrawDetail::WITHDRAW_CASH, Step::CouponsTaken},  {WithdrawDetail::WITHDRAW_CASH, Step::BalanceTaken},
      {WithdrawDetail::WITHDRAW_CASH, Step::Committed},
  };
  Counts expected;
  for (size_t i = 0; i < cases.size(); ++i) {
    const KillCase c = cases[i];
    const int status = RunChild([c] {
      WithdrawSubmit::SetStepProbe([c](Step s) {
        if (s == c.step) raise(SIGKILL);
      });
      WithdrawSubmit::Submit(c.kind, "killed@example.com");
    });
    ASSERT_TRUE(testsupport::WasKilled(status)) << "case " << i;
    if (c.step == Step::Committed) ++(c.kind == WithdrawDetail::WITHDRAW_CASH ? expected.cash : expected.small);
    const Counts n = CheckAllOrNone();
    EXPECT_EQ(n.cash, expected.cash) << "case " << i;
    EXPECT_EQ(n.small, expected.small) << "case " << i;
    prefs::PlayerPrefs::Close();
  }
}

// Killed at random moments while submitting cash and small withdraws one
// after another, each a minute later than the last: whatever the moment,
// each stored request was paid once and no price went without its request.
TEST_F(WithdrawKillTest, KilledAtRandomMoments) {
  std::mt19937 rng(20240301);
  size_t total = 0;
  for (int round = 0; round < 12; ++round) {
    testsupport::KilledChild child([this](const std::function<void()>& ready) {
      StartChild();
      const int64_t base = engine::WallClock::NowUtcMs();
      for (int i = 1;; ++i) {
        engine::WallClock::SetVirtual(base + i * 60000LL);
        WithdrawSubmit::Submit(i % 2 ? WithdrawDetail::WITHDRAW_CASH : WithdrawDetail::WITHDRAW_SMALL,
                               "loop@example.com");
        if (i == 1) ready();
      }
    });
    ASSERT_TRUE(child.WaitReady()) << "the child stopped before its first submit";
    const int status =
        child.KillAfter(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 40)(rng)));
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    const Counts n = CheckAllOrNone();
    EXPECT_GE(n.cash + n.small, total + 1) << "the first submit of each round was stored";
    total = n.cash + n.small;
    prefs::PlayerPrefs::Close();
  }
}

}  // namespace
