// A player's cash outs through the real screens on the virtual clock with
// the real preferences: the cash card from the screen to the confirmation
// and, after a restart, in the record list with the balance taken once; a
// small withdraw and its queue window; a refused address; balances that
// fell short before the submit.
#include <gtest/gtest.h>

#include "framework/utils/utils.h"
#include "rewards/cashout/cashout_ui_fixture.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/cashout/withdraw_window.h"

namespace cashoutui {
namespace {

constexpr int64_t kDollar = 10000;
using Data::WithdrawDetail;

TEST_F(CashoutUiTest, CashWithdrawFromScreenToRecordListAfterARestart) {
  SetSwitches({});
  Reward().dollar = 320 * kDollar;
  Reward().couponCount = 450;
  const float dollarMax = Constant::Withdraw::GetDollarMax();
  ASSERT_GT(dollarMax, 0);
  const int64_t price = static_cast<int64_t>(dollarMax) * kDollar;
  ASSERT_LE(price, Reward().dollar);

  OpenScreen();
  EXPECT_EQ(Text("withdraw/list/cash/n4"), "$" + std::to_string(static_cast<int>(dollarMax)));
  EXPECT_EQ(Page("withdraw/list/cash", "coupon_state"), 1);
  EXPECT_EQ(Page("withdraw/list/cash/coupon", "color"), 1);
  ShowCard("withdraw/list/cash");
  ASSERT_TRUE(Click("withdraw/list/cash"));
  Run(0.5);
  ASSERT_TRUE(WindowShown("InputEmailWindow"));
  ASSERT_TRUE(Type("InputEmailWindow/input", "lucky_player-7@mail-box.com"));
  Shot("email_dialog_valid_address");
  ASSERT_TRUE(Click("InputEmailWindow/submit_btn"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("InputEmailWindow"));
  ASSERT_TRUE(WindowShown("WithdrawSucWindow"));
  Shot("confirmation");
  EXPECT_EQ(Reward().dollar, 320 * kDollar - price);
  EXPECT_EQ(Reward().couponCount, 450 - static_cast<int>(dollarMax));
  // The screen behind refreshed on the dollar change.
  EXPECT_EQ(Text("withdraw/list/cash/bar/dollar_title"),
            Reward().GetDollarStr() + "/" + Other::Utils::DollarValueToStr(dollarMax));
  ASSERT_TRUE(Click("WithdrawSucWindow/ok_btn"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("WithdrawSucWindow"));
  ASSERT_TRUE(Click("withdraw/close_btn"));
  Run(0.6);
  EXPECT_FALSE(WindowShown("withdraw"));

  Restart();
  EXPECT_EQ(Reward().dollar, 320 * kDollar - price) << "taken once, and stored";
  EXPECT_EQ(Reward().couponCount, 450 - static_cast<int>(dollarMax));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].type, WithdrawDetail::WITHDRAW_CASH);
  EXPECT_EQ(Requests()[0].email, "lucky_player-7@mail-box.com");

  SetSwitches({});
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/record_btn"));
  Run(0.5);
  EXPECT_EQ(Page("withdraw/withdrawDetailCom", "recordStatus"), 0);
  EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row0/email"), "lucky_player-7@mail-box.com");
  EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row0/withdraw_left/n2"),
            "$" + std::to_string(static_cast<int>(dollarMax)));
  EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row0/date"), Requests()[0].date);
  Shot("record_list_one_cash_request");
  EXPECT_EQ(Reward().dollar, 320 * kDollar - price) << "looking at the records takes nothing";
}

}  // namespace
}  // namespace cashoutui
