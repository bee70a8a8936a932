// A player's cash outs through the real screens on the virtual clock with
// the real preferences: the cash card from the screen to the confirmation
// and, after a restart, in the record list with the balance taken once; a
// small withdraw and its queue window; a refused address; balances that
// fell short before the submit.
#include <gtest/gtest.h>

#include "framework/utils/utils.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/list.h"
#include "platform/ui/test_driver.h"
#include "rewards/cashout/logic/withdraw_submit.h"
#include "rewards/cashout/review_window.h"
#include "rewards/coupon/quick_queue_util.h"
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
  ASSERT_TRUE(Type("InputEmailWindow/input_clip/input", "lucky_player-7@mail-box.com"));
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


TEST_F(CashoutUiTest, SmallWithdrawThenItsQueueWindow) {
  SetSwitches({false, true});
  Reward().dollar = 12 * kDollar;
  auto* w = OpenScreen();
  EXPECT_EQ(Page("withdraw/list/withdrawSmall", "show"), 0);
  ASSERT_TRUE(Click("withdraw/list/withdrawSmall"));
  Run(0.4);
  gui::TestDriver::Find("InputEmailWindow/input_clip/input")->SetText("small_fan@mail.org");
  ASSERT_TRUE(Click("InputEmailWindow/submit_btn"));
  Run(0.5);
  ASSERT_TRUE(WindowShown("WithdrawSucWindow"));
  EXPECT_EQ(Reward().dollar, 2 * kDollar);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].type, WithdrawDetail::WITHDRAW_SMALL);
  EXPECT_EQ(Requests()[0].date, UI::Cashout::WithdrawSubmit::DateText(Game().smallWithdrawTimestamp));
  // The refresh on the dollar change already found the request.
  EXPECT_EQ(Page("withdraw/list/withdrawSmall", "show"), 1);
  ASSERT_TRUE(Click("WithdrawSucWindow/ok_btn"));
  Run(0.5);

  ASSERT_TRUE(Click("withdraw/list/withdrawSmall"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("InputEmailWindow")) << "a second click opens the queue, not a withdraw";
  ASSERT_TRUE(WindowShown("reviewWindow"));
  const int shown = std::stoi(Text("reviewWindow/num"));
  EXPECT_EQ(shown, Game().queueRank0) << "at the moment of the withdraw the first rank shows";
  EXPECT_EQ(Game().queueNumCache, shown);
  EXPECT_EQ(Text("reviewWindow/time"), Requests()[0].date.substr(0, 10));
  Shot("queue_window");
  // A day later, refreshed after the window's period: lower, never higher.
  clock_.MoveDeviceTime(24LL * 3600 * 1000);
  Run(UI::Cashout::ReviewWindow::kRefreshSeconds + 1);
  const int later = std::stoi(Text("reviewWindow/num"));
  EXPECT_LT(later, shown);
  ASSERT_TRUE(Click("reviewWindow/feedback"));
  EXPECT_EQ(CashoutSdk::emailPages, 1);
  ASSERT_TRUE(Click("reviewWindow/back_btn"));
  Run(0.5);
  EXPECT_FALSE(WindowShown("reviewWindow"));
  EXPECT_EQ(Reward().dollar, 2 * kDollar);
  EXPECT_TRUE(w->isShowing());
}

TEST_F(CashoutUiTest, QueueWindowWithoutNetworkOrWithTheClockBackShowsToastSix) {
  SetSwitches({false, true});
  Game().smallWithdrawTimestamp = engine::WallClock::NowUtcMs() + 3600 * 1000;  // ahead of the clock
  OpenScreen();
  CashoutSdk::networkOk = false;
  ASSERT_TRUE(Click("withdraw/list/withdrawSmall/detail_btn"));
  Run(0.2);
  EXPECT_FALSE(WindowShown("reviewWindow"));
  EXPECT_FALSE(WindowShown("InputEmailWindow")) << "the button's click is not the card's";
  EXPECT_EQ(Toasts(), std::vector<int>{6});
  Run(1.5);

  CashoutSdk::networkOk = true;
  ASSERT_TRUE(Click("withdraw/list/withdrawSmall/detail_btn"));
  Run(0.5);
  EXPECT_TRUE(WindowShown("reviewWindow")) << "open until 0.8 s after the error";
  EXPECT_TRUE(Toasts().empty());
  Run(0.5);
  EXPECT_FALSE(WindowShown("reviewWindow"));
  EXPECT_EQ(Toasts(), std::vector<int>{6});
  EXPECT_EQ(Game().queueNumCache, 0) << "nothing shown, nothing stored";
}

