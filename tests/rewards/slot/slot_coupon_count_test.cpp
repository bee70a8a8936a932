// The machine's windows read how many coupons a reward grants from the
// coupon generator itself (the same floor), not through the game's import
// table: with coupons open they offer them whether or not the cash-out
// module filled the game's entry.
#include <gtest/gtest.h>

#include "game/game_imports.h"
#include "platform/ui/root.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/one_more_spin_window.h"
#include "rewards/slot/slot_fixture.h"

namespace slotui {
namespace {

class SlotCouponCountTest : public SlotTest {
 protected:
  void SetUp() override {
    SlotTest::SetUp();
    MakeClaimWorld();
    // Day 1 of the shipped coupon table, no coupon added yet: every
    // reward grants 1 to 5.
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"cash_coupon_switch":1})");
    Coupon::CouponUtil::Instance().Init();
    ASSERT_TRUE(Coupon::CouponUtil::Instance().isCouponOpen);
    ASSERT_FALSE(UI::Game::Imports().GetFinalCouponAddCount.installed()) << "cash-out is not installed here";
  }
  void TearDown() override {
    Coupon::CouponUtil::ResetInstanceForTests();
    SlotTest::TearDown();
  }
};

TEST_F(SlotCouponCountTest, TheClaimOverlayOffersTheGeneratorsCoupons) {
  SpinTo(2);  // coins
  ASSERT_TRUE(RunToOverlay());
  const int offered = helper()->overlay()->showCountValue();
  EXPECT_GE(offered, 1);
  EXPECT_LE(offered, 5);
}

TEST_F(SlotCouponCountTest, TheOneMoreSpinOfferShowsTheGeneratorsCoupons) {
  SpinTo(1);  // nothing: the offer of one more spin
  ASSERT_TRUE(RunUntil([] { return gui::Root::Instance()->HasAnyModalWindow(); }, 8));
  auto* offer = dynamic_cast<UI::Slot::OneMoreSpinWindow*>(gui::Root::Instance()->TopWindow());
  ASSERT_NE(offer, nullptr);
  EXPECT_GE(offer->showCount(), 1);
  EXPECT_LE(offer->showCount(), 5);
}

}  // namespace
}  // namespace slotui
