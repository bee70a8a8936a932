// What the cash-out cards need, tested at their boundaries: coins
// 1,000,000 and 100 coupons; cash dollarMax dollars and dollarMax coupons
// by withdraw version; the time-limited card 100 dollars and 100 coupons
// while its window lasts; gift card 100 points; small 10 dollars. Coupons
// count only while the coupon activity is open.
#include "rewards/cashout/logic/withdraw_card_check.h"

#include <gtest/gtest.h>

#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/cashout/logic/withdraw_price.h"
#include "rewards/coupon/coupon_fixture.h"

namespace {

using Action = UI::Cashout::CardOutcome::Action;
using coupontest::CouponTest;
using coupontest::PhoneSdk;
using Data::WithdrawDetail;
using UI::Cashout::WithdrawCard;
using UI::Cashout::WithdrawCardCheck;

// Feeds balances to WithdrawCardCheck::Click and compares the outcome it returns: which action,
// which toast page or dialog kind, and which two strings go with it. A table of cases covers each
// card just below and at its price with the coupon activity open or closed. Separate tests then
// move the clock past the coupon window, repeat a small withdraw, and change the withdraw version.
// Balances go through the fixture's live records, so they must be set before the click.
struct Balances {
  int64_t gold = 0;
  int64_t dollar = 0;
  int32_t amazon = 0;
  int32_t coupons = 0;
};

// One row of the table: the card pressed, what the player holds, and the outcome expected. The
// name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
struct CardCase {
  const char* name;
  WithdrawCard card;
  Balances have;
  // When false, coupons are not asked for: coin_exact passes with 0 of them, while the same coins
  // with 99 and the activity open lead to the guide.
  bool couponOpen;
  Action action;
  int kindOrToast;  // EmailDialog/CouponGuide: the kind; Toast: the page
  const char* ebk1;
  // "true" in the rows that reach the e-mail dialog and "false" in the others, except for the
  // small card, which leaves both strings empty.
  const char* ebk2;
};

class CardTest : public CouponTest, public ::testing::WithParamInterface<CardCase> {
 protected:
  // An open coupon activity with its window running.
  void OpenCoupons() {
    // The switch has to be set before Init, which is expected to open the activity from it.
    FunBingo(R"({"cash_coupon_switch":1})");
    Coupons().Init();
    ASSERT_TRUE(Coupons().isCouponOpen);
    ASSERT_FALSE(Coupons().IsOutDate());
  }
};

// Sets up one row, clicks once, and checks that the balances are unchanged afterwards.
TEST_P(CardTest, Click) {
  const CardCase& c = GetParam();
  if (c.couponOpen) OpenCoupons();
  Reward().gold = c.have.gold;
  Reward().dollar = c.have.dollar;
  Reward().amazonCard = c.have.amazon;
  Reward().couponCount = c.have.coupons;
  const UI::Cashout::CardOutcome out = WithdrawCardCheck::Click(c.card);
  EXPECT_EQ(out.action, c.action);
  // kindOrToast is compared with a different field depending on the action; for the phone puzzle
  // it is not compared at all.
  if (c.action == Action::Toast) {
    EXPECT_EQ(out.toastPage, c.kindOrToast);
  } else if (c.action == Action::EmailDialog || c.action == Action::CouponGuide) {
    EXPECT_EQ(out.kind, c.kindOrToast);
  }
  EXPECT_EQ(out.ebk1, c.ebk1);
  EXPECT_EQ(out.ebk2, c.ebk2);
  // A click takes nothing.
  EXPECT_EQ(Reward().gold, c.have.gold);
  EXPECT_EQ(Reward().dollar, c.have.dollar);
  EXPECT_EQ(Reward().couponCount, c.have.coupons);
}

// Dollar balances are counted in ten-thousandths: 300 dollars is 3,000,000, and cash_short holds
// 2,999,999.
constexpr int64_t kDollar = 10000;

// Off the phone the withdraw version is 3: the cash card is 300 dollars.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CardTest,
    ::testing::Values(
        CardCase{"coin_short", WithdrawCard::Coin, {999999, 0, 0, 500}, false, Action::Toast, 0, "coin", "false"},
        CardCase{"coin_exact", WithdrawCard::Coin, {1000000, 0, 0, 0}, false, Action::EmailDialog, 1, "coin", "true"},
        CardCase{"coin_coupons_99", WithdrawCard::Coin, {1000000, 0, 0, 99}, true, Action::CouponGuide, 1, "coin",
                 "false"},
        CardCase{"coin_coupons_100", WithdrawCard::Coin, {1000000, 0, 0, 100}, true, Action::EmailDialog, 1, "coin",
                 "true"},
        CardCase{"coin_short_before_coupons", WithdrawCard::Coin, {999999, 0, 0, 0}, true, Action::Toast, 0, "coin",
                 "false"},
        CardCase{"cash_short", WithdrawCard::Cash, {0, 300 * kDollar - 1, 0, 0}, false, Action::Toast, 1, "cash",
                 "false"},
        CardCase{"cash_exact", WithdrawCard::Cash, {0, 300 * kDollar, 0, 0}, false, Action::EmailDialog, 2, "cash",
                 "true"},
        CardCase{"cash_coupons_299", WithdrawCard::Cash, {0, 300 * kDollar, 0, 299}, true, Action::CouponGuide, 2,
                 "cash", "false"},
        CardCase{"cash_coupons_300", WithdrawCard::Cash, {0, 300 * kDollar, 0, 300}, true, Action::EmailDialog, 2,
                 "cash", "true"},
        CardCase{"seven77_always", WithdrawCard::Seven77, {5000000, 1000 * kDollar, 500, 500}, true, Action::Toast,
                 2, "777", "false"},
        CardCase{"phone_opens_puzzle", WithdrawCard::Iphone, {}, false, Action::PhonePuzzle, 0, "iphone", "false"},
        CardCase{"gift_99", WithdrawCard::Amazon, {0, 0, 99, 0}, true, Action::Toast, 3, "amazon", "false"},
        CardCase{"gift_100_ignores_coupons", WithdrawCard::Amazon, {0, 0, 100, 0}, true, Action::EmailDialog, 5,
                 "amazon", "true"},
        CardCase{"limit_short", WithdrawCard::Limit, {0, 100 * kDollar - 1, 0, 100}, true, Action::Toast, 1, "cash",
                 "false"},
        CardCase{"limit_coupons_99", WithdrawCard::Limit, {0, 100 * kDollar, 0, 99}, true, Action::CouponGuide, 6,
                 "cash", "false"},
        CardCase{"limit_exact", WithdrawCard::Limit, {0, 100 * kDollar, 0, 100}, true, Action::EmailDialog, 6,
                 "cash", "true"},
        CardCase{"small_short", WithdrawCard::Small, {0, 10 * kDollar - 1, 0, 0}, false, Action::Toast, 1, "", ""},
        CardCase{"small_exact", WithdrawCard::Small, {0, 10 * kDollar, 0, 0}, false, Action::EmailDialog, 7, "",
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's end is exclusive: one millisecond-style step before couponEndTimestamp the card
// still opens the dialog, and at the timestamp itself the same full balances give only a toast.
TEST_F(CouponTest, TimeLimitedCardEndsWithItsWindow) {
  FunBingo(R"({"cash_coupon_switch":1})");
  Coupons().Init();
  Reward().dollar = 100 * kDollar;
  Reward().couponCount = 100;
  clock_.SetDeviceTime(Game().couponEndTimestamp - 1);
  EXPECT_EQ(WithdrawCardCheck::Click(WithdrawCard::Limit).action, Action::EmailDialog);
  clock_.SetDeviceTime(Game().couponEndTimestamp);
  const auto out = WithdrawCardCheck::Click(WithdrawCard::Limit);
  EXPECT_EQ(out.action, Action::Toast);
  EXPECT_EQ(out.toastPage, 1);
}

// The second argument says that a small withdraw was already made. The queue then opens although
// 50 dollars would cover the price of 10.
TEST_F(CouponTest, SmallCardAfterASmallWithdrawOpensTheQueue) {
  Reward().dollar = 50 * kDollar;
  EXPECT_EQ(WithdrawCardCheck::Click(WithdrawCard::Small, true).action, Action::QueueWindow);
  EXPECT_EQ(WithdrawCardCheck::OpenQueue().action, Action::QueueWindow);
  UsePhone();
  // Off the phone the queue opened above; on the phone with no network the same click ends in a
  // toast on page 6.
  PhoneSdk::networkOk = false;
  const auto out = WithdrawCardCheck::Click(WithdrawCard::Small, true);
  EXPECT_EQ(out.action, Action::Toast);
  EXPECT_EQ(out.toastPage, 6);
}

// The cash card's amount, and its coupons, by withdraw version.
TEST_F(CouponTest, CashCardFollowsTheWithdrawVersion) {
  // Off the phone the version is 3 whatever is stored, so versions 1 and 2 can only be tried on
  // the phone.
  UsePhone();
  struct Case {
    int version;
    int dollars;
  };
  for (const Case& c : {Case{1, 100}, Case{2, 150}, Case{3, 300}}) {
    Game().withdrawLimit = c.version;
    EXPECT_FLOAT_EQ(Constant::Withdraw::GetDollarMax(), static_cast<float>(c.dollars));
    const auto price = UI::Cashout::WithdrawPrice::Of(WithdrawDetail::WITHDRAW_CASH);
    // The coupon price equals the whole dollars: version 2 asks 150 dollars, stored as 1,500,000,
    // and 150 coupons.
    EXPECT_EQ(price.dollar, c.dollars * kDollar) << c.version;
    EXPECT_EQ(price.coupons, c.dollars) << c.version;

    // Set directly rather than through Init, since the cash card needs only the open flag here.
    Coupons().isCouponOpen = true;
    // Three clicks show the order of the checks: one unit short of the dollars gives a toast even
    // with enough coupons, full dollars with one coupon missing give the guide, and both in full
    // give the dialog.
    Reward().dollar = c.dollars * kDollar - 1;
    Reward().couponCount = c.dollars;
    EXPECT_EQ(WithdrawCardCheck::Click(WithdrawCard::Cash).action, Action::Toast) << c.version;
    Reward().dollar = c.dollars * kDollar;
    Reward().couponCount = c.dollars - 1;
    EXPECT_EQ(WithdrawCardCheck::Click(WithdrawCard::Cash).action, Action::CouponGuide) << c.version;
    Reward().couponCount = c.dollars;
    EXPECT_EQ(WithdrawCardCheck::Click(WithdrawCard::Cash).action, Action::EmailDialog) << c.version;
  }
}

}  // namespace
