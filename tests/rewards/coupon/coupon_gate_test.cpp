// The gates of the coupon activity and the withdraw queue, with each switch
// on and off, on the desktop and on a phone.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/util/common_util.h"
#include "rewards/coupon/coupon_fixture.h"
#include "rewards/logic/slot_reward_generator.h"

namespace {

using coupontest::CouponTest;
using coupontest::PhoneSdk;

struct GateCase {
  const char* name;
  bool phone;
  const char* funBingo;
  bool audit = false;
  bool ntpReady = true;
  bool updateUser = false;
  bool seenNew = false;  // GameData.isNewUser before Init
  bool funOpen = true;
  bool couponOpen = false;
  bool queueOpen = false;
  bool quick = false;
  bool newUserAfter = true;
  const char* earlier = nullptr;  // a delivery decided before this one
};

class GateTest : public CouponTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, DecidesBothFeatures) {
  const GateCase& c = GetParam();
  if (c.phone) {
    UsePhone();
    PhoneSdk::ntpReady = c.ntpReady;
    PhoneSdk::updateUser = c.updateUser;
    if (!c.funOpen) Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":0})");
  }
  // Audit mode follows the A/B group unless the install was an upgrade.
  testsupport::SetAuditMode(c.audit);
  Game().isNewUser = c.seenNew;
  if (c.earlier) {
    FunBingo(c.earlier);
    Coupons().Init();
    Queue().Init();
    Game().isNewUser = c.seenNew;
  }
  const bool couponInitBefore = Game().isCouponInit;
  const bool rankBefore = Game().queueRank0 != 0;
  FunBingo(c.funBingo);

  Coupons().Init();
  Queue().Init();

  EXPECT_EQ(Coupons().isCouponOpen, c.couponOpen);
  EXPECT_EQ(Queue().isQueueOpen, c.queueOpen);
  EXPECT_EQ(Queue().queueRankQuick, c.quick);
  EXPECT_EQ(Game().isNewUser, c.newUserAfter);
  EXPECT_EQ(StoredGame()->isNewUser, c.newUserAfter) << "the entry gate saves GameData";
  EXPECT_EQ(Game().isCouponInit, c.couponOpen || couponInitBefore);
  EXPECT_EQ(Game().queueRank0 != 0, c.queueOpen || rankBefore);
}

constexpr const char* kBoth1 = R"({"cash_coupon_switch":1,"small_withdraw_queuing_switch":1})";
constexpr const char* kBoth3 = R"({"cash_coupon_switch":1,"small_withdraw_queuing_switch":3})";

