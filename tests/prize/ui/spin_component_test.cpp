// The lucky spin through its real view: a video spin's highlight walks the
// unclaimed slots in the ring order 0, 1, 2, 5, 4, 3, slows down, stops on
// the slot it claims, and the chip reward window follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "framework/fui/fui_mgr.h"
#include "platform/ui/button.h"
#include "platform/ui/root.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_spin_mgr.h"
#include "prize/ui/prize_ui_fixture.h"
#include "prize/ui/real_dialog_fty.h"
#include "prize/ui/real_main_dialog.h"
#include "prize/ui/spin_component.h"
#include "rewards/coupon/coupon_util.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace prizeui {
namespace {

constexpr const char* kSpin = "RealMainDialog/mainLoader/MainContent/containerList/body/spinGroup";

std::string Slot(int i) { return std::string(kSpin) + "/item" + std::to_string(i); }

struct Step {
  int slot;
  double at;
};

class SpinTest : public PrizeUiTest {
 protected:
  // Opens the window with the current set and runs one video spin to its
  // end, noting every slot the highlight lands on and when.
  // The calls to the SDK and the sounds started from the spin button's tap
  // until the chip window shows are kept in spinCalls and spinSounds.
  std::vector<Step> SpinOnce(int* claimed) {
    Real::ui::RealDialogFty::OpenRealMainDialog(1);
    Run(0.3);
    ScrollTo(kSpin);
    std::vector<bool> before;
    for (int i = 0; i < 6; ++i) before.push_back(Page(Slot(i), "isClaimed") == "yes");
    TakeCalls();
    // The toolkit's click sound aside, every sound is the module's.
    if (auto* button = dynamic_cast<gui::Button*>(Find(std::string(kSpin) + "/m_btnSpin")))
      button->SetSoundEnabled(false);
    const int sounds = SoundsStarted();
    EXPECT_TRUE(Click(std::string(kSpin) + "/m_btnSpin"));
    std::vector<Step> steps;
    double t = 0;
    bool sawMask = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
      for (int i = 0; i < 6; ++i) {
        if (before[i] || Page(Slot(i), "color") != "yellow") continue;
        if (steps.empty() || steps.back().slot != i) steps.push_back({i, t});
      }
      if (auto* mask = dynamic_cast<gui::Button*>(Find("RealMainDialog/maskBtn"))) sawMask |= mask->touchable();
      if (OpenWindows().back() == "PrizeRewardDialog") break;
      Run(1.0 / 60);
      t += 1.0 / 60;
    }
    Run(1.0 / 60);
    spinCalls = TakeCalls();
    spinSounds = SoundsStarted() - sounds;
    EXPECT_TRUE(sawMask) << "touches were not swallowed during the run";
    *claimed = -1;
    for (int i = 0; i < 6; ++i)
      if (!before[i] && Page(Slot(i), "isClaimed") == "yes") *claimed = i;
    return steps;
  }
  std::vector<std::string> spinCalls;
  int spinSounds = 0;
};

TEST_F(SpinTest, TheHighlightWalksTheRingOfOpenSlotsSlowsDownAndClaimsWhereItStops) {
  Real::RealMgr::Instance().SpinMgr->CheckRefreshSpinData();
  // Two slots already claimed: the ring skips them.
  Save().spinList[1].isClaimed = true;
  Save().spinList[4].isClaimed = true;
  Save().hasObtainedSpinReward = true;
  int claimed = -1;
  const std::vector<Step> steps = SpinOnce(&claimed);
  ASSERT_GE(steps.size(), 18u);
  const std::vector<int> ring = {0, 2, 5, 3};
  for (size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k].slot, ring[k % ring.size()]) << "step " << k;
  // The video's click and show, nothing more until the chip window.
  EXPECT_EQ(spinCalls, (std::vector<std::string>{"AdPageClick:1011:ji_spin", "Load2ShowRewardAd:1011:ji_spin"}));
  // Each step of the highlight sounds once; the chip window adds its own.
  EXPECT_EQ(spinSounds, static_cast<int>(steps.size()) + 1);
  EXPECT_TRUE(SoundLoaded(kStepSound));
  EXPECT_TRUE(SoundLoaded(kChipWindowSound));
  EXPECT_FALSE(SoundLoaded(kFlySound));
  EXPECT_FALSE(SoundLoaded(kBurstSound));
  // It stops where it claimed, and that slot paid its prize.
  EXPECT_EQ(steps.back().slot, claimed);
  ASSERT_GE(claimed, 0);
  EXPECT_EQ(OpenWindows().back(), "PrizeRewardDialog");
  EXPECT_GT(Chips(Save().spinList[claimed].prizeId), 0.0f);
  // The wait after step k: 0.1 s while 7 or more steps remain of the 20 the
  // run counts down, then 0.03 s longer each step; to a frame.
  for (size_t k = 1; k < steps.size(); ++k) {
    const double wait = 0.1 + 0.03 * static_cast<double>(std::max<int>(0, static_cast<int>(k) - 13));
    EXPECT_NEAR(steps[k].at - steps[k - 1].at, wait, 1.0 / 60 + 0.001) << "wait after step " << k;
  }
  // Steps of 0.1 s at first, longer ones at the end.
  const double first = steps[1].at - steps[0].at, last = steps.back().at - steps[steps.size() - 2].at;
  EXPECT_NEAR(first, 0.1, 0.02);
  EXPECT_GT(last, 0.24);
  for (size_t k = 2; k < steps.size(); ++k)
    EXPECT_GE(steps[k].at - steps[k - 1].at + 0.02, steps[k - 1].at - steps[k - 2].at) << "sped up at " << k;
  // The reward window's close keeps the set, frees the screen again and
  // offers the next video.
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(0.3);
  EXPECT_FALSE(dynamic_cast<gui::Button*>(Find("RealMainDialog/maskBtn"))->touchable());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"AdPageShow:1011:ji_spin"});
  Shot("spin_claimed");
}

