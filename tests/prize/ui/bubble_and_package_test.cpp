// The lucky bubbles and the flying lucky gift through their real views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/fui/fui_mgr.h"
#include <cmath>

#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_mgr.h"
#include "prize/ui/bubble_component.h"
#include "prize/ui/lucky_package_node.h"
#include "prize/ui/prize_ui_fixture.h"
#include "prize/ui/real_dialog_fty.h"
#include "prize/ui/lucky_package_dialog.h"
#include "prize/ui/real_main_dialog.h"
#include "rewards/coupon/coupon_util.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace prizeui {
namespace {

constexpr const char* kBubbles = "RealMainDialog/mainLoader/MainContent/containerList/body/bubbleGroup";

// The index runs from 1 to 6. The path ends at the node inside the item, which carries the pages
// and icons and takes the click, while the item around it is what floats.
std::string Bubble(int i) { return std::string(kBubbles) + "/item" + std::to_string(i) + "/node"; }

// Bubble i shows the prize with id i for 1 to 4, so the icons can be compared with the prize list
// directly. Bubbles 5 and 6 name no prize in advance.
TEST_F(PrizeUiTest, AFreshRoundOffersPrizesOneToFourAndTwoMysteryBubbles) {
  Real::ui::RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Page(Bubble(i), "type"), "fixed") << i;
    auto* icon = dynamic_cast<gui::Loader*>(Find(Bubble(i) + "/icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->url(), Real::RealMgr::Instance().GetPrizeInfoById(i)->iconUrl);
    EXPECT_EQ(Url(Bubble(i) + "/iconChip"), Real::RealMgr::Instance().GetPrizeInfoById(i)->chipIconUrl);
  }
  EXPECT_EQ(Page(Bubble(5), "type"), "random");
  EXPECT_EQ(Page(Bubble(6), "type"), "random");
  // They float: each bubble leaves its place within a few seconds.
  const float y0 = Find(std::string(kBubbles) + "/item1")->y();
  float moved = 0;
  // The float is sampled every 0.1 s for 4 s and the largest distance kept, since a single look
  // could catch the bubble just as it passes its starting height.
  for (int i = 0; i < 40; ++i) {
    Run(0.1);
    moved = std::max(moved, std::abs(Find(std::string(kBubbles) + "/item1")->y() - y0));
  }
  EXPECT_GT(moved, 4.0f);
  // The distance is measured from where the bubble stood after the first 0.3 s, which need not be
  // the middle of its float.
  EXPECT_LE(moved, 15.5f);
}

TEST_F(PrizeUiTest, APoppedBubblePaysItsPrizeShowsTheRewardWindowAndComesBackRefilled) {
  Save().rewardDatas[2] = 2.95f;  // one more win passes 3 chips: refilled as random
  Real::ui::RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  // Drops the reports made by opening the window, so the list below holds only what the tap sent.
  TakeCalls();
  const int sounds = SoundsStarted();
  ASSERT_TRUE(Click(Bubble(2)));
  // The desktop grants the video at once.
  EXPECT_GT(Chips(2), 2.95f);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageClick:1011:ji_bubble", "Load2ShowRewardAd:1011:ji_bubble"}));
  auto* movie = dynamic_cast<gui::MovieClip*>(Find(Bubble(2) + "/aMovie"));
  ASSERT_NE(movie, nullptr);
  EXPECT_TRUE(movie->IsShown());
  // The chips were added at the grant, before this window opened; its claim button only closes it
  // and starts the fly-in.
  EXPECT_EQ(OpenWindows().back(), "PrizeRewardDialog");
  EXPECT_EQ(Text("PrizeRewardDialog/title"), "Laptop");
  EXPECT_EQ(Url("PrizeRewardDialog/icon"), Real::RealMgr::Instance().GetPrizeInfoById(2)->iconUrl);
  EXPECT_EQ(Url("PrizeRewardDialog/iconChip"), Real::RealMgr::Instance().GetPrizeInfoById(2)->chipIconUrl);
  Run(0.6);
  Shot("bubble_reward");
  EXPECT_FALSE(movie->IsShown()) << "the burst stays after its frames";
  // The burst, then the chip window: one sound each.
  EXPECT_EQ(SoundsStarted(), sounds + 2);
  EXPECT_TRUE(SoundLoaded(kBurstSound));
  EXPECT_TRUE(SoundLoaded(kChipWindowSound));
  // The fly-in belongs to the claim, so its sound may not be loaded while the reward window is
  // still open.
  EXPECT_FALSE(SoundLoaded(kFlySound));
  EXPECT_FALSE(SoundLoaded(kStepSound));
  // Refilled behind the window: more than 3 chips, so a mystery bubble now.
  EXPECT_EQ(Page(Bubble(2), "type"), "random");
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(0.1);
  // Its close offers the next video; the fly-in sounds.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"AdPageShow:1011:ji_bubble"});
  // Counted from before the tap: the burst, the chip window and now the fly-in.
  EXPECT_EQ(SoundsStarted(), sounds + 3);
  EXPECT_TRUE(SoundLoaded(kFlySound));
  // Looked for 0.1 s after the claim, while the ten chips are still on their way.
  EXPECT_EQ(gui::TestDriver::FindAll("PrizeChip").size(), 10u) << "no fly-in after the reward window";
  Run(0.6);
  EXPECT_NEAR(Find(Bubble(2))->alpha(), 1.0f, 0.01f) << "the bubble did not come back";
}

// Taps before a video is granted: one click report for the cycle, a video
// asked for each tap, and the bubble tapped last pays. The next payment
// cycle reports its own click.
TEST_F(PrizeUiTest, TapsBeforeAGrantedVideoReportOneClickAndTheLastBubblePays) {
  Real::ui::RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  // From here on the SDK keeps each requested video in held instead of granting it at once, so
  // taps can pile up before a payment.
  PrizeSdk::holdRewards = true;
  TakeCalls();
  ASSERT_TRUE(Click(Bubble(1)));
  ASSERT_TRUE(Click(Bubble(3)));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageClick:1011:ji_bubble", "Load2ShowRewardAd:1011:ji_bubble",
                                                   "Load2ShowRewardAd:1011:ji_bubble"}));
  EXPECT_TRUE(Save().rewardDatas.empty()) << "paid before a video was granted";
  // Two videos are held, one for each tap. Keeping the first drops the request made by bubble 3,
  // yet bubble 3 is paid: the bubble to pay is looked up when the grant arrives, not tied to the
  // request.
  PrizeSdk::held.resize(1);  // one video watched to its end
  PrizeSdk::GrantHeld();
  Run(0.3);
  EXPECT_EQ(Chips(1), 0.0f);
  EXPECT_GT(Chips(3), 0.0f);
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(0.3);
  TakeCalls();
  // The payment ended the cycle, so this tap reports a click again. Its video stays held, which
  // doesn't matter here, because the report goes out at the tap.
  ASSERT_TRUE(Click(Bubble(4)));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageClick:1011:ji_bubble", "Load2ShowRewardAd:1011:ji_bubble"}));
}

