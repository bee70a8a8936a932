// The e-mail dialog's submit: the address check, the balances checked
// again, the request and its exact price, and one commit of the three
// records at the end.
#include "rewards/cashout/logic/withdraw_submit.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/constant_event.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "rewards/coupon/coupon_fixture.h"

namespace {

using coupontest::CouponTest;
using Data::WithdrawDetail;
using Status = UI::Cashout::SubmitResult::Status;
using Step = UI::Cashout::WithdrawSubmit::Step;
using UI::Cashout::WithdrawSubmit;

constexpr int64_t kDollar = 10000;

// The three records' texts as the preferences hold them.
struct Stored {
  std::string game, withdraw, reward;
  static Stored Now() {
    using prefs::PlayerPrefs::GetString;
    return {GetString(Data::GameData::KEY()), GetString(Data::WithdrawData::KEY()),
            GetString(Data::RewardData::KEY())};
  }
  bool operator==(const Stored&) const = default;
};

class SubmitTest : public CouponTest {
 protected:
  void SetUp() override {
    CouponTest::SetUp();
    Reward().gold = 5000000;
    Reward().dollar = 1000 * kDollar;
    Reward().amazonCard = 500;
    Reward().couponCount = 1000;
    SaveAll();
  }
  void TearDown() override {
    WithdrawSubmit::SetStepProbe(nullptr);
    CouponTest::TearDown();
  }
  static void SaveAll() {
    Game().Save();
    Reward().Save();
    Withdraws().Save();
  }
  void OpenCoupons() {
    FunBingo(R"({"cash_coupon_switch":1})");
    Coupons().Init();
    ASSERT_TRUE(Coupons().isCouponOpen);
  }
  static size_t Requests() { return Withdraws().datas ? Withdraws().datas->size() : 0; }
};

struct PriceCase {
  const char* name;
  int kind;
  bool couponOpen;
  int64_t gold, dollar;
  int32_t amazon, coupons;
  const char* event;  // the balance event raised, or null
};

class SubmitPriceTest : public SubmitTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(SubmitPriceTest, TakesExactlyItsPriceOnce) {
  const PriceCase& c = GetParam();
  if (c.couponOpen) OpenCoupons();
  testsupport::EventLog gold(Constant::Event::OnGoldChanged);
  testsupport::EventLog dollar(Constant::Event::OnDollarChanged);
  testsupport::EventLog amazon(Constant::Event::OnAmazonCardChanged);

  const auto r = WithdrawSubmit::Submit(c.kind, "player_1@mail-box.com");
  ASSERT_EQ(r.status, Status::Submitted);
  EXPECT_EQ(r.toastPage, -1);
  EXPECT_EQ(Reward().gold, 5000000 - c.gold);
  EXPECT_EQ(Reward().dollar, 1000 * kDollar - c.dollar);
  EXPECT_EQ(Reward().amazonCard, 500 - c.amazon);
  EXPECT_EQ(Reward().couponCount, 1000 - c.coupons);
  EXPECT_EQ(Reward().couponCalCount, 0) << "taking coupons never lowers the coupons ever added";
  const std::string event = c.event ? c.event : "";
  EXPECT_EQ(gold.count(), event == Constant::Event::OnGoldChanged ? 1 : 0);
  EXPECT_EQ(dollar.count(), event == Constant::Event::OnDollarChanged ? 1 : 0);
  EXPECT_EQ(amazon.count(), 0) << "the gift-card subtraction raises no event";

  ASSERT_EQ(Requests(), 1u);
  const WithdrawDetail& d = Withdraws().datas->back();
  EXPECT_EQ(d.type, c.kind);
  EXPECT_EQ(d.email, "player_1@mail-box.com");
  EXPECT_EQ(d.date, WithdrawSubmit::DateText(engine::WallClock::NowUtcMs()));
  EXPECT_EQ(r.detail.date, d.date);