TEST_F(SpinTest, TheLastOpenSlotIsClaimedWithoutARunAndANewSetIsDealtAfter) {
  Real::RealMgr::Instance().SpinMgr->CheckRefreshSpinData();
  for (int i = 0; i < 6; ++i) Save().spinList[i].isClaimed = i != 2;
  Save().hasObtainedSpinReward = true;
  const int rounds = Save().spinRoundCount;
  int claimed = -1;
  const std::vector<Step> steps = SpinOnce(&claimed);
  EXPECT_TRUE(steps.empty() || steps.size() == 1u);
  EXPECT_EQ(claimed, 2);
  EXPECT_EQ(spinSounds, 1) << "no run: only the chip window sounds";
  EXPECT_FALSE(SoundLoaded(kStepSound));
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(0.3);
  // Every slot was claimed: closing the window dealt a fresh set.
  int open = 0;
  for (const auto& slot : Save().spinList) open += slot.isClaimed ? 0 : 1;
  EXPECT_EQ(open, 6);
  EXPECT_EQ(Save().spinRoundCount, rounds);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Page(Slot(i), "isClaimed"), "no");
}

TEST_F(SpinTest, TheRefreshButtonDealsANewSetAndThenCountsDownItsHour) {
  Real::RealMgr::Instance().SpinMgr->CheckRefreshSpinData();
  Tick(1);  // the first tick of an activity makes it usable
  Real::ui::RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  ScrollTo(kSpin);
  const std::string refresh = std::string(kSpin) + "/m_btnRefresh";
  EXPECT_EQ(Page(refresh, "isInCd"), "no");
  const int rounds = Save().spinRoundCount;
  Save().hasObtainedSpinReward = true;
  TakeCalls();
  ASSERT_TRUE(Click(refresh));
  EXPECT_FALSE(Save().hasObtainedSpinReward) << "no new set was dealt";
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"refresh_c::"});
  // The slots show the new set: a fixed prize by its name and pictures.
  int fixed = 0;
  for (int i = 0; i < 6; ++i) {
    const int prize = Save().spinList[i].prizeId;
    EXPECT_EQ(Page(Slot(i), "type"), prize == -1 ? "random" : "fixed") << i;
    if (prize == -1) continue;
    ++fixed;
    const Real::data::PrizeInfoBean* info = Real::RealMgr::Instance().GetPrizeInfoById(prize);
    EXPECT_EQ(Text(Slot(i) + "/title"), info->name) << i;
    EXPECT_EQ(Url(Slot(i) + "/icon"), info->iconUrl) << i;
    EXPECT_EQ(Url(Slot(i) + "/iconChip"), info->chipIconUrl) << i;
  }
  EXPECT_GE(fixed, 1) << "the ball at least";
  EXPECT_EQ(Save().spinRoundCount, rounds);
  EXPECT_EQ(Page(refresh, "isInCd"), "yes");
  EXPECT_EQ(Text(refresh + "/title"), "60m00s");
  // Each tick shows the time left then (the push comes before the second
  // runs).
  Tick(2);
  EXPECT_EQ(Text(refresh + "/title"), "59m59s");
  Shot("spin_refresh_cd");
  EXPECT_FALSE(dynamic_cast<gui::Button*>(Find(refresh))->touchable());
  // Used in its cool-down: nothing happens and nothing is sent.
  const std::vector<Real::data::PrizeData> set = Save().spinList;
  Real::RealMgr::Instance().SpinMgr->OnClickRefreshBtn();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Save().spinList.size(), set.size());
  for (size_t i = 0; i < set.size(); ++i) EXPECT_EQ(Save().spinList[i].prizeId, set[i].prizeId) << i;
}