TEST_F(PrizeUiTest, ALuckyGiftFliesOverTheScreenFreezesForTheSlotMachineAndGoesByItself) {
  // One second is left on the countdown, so the single tick below brings the gift.
  Save().luckyPackageCd = 1;
  TakeCalls();
  Tick(1);
  auto found = gui::TestDriver::FindAll("LuckyPackage");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"package_show::"});
  auto* node = dynamic_cast<Real::ui::LuckyPackageNode*>(Find(found[0]));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent(), gui::Root::Instance());
  // Three legs at 300 a second plus the fades.
  const gui::Root* root = gui::Root::Instance();
  const float w = node->width(), h = node->height(), W = root->width(), H = root->height();
  auto len = [](float ax, float ay, float bx, float by) { return std::hypot(bx - ax, by - ay); };
  // The same way points the gift flies through: from the lower left to the right edge, back to the
  // left near the top, then down to the lower right corner. Half the gift's size is taken off so
  // that it stays on the screen.
  const float legs = len(w / 2 + 20, H * 0.8f, W - w / 2, H * 0.55f) + len(W - w / 2, H * 0.55f, w / 2 + 20, 200) +
                     len(w / 2 + 20, 200, W - w / 2 - 50, H - h / 2 - 20);
  // The length divided by the speed, plus 0.6 s for the fades: legs of 1800 in all would take 6 +
  // 0.6 = 6.6 s.
  EXPECT_NEAR(node->flightSeconds(), legs / 300 + 0.6f, 0.01f);
  Run(1.0);
  Shot("lucky_flying");
  // Taken just before the slot machine shows. The position is compared exactly after 2 s, so the
  // flight has to stand still and not merely be hidden.
  const gui::Vec2 at = node->xy();
  Real::RealMgr::Instance().LuckyPackageMgr->OnSlotShow();
  EXPECT_FALSE(node->IsShown());
  Run(2.0);
  EXPECT_EQ(node->xy().x, at.x);
  EXPECT_EQ(node->xy().y, at.y);
  Real::RealMgr::Instance().LuckyPackageMgr->OnSlotHide();
  EXPECT_TRUE(node->IsShown());
  // A whole flight time is run although a second of it has already been flown, so the gift is
  // surely gone by the next check.
  Run(node->flightSeconds());
  EXPECT_TRUE(gui::TestDriver::FindAll("LuckyPackage").empty());
  // A gift nobody tapped still leaves a full countdown of 180 before the next one.
  EXPECT_EQ(Save().luckyPackageCd, 180);
  EXPECT_TRUE(TakeCalls().empty()) << "a gift that flew away sends nothing more";
}

