// The cash-out screen as a player sees it: the cards in their order with
// each switch, what a click on each card leads to at the balances'
// boundaries, the toasts, the coupon guide over the right card, and the
// time-limited card leaving when its window ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/utils/utils.h"
#include "platform/ui/list.h"
#include "platform/ui/test_driver.h"
#include "rewards/cashout/cashout_links.h"
#include "rewards/cashout/cashout_ui_fixture.h"
#include "rewards/cashout/input_email_window.h"
#include "rewards/cashout/withdraw_limit_item.h"
#include "rewards/cashout/withdraw_window.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "support/shot_image.h"

namespace cashoutui {
namespace {

// Held dollars are counted in units of one ten-thousandth, so 63 * kDollar + 2500 = 632500 stands
// for 63.25 dollars, and a value of 100 * kDollar - 1 is the nearest one below 100 dollars.
constexpr int64_t kDollar = 10000;

// Reads the list's children directly, so the result has the list's own order and includes a card
// that is scrolled out of view. Comparing it whole with the expected names catches a missing card,
// an extra one and a wrong order alike.
std::vector<std::string> CardNames(UI::Cashout::WithdrawWindow* w) {
  std::vector<std::string> names;
  for (int i = 0; i < w->list()->numChildren(); ++i) names.push_back(w->list()->GetChildAt(i)->name());
  return names;
}

TEST_F(CashoutUiTest, CardsInOrderWithEachSwitch) {
  struct Case {
    bool coupons, queue;
    std::vector<std::string> names;
  } cases[] = {
      {true, true, {"withdrawSmall", "withdrawLimit", "coin", "cash", "777", "iphone", "amazon"}},
      {true, false, {"withdrawLimit", "coin", "cash", "777", "iphone", "amazon"}},
      {false, true, {"withdrawSmall", "coin", "cash", "777", "iphone", "amazon"}},
      {false, false, {"coin", "cash", "777", "iphone", "amazon"}},
  };
  // Both helpers are reset before SetSwitches runs their Init, so no state from the previous pass
  // carries over. The old screen is hidden at the end of a pass, because the lookups go by path
  // and should meet just the screen opened in that pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coupons) + std::to_string(c.queue));
    Coupon::CouponUtil::ResetInstanceForTests();
    Coupon::QuickQueueUtil::ResetInstanceForTests();
    SetSwitches({c.coupons, c.queue});
    auto* w = OpenScreen();
    EXPECT_EQ(CardNames(w), c.names);
    // Page answers -1 for a missing controller, so expecting 0 here also proves that the card has
    // the controller when the switch is off.
    EXPECT_EQ(Page("withdraw/list/coin", "coupon_state"), c.coupons ? 1 : 0);
    EXPECT_EQ(Page("withdraw/list/coin", "small_bottom"), c.queue ? 1 : 0);
    EXPECT_EQ(Exists("withdraw/list/coin/coupon"), c.coupons);
    w->HideImmediately();
    Run(0.1);
  }
}

// Takes four pictures, the top and the bottom of the list in two states. The first state falls
// short of several targets, for example 420000 gold of 1000000 and 40 coupons of 100. The second
// goes past them, which also shows how figures above a target are drawn.
TEST_F(CashoutUiTest, ScreenShotsOfEveryCardState) {
  SetSwitches({});
  Reward().gold = 420000;
  Reward().dollar = 63 * kDollar + 2500;
  Reward().amazonCard = 35;
  Reward().couponCount = 40;
  auto* w = OpenScreen();
  Shot("screen_short_top");
  w->list()->SetScrollY(w->list()->maxScrollY());
  Run(0.1);
  Shot("screen_short_bottom");
  w->HideImmediately();
  Run(0.1);

  Reward().gold = 1200000;
  Reward().dollar = 350 * kDollar;
  Reward().amazonCard = 100;
  Reward().couponCount = 400;
  // The list of requests is optional and has to be created before a record can be added. Both
  // happen before OpenScreen, so the new screen is built with a request on record.
  Data::DataMgr::Instance().WithdrawData->datas.emplace();
  Data::DataMgr::Instance().WithdrawData->datas->push_back({7, "a@b.com", "2024-03-01 10:00"});
  w = OpenScreen();
  EXPECT_EQ(Page("withdraw/list/withdrawSmall", "show"), 1);
  EXPECT_EQ(Page("withdraw/list/withdrawLimit/n17", "color"), 1);
  // The held amount is not cut off at the target: 400 coupons read "400/100", and the coin bar
  // below reads "1200000/1000000" in the same way.
  EXPECT_EQ(Text("withdraw/list/withdrawLimit/n17/progress"), "400/100");
  EXPECT_EQ(Text("withdraw/list/coin/bar/title"), "1200000/1000000");
  Shot("screen_enough_top");
  w->list()->SetScrollY(w->list()->maxScrollY());
  Run(0.1);
  Shot("screen_enough_bottom");
}

// One click: what the player holds, whether the coupon switch is on, and what must follow. The
// toast is given as its "alertStatus" page, and 0 is a real page, which is why -1 stands for none.
// Gold, gift card and coupon figures are plain counts, while dollar is in kDollar units.
struct ClickCase {
  const char* name;
  const char* card;
  int64_t gold, dollar;
  int32_t amazon, coupons;
  bool couponOpen;
  int kind;      // the e-mail dialog's kind, 0: none
  int toast;     // -1: none
  bool guide;
  const char* statistic;  // "" for none
};

// Joins the fixture with the table's parameter. SetUp and TearDown run around each row, so
// balances and statistics do not leak from one row into the next.
class CardClickTest : public CashoutUiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(CardClickTest, LeadsWhereTheBalancesSay) {
  const ClickCase& c = GetParam();
  // The queue switch stays on in all rows because the small card is missing from the list without
  // it. For the same reason the rows for withdrawLimit need couponOpen true.
  SetSwitches({c.couponOpen, true});
  Reward().gold = c.gold;
  Reward().dollar = c.dollar;
  Reward().amazonCard = c.amazon;
  Reward().couponCount = c.coupons;
  int puzzles = 0;
  // Replaces the real link by a counter, which must be in place before the click. The function
  // refers to a local of this test body, so nothing may call it once the body has ended; TearDown
  // resets the links.
  UI::Cashout::CashoutLinks::OpenPhonePuzzle = [&] { ++puzzles; };
  const std::string before = Reward().GetDollarStr();
  OpenScreen();
  // Cleared after the screen has opened, so whatever opening it reported does not mix with what
  // the click reports.
  CashoutSdk::statistics.clear();
  const std::string path = std::string("withdraw/list/") + c.card;
  ShowCard(path);
  ASSERT_TRUE(Click(path));
  // Long enough for a dialog or the guide to come up, yet well inside a toast's life, which lasts
  // more than a second. A much longer run would let the toast go before it is checked.
  Run(0.4);
  const bool dialog = WindowShown("InputEmailWindow");
  EXPECT_EQ(dialog, c.kind != 0);
  if (dialog) {
    auto* w = dynamic_cast<UI::Cashout::InputEmailWindow*>(gui::TestDriver::Find("InputEmailWindow"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->withdrawType(), c.kind);
  }
  EXPECT_EQ(Toasts(), c.toast < 0 ? std::vector<int>{} : std::vector<int>{c.toast});
  EXPECT_EQ(WindowShown("noFitWithdrawGuideWindow"), c.guide);
  EXPECT_EQ(puzzles, std::string(c.card) == "iphone" ? 1 : 0);
  // The order matters: the dialog reports itself before the card reports the click. For coin_exact
  // the list is "s_enter_mail::" and then "c_redeem:coin:true"; for small_exact it is the first
  // entry alone, and for small_short it is empty.
  std::vector<std::string> expected;
  if (dialog) expected.push_back("s_enter_mail::");
  if (*c.statistic) expected.push_back(c.statistic);
  EXPECT_EQ(CashoutSdk::statistics, expected);
  EXPECT_EQ(Reward().GetDollarStr(), before) << "a click takes nothing";
  // Opening the dialog must not file a withdraw request yet.
  EXPECT_TRUE(Requests().empty());
}

constexpr int64_t kD = kDollar;
// Rows come in pairs around a limit. With 100 coupons, 1000000 gold opens the coin dialog and
// 999999 gives toast 0; with enough gold but 99 coupons the guide comes up and no toast. The two
// cash rows fit a GetDollarMax from 100 to 300, as 300 dollars with 300 coupons meet it and one
// unit under 100 dollars does not. The limited card reports itself as "cash". Row names become
// test names and must differ.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CardClickTest,
    ::testing::Values(
        ClickCase{"coin_exact", "coin", 1000000, 0, 0, 100, true, 1, -1, false, "c_redeem:coin:true"},
        ClickCase{"coin_one_short", "coin", 999999, 0, 0, 100, true, 0, 0, false, "c_redeem:coin:false"},
        ClickCase{"coin_coupons_short", "coin", 1000000, 0, 0, 99, true, 0, -1, true, "c_redeem:coin:false"},
        ClickCase{"coin_coupons_closed", "coin", 1000000, 0, 0, 0, false, 1, -1, false, "c_redeem:coin:true"},
        ClickCase{"cash_exact", "cash", 0, 300 * kD, 0, 300, true, 2, -1, false, "c_redeem:cash:true"},
        ClickCase{"cash_short", "cash", 0, 100 * kD - 1, 0, 300, true, 0, 1, false, "c_redeem:cash:false"},
        ClickCase{"seven77_always_refuses", "777", 9000000, 900 * kD, 900, 900, true, 0, 2, false,
                  "c_redeem:777:false"},
        ClickCase{"phone_opens_puzzle", "iphone", 0, 0, 0, 0, true, 0, -1, false, "c_redeem:iphone:false"},
        ClickCase{"gift_exact", "amazon", 0, 0, 100, 0, true, 5, -1, false, "c_redeem:amazon:true"},
        ClickCase{"gift_short", "amazon", 0, 0, 99, 0, true, 0, 3, false, "c_redeem:amazon:false"},
        ClickCase{"limited_exact", "withdrawLimit", 0, 100 * kD, 0, 100, true, 6, -1, false, "c_redeem:cash:true"},
        ClickCase{"limited_coupons_short", "withdrawLimit", 0, 100 * kD, 0, 99, true, 0, -1, true,
                  "c_redeem:cash:false"},
        ClickCase{"limited_short", "withdrawLimit", 0, 100 * kD - 1, 0, 100, true, 0, 1, false,
                  "c_redeem:cash:false"},
        ClickCase{"small_exact", "withdrawSmall", 0, 10 * kD, 0, 0, true, 7, -1, false, ""},
        ClickCase{"small_short", "withdrawSmall", 0, 10 * kD - 1, 0, 0, true, 0, 1, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The dollars are exactly enough and the coupons are one short, so the coupons alone must stop the
// click. With a maximum of 100 the counter reads "99/100", keeps colour page 0, and the click
// brings the guide in place of the e-mail dialog.
TEST_F(CashoutUiTest, CashCardNeedsTheVersionsDollarsAndCoupons) {
  SetSwitches({});
  // Read from the game's own constant, so the test follows whatever maximum this build has.
  const int dollarMax = static_cast<int>(Constant::Withdraw::GetDollarMax());
  Reward().dollar = dollarMax * kDollar;
  Reward().couponCount = dollarMax - 1;
  OpenScreen();
  EXPECT_EQ(Text("withdraw/list/cash/coupon/progress"), std::to_string(dollarMax - 1) + "/" + std::to_string(dollarMax));
  EXPECT_EQ(Page("withdraw/list/cash/coupon", "color"), 0);
  ShowCard("withdraw/list/cash");
  ASSERT_TRUE(Click("withdraw/list/cash"));
  Run(0.4);
  EXPECT_TRUE(WindowShown("noFitWithdrawGuideWindow"));
  EXPECT_FALSE(WindowShown("InputEmailWindow"));
}

// Uses the 777 card because it refuses whatever the balances are, so none need setting. With
// clicks at 0 and 0.5 s, both toasts stand at 0.6 s. At 1.55 s the second is 1.05 s old and stays,
// and at 2.05 s it is gone too. One shared timer would fail at the middle check.
TEST_F(CashoutUiTest, TwoRefusedClicksShowTwoToastsEachGoneAfterItsOwnTime) {
  SetSwitches({false, false});
  OpenScreen();
  ShowCard("withdraw/list/777");
  ASSERT_TRUE(Click("withdraw/list/777"));
  Run(0.5);
  ASSERT_TRUE(Click("withdraw/list/777"));
  Run(0.1);
  EXPECT_EQ(Toasts(), (std::vector<int>{2, 2}));
  Run(0.95);  // 1.55 s after the first
  EXPECT_EQ(Toasts(), (std::vector<int>{2}));
  Run(0.5);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(CashoutUiTest, EveryToastPage) {
  SetSwitches({false, false});
  auto* w = OpenScreen();
  // Calls ShowAlert directly, since the card clicks tested above reach just pages 0 to 3. The two
  // runs add up to 1.6 s, enough for a toast to leave; otherwise the next pass would find two
  // pages in the list.
  for (int page = 0; page < 7; ++page) {
    w->ShowAlert(page);
    Run(0.3);
    EXPECT_EQ(Toasts(), std::vector<int>{page});
    Shot("toast_" + std::to_string(page));
    Run(1.3);
    EXPECT_TRUE(Toasts().empty());
  }
}

TEST_F(CashoutUiTest, CouponGuideMasksTheClickedCardAndPointsAtItsCoupons) {
  SetSwitches({true, false});
  // The dollars have to cover both cards while the 20 coupons fall short of both. With too few
  // dollars the click would give a toast and no guide.
  Reward().dollar = 200 * kDollar;
  Reward().couponCount = 20;
  auto* w = OpenScreen();
  for (const char* card : {"withdrawLimit", "cash"}) {
    SCOPED_TRACE(card);
    const std::string path = std::string("withdraw/list/") + card;
    ShowCard(path);
    Run(0.1);
    ASSERT_TRUE(Click(path));
    Run(0.5);
    ASSERT_TRUE(WindowShown("noFitWithdrawGuideWindow"));
    EXPECT_EQ(Page("noFitWithdrawGuideWindow", "step"), 1);
    gui::Object* cardObj = gui::TestDriver::Find(path);
    gui::Object* mask = gui::TestDriver::Find("noFitWithdrawGuideWindow/maskCom/mask");
    ASSERT_TRUE(cardObj && mask);
    // Card and mask have different parents, so their corners are compared in root coordinates,
    // with half a unit allowed for rounding. The sizes must match exactly.
    const gui::Vec2 a = cardObj->LocalToRoot({0, 0}), b = mask->LocalToRoot({0, 0});
    EXPECT_NEAR(a.x, b.x, 0.5);
    EXPECT_NEAR(a.y, b.y, 0.5);
    EXPECT_EQ(mask->width(), cardObj->width());
    EXPECT_EQ(mask->height(), cardObj->height());
    const std::string couponPath = path + (std::string(card) == "cash" ? "/coupon" : "/n17");
    gui::Object* coupon = gui::TestDriver::Find(couponPath);
    gui::Object* arrow = gui::TestDriver::Find("noFitWithdrawGuideWindow/arrow");
    ASSERT_TRUE(coupon && arrow);
    // These are the lower left corners, as y grows downwards. A counter ending at y = 400 needs an
    // arrow object ending at 405. This checks the object's box only; the pixels below check what
    // is drawn in it.
    const gui::Vec2 c = coupon->LocalToRoot({0, coupon->height()}), d = arrow->LocalToRoot({0, arrow->height()});
    EXPECT_NEAR(d.y, c.y + 5, 0.5) << "the arrow ends 5 below the counter";
    const testsupport::Image shot(Shot(std::string("coupon_guide_") + card));
    ASSERT_TRUE(shot.ok());
    // The drawn triangle, down the middle of the arrow: its tip lands on the
    // counter, not above it.
    const gui::Vec2 top = arrow->LocalToRoot({arrow->width() / 2, 0});
    // Root coordinates are used directly as pixel positions, so this needs a screenshot at the
    // same scale as the UI root.
    const int x = static_cast<int>(top.x);
    // Walks down one column and keeps the first unbroken run of the arrow's colour. If rows 310 to
    // 330 match and 331 does not, first is 310 and tip is 330. Stopping there keeps a similar
    // colour further down from being taken for the tip.
    int first = -1, tip = -1;
    for (int y = static_cast<int>(top.y); y < static_cast<int>(d.y); ++y) {
      const bool star = testsupport::Near(shot.At(x, y), "#FFD54F", 24);
      if (star && first < 0) first = y;
      if (first >= 0 && !star) break;
      if (star) tip = y;
    }
    ASSERT_GE(first, 0) << "no triangle drawn";
    // The tip may lie between the counter's top edge and its middle: for a counter at 300 with a
    // height of 40, from 300 to 320.
    const gui::Vec2 counterTop = coupon->LocalToRoot({0, 0});
    EXPECT_GE(tip, counterTop.y) << "the tip stops above the counter";
    EXPECT_LE(tip, counterTop.y + coupon->height() / 2) << "the tip reaches into the counter's text";
    ASSERT_TRUE(Click("noFitWithdrawGuideWindow/tip/btn1"));
    Run(0.2);
    EXPECT_EQ(Page("noFitWithdrawGuideWindow", "step"), 2);
    Shot(std::string("coupon_guide_how_") + card);
    // The guide has to be closed before the next card's turn, or the next click would meet it
    // still open.
    ASSERT_TRUE(Click("noFitWithdrawGuideWindow/how/btn2"));
    Run(0.5);
    EXPECT_FALSE(WindowShown("noFitWithdrawGuideWindow"));
  }
  EXPECT_TRUE(w->isShowing());
}

// Each balance event refreshes the open screen: the bars, the coupon
// counters (coupons raise no event of their own: the next balance change
// shows them), the time-limited card and the small card's dollar title.
TEST_F(CashoutUiTest, TheOpenScreenFollowsEachBalanceEvent) {
  SetSwitches({});
  Reward().gold = 0;
  Reward().dollar = 5 * kDollar;
  Reward().amazonCard = 10;
  Reward().couponCount = 50;
  OpenScreen();
  const int dollarMax = static_cast<int>(Constant::Withdraw::GetDollarMax());
  ASSERT_EQ(Text("withdraw/list/coin/coupon/progress"), "50/100");
  ASSERT_EQ(Page("withdraw/list/coin/coupon", "color"), 0);
  Reward().AddCoupon(Data::RewardFrom::Test, 50);
  EXPECT_EQ(Text("withdraw/list/coin/coupon/progress"), "50/100") << "coupons raise no event";

  Reward().AddGold(Data::RewardFrom::Test, 250000);
  EXPECT_EQ(Text("withdraw/list/coin/bar/title"), "250000/1000000");
  // Exactly the 100 coupons a card needs turn its counter's colour.
  EXPECT_EQ(Text("withdraw/list/coin/coupon/progress"), "100/100");
  EXPECT_EQ(Page("withdraw/list/coin/coupon", "color"), 1);
  EXPECT_EQ(Text("withdraw/list/cash/coupon/progress"), "100/" + std::to_string(dollarMax));
  // The player now holds 100 coupons, so the colour depends on the maximum: with 100 the counter
  // turns, with 300 it reads "100/300" and stays at page 0.
  EXPECT_EQ(Page("withdraw/list/cash/coupon", "color"), dollarMax <= 100 ? 1 : 0);
  EXPECT_EQ(Text("withdraw/list/withdrawLimit/n17/progress"), "100/100");
  EXPECT_EQ(Page("withdraw/list/withdrawLimit/n17", "color"), 1);

  // 5 + 7 makes 12 dollars. The held text is read after the change, and the targets go through the
  // game's own formatter, so the test does not fix how dollars are written.
  Reward().AddDollar(Data::RewardFrom::Test, 7 * kDollar);
  const std::string held = Reward().GetDollarStr();
  EXPECT_EQ(Text("withdraw/list/cash/bar/dollar_title"), held + "/" + Other::Utils::DollarValueToStr(static_cast<float>(dollarMax)));
  EXPECT_EQ(Text("withdraw/list/withdrawLimit/bar/dollar_title"), held + "/" + Other::Utils::DollarValueToStr(100.0f));
  EXPECT_EQ(Text("withdraw/list/withdrawSmall/bar/dollar_title"), held + "/" + Other::Utils::DollarValueToStr(10.0f));

  Reward().AddAmazonCard(25);
  EXPECT_EQ(Text("withdraw/list/amazon/bar/title"), "35/100");
}

TEST_F(CashoutUiTest, TimeLimitedCardLeavesWhenItsWindowEnds) {
  SetSwitches({true, false});
  auto* w = OpenScreen();
  ASSERT_NE(w->withdrawLimit(), nullptr);
  const std::string before = Text("withdraw/list/withdrawLimit/date");
  Run(2.0);
  EXPECT_NE(Text("withdraw/list/withdrawLimit/date"), before) << "the countdown runs";
  // Times are in milliseconds. The clock is set 500 before the end: after 0.1 s there are 400 left
  // and the card stays, and after another 0.5 s the end is 100 past and the card must be gone.
  clock_.SetDeviceTime(Game().couponEndTimestamp - 500);
  Run(0.1);
  EXPECT_NE(w->withdrawLimit(), nullptr);
  Run(0.5);
  EXPECT_EQ(w->withdrawLimit(), nullptr);
  EXPECT_FALSE(Exists("withdraw/list/withdrawLimit"));
  EXPECT_EQ(Page("withdraw/list/coin", "coupon_state"), 1) << "the coupon counters stay";
  w->HideImmediately();
  Run(0.1);
  w = OpenScreen();
  EXPECT_EQ(w->withdrawLimit(), nullptr) << "not added to a screen opened later";
}

}  // namespace
}  // namespace cashoutui