  // All three stored as they are in memory.
  const auto reward = Data::RewardData::Load();
  EXPECT_EQ(reward->gold, Reward().gold);
  EXPECT_EQ(reward->dollar, Reward().dollar);
  EXPECT_EQ(reward->amazonCard, Reward().amazonCard);
  EXPECT_EQ(reward->couponCount, Reward().couponCount);
  ASSERT_EQ(Data::WithdrawData::Load()->datas->size(), 1u);
  EXPECT_EQ(StoredGame()->smallWithdrawTimestamp, Game().smallWithdrawTimestamp);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SubmitPriceTest,
    ::testing::Values(
        PriceCase{"coin", 1, false, 1000000, 0, 0, 0, Constant::Event::OnGoldChanged},
        PriceCase{"coin_with_coupons", 1, true, 1000000, 0, 0, 100, Constant::Event::OnGoldChanged},
        PriceCase{"cash", 2, false, 0, 300 * kDollar, 0, 0, Constant::Event::OnDollarChanged},
        PriceCase{"cash_with_coupons", 2, true, 0, 300 * kDollar, 0, 300, Constant::Event::OnDollarChanged},
        PriceCase{"gift_card", 5, true, 0, 0, 100, 0, nullptr},
        PriceCase{"time_limited", 6, true, 0, 100 * kDollar, 0, 100, Constant::Event::OnDollarChanged},
        PriceCase{"small", 7, true, 0, 10 * kDollar, 0, 0, Constant::Event::OnDollarChanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubmitTest, ABadAddressChangesNothing) {
  const Stored before = Stored::Now();
  for (const char* email : {"", "a.b@c.com", "a@b.com\n", "a@b.COM"}) {
    const auto r = WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_CASH, email);
    EXPECT_EQ(r.status, Status::BadAddress) << email;
    EXPECT_EQ(r.toastPage, 5) << email;
  }
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(Reward().dollar, 1000 * kDollar);
  EXPECT_TRUE(Stored::Now() == before);
}

// The balances may have changed since the card was clicked: a submit that
// they no longer cover shows the card's toast and stores nothing.
TEST_F(SubmitTest, BalancesAreCheckedAgainAtSubmit) {
  OpenCoupons();
  struct Case {
    int kind;
    int toast;
    std::function<void()> spend;
  };
  const std::vector<Case> cases{
      {1, 0, [] { Reward().gold = 999999; }},
      {1, 0, [] { Reward().couponCount = 99; }},
      {2, 1, [] { Reward().dollar = 300 * kDollar - 1; }},
      {2, 1, [] { Reward().couponCount = 299; }},
      {5, 3, [] { Reward().amazonCard = 99; }},
      {6, 1, [] { Reward().dollar = 100 * kDollar - 1; }},
      {6, 1, [] { Reward().couponCount = 99; }},
      {6, 1, [this] { clock_.SetDeviceTime(Game().couponEndTimestamp); }},  // the window ended
      {7, 1, [] { Reward().dollar = 10 * kDollar - 1; }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Reward().gold = 5000000;
    Reward().dollar = 1000 * kDollar;
    Reward().amazonCard = 500;
    Reward().couponCount = 1000;
    clock_.SetDeviceTime(Game().couponStartTimestamp);
    cases[i].spend();
    const Data::RewardData held = Reward();
    const Stored before = Stored::Now();
    const auto r = WithdrawSubmit::Submit(cases[i].kind, "a@b.com");
    EXPECT_EQ(r.status, Status::NotEnough) << i;
    EXPECT_EQ(r.toastPage, cases[i].toast) << i;
    EXPECT_EQ(Requests(), 0u) << i;
    EXPECT_EQ(Reward().gold, held.gold) << i;
    EXPECT_EQ(Reward().dollar, held.dollar) << i;
    EXPECT_EQ(Reward().amazonCard, held.amazonCard) << i;
    EXPECT_EQ(Reward().couponCount, held.couponCount) << i;
    EXPECT_TRUE(Stored::Now() == before) << i;
  }
}

TEST_F(SubmitTest, KindsThatAreNeverRequestedAreRefused) {
  const Stored before = Stored::Now();
  for (int kind : {3, 4, 0, 8, -1}) {
    EXPECT_EQ(WithdrawSubmit::Submit(kind, "a@b.com").status, Status::Refused) << kind;
  }
  EXPECT_EQ(WithdrawSubmit::Submit(3, "a@b.com").toastPage, 2);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_TRUE(Stored::Now() == before);
}

// The request's date is the withdraw's network time in local time, here in
// summer time, to the minute.
TEST_F(SubmitTest, SmallWithdrawDateIsItsNetworkTimeInLocalTime) {
  clock_.SetTimeZone("Europe/Berlin");
  clock_.SetDeviceTime(1719843300000LL + 59 * 1000);  // 2024-07-01 14:15:59 UTC = 16:15:59 CEST
  const auto r = WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_SMALL, "a@b.com");
  ASSERT_EQ(r.status, Status::Submitted);
  EXPECT_EQ(Game().smallWithdrawTimestamp, 1719843359000LL);
  EXPECT_EQ(r.detail.date, "2024-07-01 16:15");
  EXPECT_EQ(StoredGame()->smallWithdrawTimestamp, 1719843359000LL);
}

// A phone whose own clock is off: the small withdraw is dated by the
// network time it stores, every other kind by the device's clock.
TEST_F(SubmitTest, OnlyTheSmallWithdrawIsDatedByTheNetworkClock) {
  clock_.SetTimeZone("Europe/Berlin");
  clock_.SetDeviceTime(1719843359000LL);  // 16:15:59 CEST on the device
  UsePhone();
  coupontest::PhoneSdk::ntpAheadMs = (3 * 3600 + 120) * 1000LL;  // the network says 19:17:59
  const auto small = WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_SMALL, "a@b.com");
  ASSERT_EQ(small.status, Status::Submitted);
  EXPECT_EQ(Game().smallWithdrawTimestamp, 1719843359000LL + (3 * 3600 + 120) * 1000LL);
  EXPECT_EQ(small.detail.date, "2024-07-01 19:17");
  const auto gift = WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_AMZ, "a@b.com");
  ASSERT_EQ(gift.status, Status::Submitted);
  EXPECT_EQ(gift.detail.date, "2024-07-01 16:15");
  ASSERT_EQ(Requests(), 2u);
  EXPECT_EQ((*Withdraws().datas)[0].date, "2024-07-01 19:17");
}

