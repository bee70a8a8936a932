#pragma once
// The cash-out side's world: the round logic's (real records in a
// temporary database, the shipped tables, a seeded generator, the desktop
// SDK with audit mode off) plus fresh coupon and queue helpers, and a phone
// whose SDK can lack network time, report an upgraded install or have no
// network.
#include <memory>
#include <string>

#include "data/records/data_mgr.h"
#include "platform/engine/application.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/game/round_logic_test.h"

namespace coupontest {

class PhoneSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline bool ntpReady = true;
  static inline bool updateUser = false;
  static inline bool networkOk = true;
  // How far the network clock is ahead of the device's own.
  static inline int64_t ntpAheadMs = 0;
  bool HadInitNtpTime() override { return ntpReady; }
  int64_t GetCurrentNtpTime() override { return SdkDefaultProxy::GetCurrentNtpTime() + ntpAheadMs; }
  bool IsUpdateUser() override { return updateUser; }
  bool IsNetworkOk() override { return networkOk; }
};

class CouponTest : public testsupport::RoundLogicTest {
 protected:
  void SetUp() override {
    RoundLogicTest::SetUp();
    ResetHelpers();
  }
  void TearDown() override {
    ResetHelpers();
    PhoneSdk::ntpReady = true;
    PhoneSdk::updateUser = false;
    PhoneSdk::networkOk = true;
    PhoneSdk::ntpAheadMs = 0;
    Sdk::SdkMgr::SetAndroidFactory(nullptr);
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    RoundLogicTest::TearDown();
  }

  static void ResetHelpers() {
    Coupon::CouponUtil::ResetInstanceForTests();
    Coupon::QuickQueueUtil::ResetInstanceForTests();
  }

  // The SDK becomes the phone's, with the earning switch on.
  static void UsePhone() {
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<PhoneSdk>(); });
    Sdk::SdkMgr::Instance().OnGameInit();
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_eid", R"({"lucky_gold_switch":1})");
  }

  static void FunBingo(const std::string& content) {
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", content);
  }

  static Coupon::CouponUtil& Coupons() { return Coupon::CouponUtil::Instance(); }
  static Coupon::QuickQueueUtil& Queue() { return Coupon::QuickQueueUtil::Instance(); }
  static Data::WithdrawData& Withdraws() { return *Data::DataMgr::Instance().WithdrawData; }

  // GameData as stored now (a fresh read of the database's text).
  static std::unique_ptr<Data::GameData> StoredGame() { return Data::GameData::Load(); }
};

}  // namespace coupontest