TEST_F(PrizeUiTest, TheFirstLuckyGiftIsFreeAndItsClaimOpensThePrizeWindowWithItsFlyIn) {
  Save().luckyPackageCd = 1;
  Tick(1);
  auto found = gui::TestDriver::FindAll("LuckyPackage");
  ASSERT_EQ(found.size(), 1u);
  TakeCalls();
  // The tap opens the gift's window and removes the flying gift, so the same gift can't be tapped
  // twice.
  ASSERT_TRUE(Click(found[0]));
  Run(0.3);
  EXPECT_TRUE(gui::TestDriver::FindAll("LuckyPackage").empty());
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"LuckyPackageDialog"});
  EXPECT_EQ(Page("LuckyPackageDialog", "state"), "free");
  EXPECT_EQ(Page("LuckyPackageDialog", "type"), "fixed");
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(TakeCalls().empty()) << "a free gift offers no video";
  auto* dialog = Tavel::FUIMgr::Instance().Get<Real::ui::LuckyPackageDialog>();
  ASSERT_NE(dialog, nullptr);
  // Read before the claim, because the claim closes this window; the id is compared with what was
  // paid and reported afterwards.
  const int offered = dialog->prizeId;
  const auto* info = Real::RealMgr::Instance().GetPrizeInfoById(offered);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Text("LuckyPackageDialog/title"), info->name);
  EXPECT_EQ(Url("LuckyPackageDialog/icon"), info->iconUrl);
  EXPECT_EQ(Url("LuckyPackageDialog/iconChip"), info->chipIconUrl);
  Shot("lucky_free");
  const int sounds = SoundsStarted();
  ASSERT_TRUE(Click("LuckyPackageDialog/m_btnFreeClaim"));
  Run(0.1);
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"RealMainDialog"});
  EXPECT_EQ(Save().luckyPackageRewardCount, 1);
  float total = 0;
  for (const auto& [id, chips] : Save().rewardDatas) total += chips;
  EXPECT_GT(total, 0.0f);
  EXPECT_GT(Chips(offered), 0.0f) << "the offered prize paid";
  // The main window opens for the fly-in, then the gift's window reports
  // its close: the prize and close type 3.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageShow:1011:ji_bubble", "AdPageShow:1011:ji_spin",
                                                   "LoadRewardAd:1011", "gift_s:2:",
                                                   "package_s:" + std::to_string(offered) + ":3"}));
  // No chip window on a free claim: only the fly-in sounds.
  EXPECT_EQ(SoundsStarted(), sounds + 1);
  EXPECT_TRUE(SoundLoaded(kFlySound));
  EXPECT_FALSE(SoundLoaded(kChipWindowSound));
  EXPECT_EQ(gui::TestDriver::FindAll("PrizeChip").size(), 10u);
  // A claim hands the pause to the main window: no resume until it closes.
  EXPECT_EQ(resumes, 0);
  // Closing the main window gives the one resume that answers the one pause from opening the gift.
  ASSERT_TRUE(Click("RealMainDialog/m_btnBack"));
  EXPECT_EQ(resumes, 1);
}