TEST_F(CashoutUiTest, RefusedAddressesStayOpenAndStoreNothing) {
  SetSwitches({false, false});
  Reward().gold = 2000000;
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/list/coin"));
  Run(0.4);
  const std::string longLocal(230, 'a');
  const std::string cases[] = {"first.last@mail.com", "player@mail.COM", "player@mail.co.uk", "", "player@mail.com\n",
                               longLocal + "@" + std::string(30, 'b') + ".com"};
  for (const std::string& address : cases) {
    SCOPED_TRACE(address);
    gui::TestDriver::Find("InputEmailWindow/input_clip/input")->SetText(address);
    ASSERT_TRUE(Click("InputEmailWindow/submit_btn"));
    Run(0.3);
    EXPECT_TRUE(WindowShown("InputEmailWindow"));
    EXPECT_FALSE(WindowShown("WithdrawSucWindow"));
    // The single-line field shows a line break as a space; nothing is cut.
    if (address.find('\n') == std::string::npos) {
      EXPECT_EQ(Text("InputEmailWindow/input_clip/input"), address);
    }
    EXPECT_EQ(Toasts().back(), 5);
    if (address == cases[0]) Shot("email_dialog_refused_address");
    if (address == cases[5]) Shot("email_dialog_long_address");
    Run(1.5);
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Reward().gold, 2000000);
  ASSERT_TRUE(Click("InputEmailWindow/close"));
  Run(0.4);
  EXPECT_FALSE(WindowShown("InputEmailWindow"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(CashoutUiTest, BalancesShortAtSubmitShowTheCardsToastAndStoreNothing) {
  SetSwitches({true, false});
  Reward().dollar = 100 * kDollar;
  Reward().couponCount = 100;
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/list/withdrawLimit"));
  Run(0.4);
  ASSERT_TRUE(WindowShown("InputEmailWindow"));
  // Spent elsewhere while the dialog was open.
  Reward().CostDollar(Data::RewardFrom::Withdraw, 1);
  const auto storedBefore = Data::RewardData::Load();
  gui::TestDriver::Find("InputEmailWindow/input_clip/input")->SetText("late@mail.net");
  ASSERT_TRUE(Click("InputEmailWindow/submit_btn"));
  Run(0.3);
  EXPECT_EQ(Toasts(), std::vector<int>{1});
  EXPECT_TRUE(WindowShown("InputEmailWindow"));
  EXPECT_FALSE(WindowShown("WithdrawSucWindow"));
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Reward().dollar, 100 * kDollar - 1);
  EXPECT_EQ(Reward().couponCount, 100);
  EXPECT_TRUE(Data::WithdrawData::Load()->datas.value_or(std::vector<WithdrawDetail>{}).empty());
  EXPECT_EQ(Data::RewardData::Load()->couponCount, storedBefore->couponCount);
}

TEST_F(CashoutUiTest, RecordListIsVirtualAndHidesTheFirstSmallWithdrawWhileTheQueueIsClosed) {
  auto& datas = Data::DataMgr::Instance().WithdrawData->datas.emplace();
  datas.push_back({WithdrawDetail::WITHDRAW_SMALL, "first_small@mail.com", "2024-02-01 09:00"});
  for (int i = 0; i < 60; ++i) {
    const int kinds[] = {1, 2, 5, 6, 7};
    datas.push_back({kinds[i % 5], "player" + std::to_string(i) + "@mail.com", "2024-02-02 10:" + std::to_string(10 + i % 50)});
  }
  for (const bool queue : {false, true}) {
    SCOPED_TRACE(queue);
    Coupon::QuickQueueUtil::ResetInstanceForTests();
    SetSwitches({false, queue});
    auto* w = OpenScreen();
    ASSERT_TRUE(Click("withdraw/record_btn"));
    Run(0.5);
    auto* list = dynamic_cast<gui::List*>(gui::TestDriver::Find("withdraw/withdrawDetailCom/container/list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numItems(), queue ? 61 : 60);
    EXPECT_LT(list->numChildren(), 15) << "only the rows in view are built";
    EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row0/email"),
              queue ? "first_small@mail.com" : "player0@mail.com");
    if (!queue) {
      EXPECT_EQ(Page("withdraw/withdrawDetailCom/container/list/row3", "small"), 0);
      EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row3/withdraw_left/n2"), "$100") << "time-limited";
      EXPECT_EQ(Page("withdraw/withdrawDetailCom/container/list/row4", "small"), 1);
      EXPECT_EQ(Page("withdraw/withdrawDetailCom/container/list/row2/withdraw_left", "withdrawType"), 2);
      Shot("record_list_many_rows");
      list->SetScrollY(list->maxScrollY());
      Run(0.2);
      Shot("record_list_many_rows_end");
      EXPECT_EQ(Text("withdraw/withdrawDetailCom/container/list/row59/email"), "player59@mail.com");
    }
    ASSERT_TRUE(Click("withdraw/withdrawDetailCom/back"));
    Run(1.0);
    EXPECT_FALSE(Exists("withdraw/withdrawDetailCom"));
    EXPECT_TRUE(Exists("withdraw/list/coin"));
    w->HideImmediately();
    Run(0.1);
  }
  EXPECT_EQ(Requests().size(), 61u) << "the stored list is not changed";
}

TEST_F(CashoutUiTest, EmptyRecordListShowsItsEmptyPage) {
  SetSwitches({false, false});
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/record_btn"));
  Run(0.5);
  EXPECT_EQ(Page("withdraw/withdrawDetailCom", "recordStatus"), 1);
  Shot("record_list_empty");
}

}  // namespace
}  // namespace cashoutui