// Coupons offered with the video fly in while the highlight runs, are
// credited once when they land, and the offer is worked out again: here the
// credit passes the day's last threshold, so no more are offered.
TEST_F(SpinTest, CouponsOfferedWithTheVideoFlyInBesideTheRunAndAreCreditedOnce) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"cash_coupon_switch":1})");
  Coupon::CouponUtil::Instance().Init();
  ASSERT_TRUE(Coupon::CouponUtil::Instance().isCouponOpen);
  Data::RewardData& reward = *Data::DataMgr::Instance().Reward;
  reward.couponCalCount = 59;  // day 1 gives coupons below 60, at even odds from 30
  Real::RealMgr::Instance().SpinMgr->CheckRefreshSpinData();
  Real::ui::RealMainDialog* main = nullptr;
  for (int tries = 0; tries < 40; ++tries) {
    Real::ui::RealDialogFty::OpenRealMainDialog(1);
    Run(0.3);
    main = Tavel::FUIMgr::Instance().Get<Real::ui::RealMainDialog>();
    ASSERT_NE(main, nullptr);
    if (main->spinComponent()->showCount() > 0) break;
    EXPECT_EQ(Page(kSpin, "coupon_state"), "0");
    ASSERT_TRUE(Click("RealMainDialog/m_btnBack"));
    Run(0.3);
  }
  const int offered = main->spinComponent()->showCount();
  ASSERT_GT(offered, 0) << "no coupons offered in 40 openings";
  EXPECT_EQ(Page(kSpin, "coupon_state"), "1");
  ScrollTo(kSpin);
  const int32_t before = reward.couponCount;
  gui::Component* layer = gui::Root::Instance()->topLayer();
  const int idle = layer->numChildren();
  ASSERT_TRUE(Click(std::string(kSpin) + "/m_btnSpin"));
  Run(0.1);
  EXPECT_TRUE(main->spinComponent()->running());
  EXPECT_GT(layer->numChildren(), idle) << "the coupons fly in beside the run";
  EXPECT_EQ(reward.couponCount, before) << "credited before they landed";
  Run(2.0);
  EXPECT_EQ(layer->numChildren(), idle) << "landed";
  EXPECT_EQ(reward.couponCount, before + offered);
  EXPECT_EQ(reward.couponCalCount, 59 + offered);
  EXPECT_EQ(main->spinComponent()->showCount(), 0) << "the offer was not worked out again";
  EXPECT_EQ(Page(kSpin, "coupon_state"), "0");
  // The run ends in its chip window; nothing more is credited.
  for (int i = 0; i < 100 && OpenWindows().back() != "PrizeRewardDialog"; ++i) Run(0.1);
  ASSERT_EQ(OpenWindows().back(), "PrizeRewardDialog");
  ASSERT_TRUE(Click("PrizeRewardDialog/m_btnClaim"));
  Run(3);
  EXPECT_EQ(reward.couponCount, before + offered);
}

}  // namespace
}  // namespace prizeui

namespace prizeui {
namespace {

// A new activity round closes the window while the highlight runs: the run
// stops with it, nothing is claimed and nothing reaches the closed view.
TEST_F(SpinTest, ANewRoundClosingTheWindowMidRunStopsTheHighlightWithoutAClaim) {
  Real::RealMgr::Instance().SpinMgr->CheckRefreshSpinData();
  Real::ui::RealDialogFty::OpenRealMainDialog(1);
  Run(0.3);
  ScrollTo(kSpin);
  ASSERT_TRUE(Click(std::string(kSpin) + "/m_btnSpin"));
  Run(0.5);
  auto* main = Tavel::FUIMgr::Instance().Get<Real::ui::RealMainDialog>();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->spinComponent()->running());
  Real::RealMgr::Instance().ResetActivityData();
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_TRUE(Save().spinList.empty()) << "the new round keeps the old slots";
  Run(5);
  EXPECT_TRUE(OpenWindows().empty()) << "a stopped run still opened the chip window";
  EXPECT_TRUE(Save().rewardDatas.empty());
  EXPECT_EQ(resumes, 1);
}

}  // namespace
}  // namespace prizeui
