// The smaller prize windows through their real classes: the pre-activity
// window, a prize's detail with its pictures swiped, the ball's redeem
// window, the rules and the row icons that choose between them.
#include <gtest/gtest.h>

#include <string>

#include "data/records/data_mgr.h"
#include "platform/ui/input.h"
#include "platform/ui/loader.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/test_driver.h"
#include "prize/real_mgr.h"
#include "prize/ui/prize_ui_fixture.h"
#include "prize/ui/real_dialog_fty.h"
#include "prize/ui/real_prize_info_dialog.h"
#include "sdk/sdk_mgr.h"

namespace prizeui {
namespace {

using Real::ui::RealDialogFty;

// Row objects below this path are named "prize" plus the prize id, so the tests append for
// instance "/prize11/iconBtn" to reach the ball's icon.
constexpr const char* kList = "RealMainDialog/mainLoader/MainContent/containerList/body/prizeGroup/list";

// Gives -1 when nothing is at the path or the object there is no progress bar. The tests expect
// values from 0 to 100, so a missing bar fails the comparison instead of passing as an empty one.
float BarValue(const std::string& path) {
  auto* bar = dynamic_cast<gui::ProgressBar*>(gui::TestDriver::Find(path));
  return bar ? bar->value() : -1;
}

// A drag across the detail window: `dx` in `seconds`, in frames of 1/60 s.
void Swipe(PrizeUiTest* test, float dx, double seconds, testsupport::VirtualClock& clock) {
  // A leftward drag starts at x 560 and a rightward one at 160, so a drag of 300 ends at 260 or at
  // 460.
  const float y = 640, x0 = dx < 0 ? 560 : 160;
  gui::Input::PointerDown(x0, y);
  clock.Step();
  // 0.1 s gives 6 moves and 1.5 s gives 90. The lower bound of 1 keeps at least one move between
  // press and release, however short the time.
  const int frames = std::max(1, static_cast<int>(seconds * 60));
  for (int i = 1; i <= frames; ++i) {
    // The position is worked out from the start each time, so the last move lands on x0 + dx,
    // where the release happens. With dx -300 over 6 frames each move covers 50 to the left.
    gui::Input::PointerMove(x0 + dx * i / frames, y);
    clock.Step();
  }
  gui::Input::PointerUp(x0 + dx, y);
  clock.Step();
  (void)test;
}

// Each case opens the window afresh under another start condition and closes it again, because the
// values are set before opening.
TEST_F(PrizeUiTest, PreActivityWindowShowsTheDollarsAgainstTheStartThreshold) {
  struct Case {
    int condition;
    int64_t dollarUnits;
    float bar;
    const char* barText;
    const char* count;
  };
  // Dollars are stored in units of 1/10000, so 150000 is $15 and 255000 is $25.50. The bar is in
  // per cent: 15 of 30 is 50 and 25.5 of 50 is 51. Condition 1 has a threshold of 0, where a share
  // cannot be worked out by division, and the bar must be full.
  for (const Case& c : {Case{2, 150000, 50, "15/30", "30"}, Case{1, 150000, 100, "15/0", "0"},
                        Case{3, 255000, 51, "25.5/50", "50"}}) {
    SCOPED_TRACE(c.condition);
    Save().saveCondition = c.condition;
    Data::DataMgr::Instance().Reward->dollar = c.dollarUnits;
    // Drops what was recorded earlier, so the next take holds only what opening this window
    // reports.
    TakeCalls();
    RealDialogFty::OpenRealForeshowDialog();
    Run(0.3);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"gift_lock_s::"});
    EXPECT_FLOAT_EQ(BarValue("RealForeshowDialog/bar"), c.bar);
    EXPECT_EQ(Text("RealForeshowDialog/bar/title"), c.barText);
    // The dollar sign and the space fence the number in: "$0 " is not found in "$30 ", nor "$30 "
    // in "$300 ".
    EXPECT_NE(Text("RealForeshowDialog/title").find(std::string("$") + c.count + " "), std::string::npos)
        << Text("RealForeshowDialog/title");
    if (c.condition == 2) Shot("foreshow");
    ASSERT_TRUE(Click("RealForeshowDialog/m_btnClose"));
    Run(0.3);
    EXPECT_TRUE(OpenWindows().empty());
  }
}