TEST_F(PrizeUiTest, ALaterGiftCostsAVideoAndClosingItPaysNothingAndResumes) {
  // Any count above 0 ends the free gift. With five already claimed, this one asks for a video and
  // names no prize in advance.
  Save().luckyPackageRewardCount = 5;  // the sixth gift: a mystery prize
  TakeCalls();
  Real::ui::RealDialogFty::OpenLuckyPackageDialog();
  Run(0.3);
  EXPECT_EQ(Page("LuckyPackageDialog", "state"), "ad");
  EXPECT_EQ(Page("LuckyPackageDialog", "type"), "random");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"LoadRewardAd:1011", "AdPageShow:1011:ji_package"}));
  Shot("lucky_video");
  // Closing without a claim pays nothing and leaves the count at 5, so the window opened again
  // below offers the same kind of gift. No main window takes over the pause, so the game resumes
  // at once.
  ASSERT_TRUE(Click("LuckyPackageDialog/m_btnClose"));
  Run(0.3);
  EXPECT_TRUE(Save().rewardDatas.empty());
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(Tavel::FUIMgr::Instance().HasPopUpWindow());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"package_s:-1:1"}) << "the offered random prize, close type 1";
  // Again, and this time the video: the chip window, then the main window.
  Real::ui::RealDialogFty::OpenLuckyPackageDialog();
  Run(0.3);
  TakeCalls();
  PrizeSdk::holdRewards = true;
  ASSERT_TRUE(Click("LuckyPackageDialog/m_btnVideo"));
  // A second tap before the grant asks for a second video but reports no second click. Both videos
  // are then held, and both are granted below.
  ASSERT_TRUE(Click("LuckyPackageDialog/m_btnVideo"));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageClick:1011:ji_package", "Load2ShowRewardAd:1011:ji_package",
                                                   "Load2ShowRewardAd:1011:ji_package"}))
      << "the click is reported once in this window";
  EXPECT_EQ(Save().luckyPackageRewardCount, 5) << "paid before the video was granted";
  const int sounds = SoundsStarted();
  // Grants both held videos in a row. The first pays and closes the window; the second finds the
  // gift already claimed and may not pay again.
  PrizeSdk::GrantHeld();
  Run(0.3);
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"PrizeRewardDialog"});
  EXPECT_EQ(Save().luckyPackageRewardCount, 6) << "two granted videos, one claim";
  // One entry shows that neither the closed window nor the second video paid another prize, so the
  // first entry is the prize drawn at the claim.
  ASSERT_EQ(Save().rewardDatas.size(), 1u);
  const int drawn = Save().rewardDatas.begin()->first;
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"package_s:" + std::to_string(drawn) + ":2"})
      << "the prize drawn at the claim, close type 2";
  EXPECT_EQ(SoundsStarted(), sounds + 1);
  EXPECT_TRUE(SoundLoaded(kChipWindowSound));
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(0.1);
  EXPECT_EQ(OpenWindows(), std::vector<std::string>{"RealMainDialog"});
  EXPECT_EQ(gui::TestDriver::FindAll("PrizeChip").size(), 10u);
  // Still the resume from the window closed earlier: this claim hands its pause on to the main
  // window, which is open.
  EXPECT_EQ(resumes, 1);
  // No package_s here: the gift's window already reported its close when the video was granted,
  // before the chip window.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"AdPageShow:1011:ji_bubble", "AdPageShow:1011:ji_spin",
                                                   "LoadRewardAd:1011", "gift_s:2:"}));
  EXPECT_EQ(SoundsStarted(), sounds + 2);
  EXPECT_TRUE(SoundLoaded(kFlySound));
}

}  // namespace
}  // namespace prizeui

namespace prizeui {
namespace {

TEST_F(PrizeUiTest, AVideoGiftWithCouponsFliesThemInAfterItsChipWindowAndCreditsThemOnce) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"cash_coupon_switch":1})");
  Coupon::CouponUtil::Instance().Init();
  // Three gifts are already claimed, so this one is not the free first gift and has a video
  // button.
  Save().luckyPackageRewardCount = 3;
  auto* dialog = Real::ui::RealDialogFty::OpenLuckyPackageDialog();
  Run(0.3);
  ASSERT_NE(dialog, nullptr);
  // Read while the gift's window is open, since the grant closes it. The assertion after it keeps
  // the test from passing with nothing to credit, where before and before + 0 would be equal.
  const int offered = dialog->showCount();
  ASSERT_GT(offered, 0) << "no coupons offered on this day";
  EXPECT_EQ(Page("LuckyPackageDialog", "coupon_state"), "1");
  Shot("lucky_coupons");
  const int32_t before = Data::DataMgr::Instance().Reward->couponCount;
  ASSERT_TRUE(Click("LuckyPackageDialog/m_btnVideo"));
  Run(0.3);
  // The video is granted at once, but the coupons wait for the chip window to close, so the count
  // may not have moved yet.
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, before) << "paid before the chip window closed";
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  // Gives the coupons time to fly in; the credit is checked only after that.
  Run(3);
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, before + offered);
  // Three more seconds with no input, in which a late second credit would raise the count to
  // before + 2 * offered.
  Run(3);
  EXPECT_EQ(Data::DataMgr::Instance().Reward->couponCount, before + offered);
}

}  // namespace
}  // namespace prizeui