// The dollar event comes after the request is appended and the coupons
// are taken, and before anything is stored.
TEST_F(SubmitTest, TheBalanceEventFindsTheNewRequest) {
  OpenCoupons();
  const Stored before = Stored::Now();
  size_t seenRequests = 0;
  int32_t seenCoupons = -1;
  bool storedYet = true;
  struct Listener {
    std::function<void()> run;
    void On(const std::any&) { run(); }
  } listener{[&] {
    seenRequests = Requests();
    seenCoupons = Reward().couponCount;
    storedYet = !(Stored::Now() == before);
  }};
  Tavel::EventManager::AddListener(Constant::Event::OnDollarChanged, Tavel::CallBackFunc(&listener, &Listener::On));
  ASSERT_EQ(WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_LIMIT, "a@b.com").status, Status::Submitted);
  Tavel::EventManager::RemoveListener(Constant::Event::OnDollarChanged, Tavel::CallBackFunc(&listener, &Listener::On));
  EXPECT_EQ(seenRequests, 1u);
  EXPECT_EQ(seenCoupons, 900);
  EXPECT_FALSE(storedYet);
}

// Nothing reaches the preferences before the one commit at the end: the
// coupons in particular are not saved on their own.
TEST_F(SubmitTest, NothingIsStoredBeforeTheCommit) {
  OpenCoupons();
  for (int kind : {1, 2, 6, 7}) {
    const Stored before = Stored::Now();
    std::vector<Step> steps;
    WithdrawSubmit::SetStepProbe([&](Step s) {
      steps.push_back(s);
      if (s != Step::Committed) {
        EXPECT_TRUE(Stored::Now() == before) << kind << " at step " << static_cast<int>(s);
      }
    });
    ASSERT_EQ(WithdrawSubmit::Submit(kind, "a@b.com").status, Status::Submitted) << kind;
    EXPECT_FALSE(Stored::Now() == before) << kind;
    const std::vector<Step> expected =
        kind == 7 ? std::vector<Step>{Step::Checked, Step::DateMarked, Step::Appended, Step::CouponsTaken,
                                      Step::BalanceTaken, Step::Committed}
                  : std::vector<Step>{Step::Checked, Step::Appended, Step::CouponsTaken, Step::BalanceTaken,
                                      Step::Committed};
    EXPECT_EQ(steps, expected) << kind;
  }
}

TEST_F(SubmitTest, WithoutRecordsNothingHappens) {
  Data::DataMgr::Instance().Reward = nullptr;
  EXPECT_EQ(WithdrawSubmit::Submit(WithdrawDetail::WITHDRAW_SMALL, "a@b.com").status, Status::Refused);
  EXPECT_EQ(Requests(), 0u);
}

}  // namespace