TEST_F(PrizeUiTest, DetailWindowSwipesThroughThePrizePictures) {
  // The phone's row (three pictures) in the main window, as a player gets
  // there; the main window brings the further pictures' package.
  Save().rewardDatas[1] = 12.5f;
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  ScrollTo(std::string(kList) + "/prize1");
  TakeCalls();
  ASSERT_TRUE(Click(std::string(kList) + "/prize1/iconBtn"));
  Run(0.3);
  // OpenWindows lists bottom first, so back() is the window on top; the main window is still open
  // below it.
  ASSERT_EQ(OpenWindows().back(), "RealPrizeInfoDialog");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"gift_c:1:12.5"}) << "the prize and its chips";
  EXPECT_FLOAT_EQ(BarValue("RealPrizeInfoDialog/bar"), 12.5f);
  EXPECT_EQ(Text("RealPrizeInfoDialog/bar/title"), "12.5/100");
  EXPECT_EQ(Text("RealPrizeInfoDialog/title"), "Smart Phone");
  EXPECT_EQ(Page("RealPrizeInfoDialog", "arrow"), "right");
  EXPECT_EQ(Page("RealPrizeInfoDialog", "tabCount"), "tab3");
  EXPECT_EQ(dynamic_cast<gui::Loader*>(Find("RealPrizeInfoDialog/icon2"))->url(), "ui://RealReward2/prize_phone2");
  // The further pictures come from the package the main window loaded.
  for (const char* icon : {"icon1", "icon2", "icon3"}) {
    auto* loader = dynamic_cast<gui::Loader*>(Find(std::string("RealPrizeInfoDialog/") + icon));
    ASSERT_NE(loader, nullptr) << icon;
    // The url only tells what the loader was asked to show. A component tells that the picture was
    // found and built.
    EXPECT_NE(loader->component(), nullptr) << icon << " is blank: " << loader->url();
  }
  Shot("prize_info_1");
  struct Move {
    float dx;
    double seconds;
    const char* icon;
    const char* arrow;
  };
  // The moves build on each other, starting from icon1. The arrow page follows the position:
  // "right" on the first picture, "mid" between, "left" on the last. The last move goes back from
  // icon3 to icon2, so the refused swipes before it must not have moved the position past the end.
  for (const Move& m : {Move{-300, 0.1, "icon2", "mid"}, Move{-300, 0.1, "icon3", "left"},
                        Move{-300, 0.1, "icon3", "left"},   // no fourth picture
                        Move{120, 1.5, "icon3", "left"},    // too slow
                        Move{300, 0.1, "icon2", "mid"}}) {
    Swipe(this, m.dx, m.seconds, clock_);
    EXPECT_EQ(Page("RealPrizeInfoDialog", "icon"), m.icon) << m.dx << " in " << m.seconds;
    EXPECT_EQ(Page("RealPrizeInfoDialog", "arrow"), m.arrow);
    // Character 4 of "icon2" is its digit, so the expected page is "tab2": the tab strip has to
    // follow the picture.
    EXPECT_EQ(Page("RealPrizeInfoDialog/tabNode3", "tab"), std::string("tab") + m.icon[4]);
  }
  Shot("prize_info_2");
  ASSERT_TRUE(Click("RealPrizeInfoDialog/m_btnClose"));
  Run(0.3);
  // One picture: no arrows, swipes do nothing.
  RealDialogFty::OpenPrizeInfoDialog(11);
  Run(0.3);
  EXPECT_EQ(Page("RealPrizeInfoDialog", "arrow"), "hide");
  Swipe(this, -300, 0.1, clock_);
  EXPECT_EQ(Page("RealPrizeInfoDialog", "icon"), "icon1");
  ASSERT_TRUE(Click("RealPrizeInfoDialog/m_btnClose"));
  Run(0.3);

  // Two pictures (the earbuds, 40 chips): the two-tab strip, and the bar in
  // per cent of the prize's own need.
  Save().rewardDatas[4] = 10;
  RealDialogFty::OpenPrizeInfoDialog(4);
  Run(0.3);
  EXPECT_FLOAT_EQ(BarValue("RealPrizeInfoDialog/bar"), 25.0f);
  EXPECT_EQ(Text("RealPrizeInfoDialog/bar/title"), "10/40");
  EXPECT_EQ(Page("RealPrizeInfoDialog", "tabCount"), "tab2");
  EXPECT_EQ(Page("RealPrizeInfoDialog", "arrow"), "right");
  EXPECT_EQ(Url("RealPrizeInfoDialog/icon2"), "ui://RealReward2/prize_earbuds2");
  Swipe(this, -300, 0.1, clock_);
  EXPECT_EQ(Page("RealPrizeInfoDialog", "icon"), "icon2");
  EXPECT_EQ(Page("RealPrizeInfoDialog", "arrow"), "left");
  EXPECT_EQ(Page("RealPrizeInfoDialog/tabNode2", "tab"), "tab2");
  Swipe(this, -300, 0.1, clock_);
  EXPECT_EQ(Page("RealPrizeInfoDialog", "icon"), "icon2") << "no third picture";
  Swipe(this, 300, 0.1, clock_);
  EXPECT_EQ(Page("RealPrizeInfoDialog", "icon"), "icon1");
  EXPECT_EQ(Page("RealPrizeInfoDialog/tabNode2", "tab"), "tab1");
}