INSTANTIATE_TEST_SUITE_P(
    Cases, GateTest,
    ::testing::Values(
        GateCase{"desktop_both_on", false, kBoth1, false, true, false, false, true, true, true, false},
        GateCase{"quick_rank", false, kBoth3, false, true, false, false, true, true, true, true},
        GateCase{"no_content", false, "", false, true, false, false, true, false, false, false},
        GateCase{"switches_off", false, R"({"cash_coupon_switch":0,"small_withdraw_queuing_switch":0})", false,
                 true, false, false, true, false, false, false},
        GateCase{"queue_two_is_off", false, R"({"small_withdraw_queuing_switch":2})", false, true, false, false,
                 true, false, false, false},
        GateCase{"switch_as_text", false, R"({"cash_coupon_switch":"1","small_withdraw_queuing_switch":"3"})",
                 false, true, false, false, true, true, true, true},
        GateCase{"not_json", false, "cash_coupon_switch=1", false, true, false, false, true, false, false, false},
        GateCase{"array", false, "[1,3]", false, true, false, false, true, false, false, false},
        // Audit mode closes both; the quick column was still read.
        GateCase{"audit_mode", false, kBoth3, true, true, false, false, true, false, false, true},
        GateCase{"phone_both_on", true, kBoth1, false, true, false, false, true, true, true, false},
        // Without network time only the coupons stay closed.
        GateCase{"phone_no_ntp", true, kBoth1, false, false, false, false, true, false, true, false},
        // An upgraded install is closed until it was once seen as new.
        GateCase{"phone_upgraded", true, kBoth1, false, true, true, false, true, false, false, false, false},
        GateCase{"phone_upgraded_seen_new", true, kBoth1, false, true, true, true, true, true, true, false},
        // The earning switch off closes both after marking the player.
        GateCase{"phone_earning_off", true, kBoth3, false, true, false, false, false, false, false, false},
        // Each delivery starts from the normal rank column: one without the
        // switch, or unreadable, goes back to it.
        GateCase{.name = "quick_then_no_queue_member", .phone = false, .funBingo = R"({"cash_coupon_switch":1})",
                 .couponOpen = true, .earlier = kBoth3},
        GateCase{.name = "quick_then_not_json", .phone = false, .funBingo = "not json", .earlier = kBoth3},
        GateCase{.name = "quick_then_empty", .phone = false, .funBingo = "", .earlier = kBoth3},
        GateCase{.name = "quick_then_normal", .phone = false, .funBingo = kBoth1, .couponOpen = true,
                 .queueOpen = true, .earlier = kBoth3},
        GateCase{.name = "normal_then_quick", .phone = false, .funBingo = kBoth3, .couponOpen = true,
                 .queueOpen = true, .quick = true, .earlier = kBoth1}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped desktop content turns all three switches on; without it all
// three are off.
TEST_F(CouponTest, DesktopContentOpensTheWholeFlow) {
  Sdk::proxy::SdkDefaultProxy::ClearAbContent();
  ASSERT_TRUE(Sdk::proxy::SdkDefaultProxy::LoadAbFile(std::filesystem::path(BINGO_SOURCE_DIR) / "assets" / "ab" /
                                                      "desktop.json"));
  EXPECT_FALSE(Util::CommonUtil::isAuditModeOpen());
  Coupons().Init();
  Queue().Init();
  EXPECT_TRUE(Coupons().isCouponOpen);
  EXPECT_TRUE(Queue().isQueueOpen);
  EXPECT_FALSE(Queue().queueRankQuick);
  EXPECT_TRUE(UI::Slot::SlotRewardGenerator::IsBigPhoneSwitchOn());

  // A later delivery without the switches closes what it governs; the
  // window stays fixed.
  FunBingo("{}");
  const int64_t end = Game().couponEndTimestamp;
  Coupons().Init();
  Queue().Init();
  EXPECT_FALSE(Coupons().isCouponOpen);
  EXPECT_FALSE(Queue().isQueueOpen);
  EXPECT_FALSE(UI::Slot::SlotRewardGenerator::IsBigPhoneSwitchOn());
  EXPECT_EQ(Game().couponEndTimestamp, end);
  EXPECT_TRUE(Game().isCouponInit);
}

TEST_F(CouponTest, QueueRankIsDrawnOnceAndStoredWithTheNextSave) {
  FunBingo(kBoth1);
  Queue().Init();
  const int first = Game().queueRank0;
  EXPECT_GE(first, 9000);
  EXPECT_LE(first, 9998);
  EXPECT_EQ(StoredGame()->queueRank0, 0) << "not saved when drawn";
  FunBingo("{}");
  Queue().Init();
  FunBingo(kBoth3);
  Queue().Init();
  EXPECT_TRUE(Queue().isQueueOpen);
  EXPECT_EQ(Game().queueRank0, first);
  Game().Save();
  EXPECT_EQ(StoredGame()->queueRank0, first);
}

TEST_F(CouponTest, FirstRanksSpreadOverTheWholeRange) {
  FunBingo(kBoth1);
  int low = 10000, high = 0;
  for (int i = 0; i < 300; ++i) {
    Game().queueRank0 = 0;
    Queue().Init();
    low = std::min(low, Game().queueRank0);
    high = std::max(high, Game().queueRank0);
  }
  // 300 uniform draws of 999 values: each end is reached within 50 but for
  // odds of about e^-15.
  EXPECT_LT(low, 9050);
  EXPECT_GT(high, 9948);
  EXPECT_GE(low, 9000);
  EXPECT_LE(high, 9998);
}

TEST_F(CouponTest, WithoutRecordsBothStayClosed) {
  FunBingo(kBoth1);
  Data::DataMgr::Instance().Game = nullptr;
  Coupons().Init();
  Queue().Init();
  EXPECT_FALSE(Coupons().isCouponOpen);
  EXPECT_FALSE(Queue().isQueueOpen);
}

}  // namespace