TEST_F(PrizeUiTest, TheBallRowRedeemsTwentyCardsOnlyWithEnoughChips) {
  Data::BingoData& bingo = *Data::DataMgr::Instance().Bingo;
  bingo.SetBingoCard(5);
  // Read back after setting, so the check after the redeem measures the 20 cards gained and not an
  // assumed total.
  const int cards = bingo.bingoCard;
  // 30 wins of 0.1 add up just below 3 in floats; with 17 chips more the
  // ball shows 20/20 and must redeem.
  float chips = 17;
  for (int i = 0; i < 30; ++i) chips += 0.1f;
  Save().rewardDatas[11] = chips;
  RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  const std::string row = std::string(kList) + "/prize11";
  ScrollTo(row);
  EXPECT_EQ(Text(row + "/bar/title"), "20/20");
  TakeCalls();
  ASSERT_TRUE(Click(row + "/iconBtn"));
  Run(0.3);
  EXPECT_EQ(OpenWindows().back(), "RealPrizeRedeemDialog");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"gift_c:11:20"});
  Shot("redeem");
  ASSERT_TRUE(Click("RealPrizeRedeemDialog/m_btnClaim"));
  Run(0.3);
  EXPECT_EQ(OpenWindows().back(), "RealMainDialog");
  EXPECT_EQ(bingo.bingoCard, cards + 20);
  // The sum of floats is not exactly 20, so taking 20 away may leave a tiny remainder; the
  // tolerance allows for it.
  EXPECT_NEAR(Save().rewardDatas[11], 0.0f, 0.001f);
  // The main window stayed open throughout, so its row has to be refreshed by the redeem itself.
  EXPECT_EQ(Text(row + "/bar/title"), "0/20");
  // Now short of 20: the icon opens the detail window instead.
  TakeCalls();
  ASSERT_TRUE(Click(row + "/iconBtn"));
  Run(0.3);
  EXPECT_EQ(OpenWindows().back(), "RealPrizeInfoDialog");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"gift_c:11:0"});
}

TEST_F(PrizeUiTest, ARefusedRedeemKeepsTheWindowOpenAndChangesNothing) {
  // Short by 0.01, which is a real shortage and not a rounding error like the one in the test
  // above. Whatever slack the redeem allows for floats has to stay below that.
  Save().rewardDatas[11] = 19.99f;
  const int cards = Data::DataMgr::Instance().Bingo->bingoCard;
  // Opened directly, because with too few chips the row's icon leads to the detail window. This
  // way the claim button's own check is what refuses.
  RealDialogFty::OpenPrizeRedeemDialog(11);
  Run(0.3);
  ASSERT_TRUE(Click("RealPrizeRedeemDialog/m_btnClaim"));
  Run(0.3);
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"RealPrizeRedeemDialog"});
  EXPECT_EQ(Data::DataMgr::Instance().Bingo->bingoCard, cards);
  EXPECT_FLOAT_EQ(Save().rewardDatas[11], 19.99f);
}

TEST_F(PrizeUiTest, RulesShowTheSupportAddressAndTheirButtons) {
  TakeCalls();
  RealDialogFty::OpenRuleDialog(2);
  Run(0.3);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"rule_s:2:"});
  const std::string email = Sdk::SdkMgr::Instance().GetEmail();
  // Searching for an empty string succeeds at position 0, so without this line the next check
  // would pass on any text.
  ASSERT_FALSE(email.empty());
  EXPECT_NE(Text("RealRuleDialog/list/desc/text1").find(email), std::string::npos)
      << Text("RealRuleDialog/list/desc/text1");
  Shot("rules");
  ASSERT_TRUE(Click("RealRuleDialog/m_btnContact"));
  // This click also shows that the contact button left the window open.
  ASSERT_TRUE(Click("RealRuleDialog/m_btnClose"));
  Run(0.3);
  EXPECT_TRUE(OpenWindows().empty());
}

}  // namespace
}  // namespace prizeui
