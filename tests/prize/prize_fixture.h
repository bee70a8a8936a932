#pragma once
// The prize module in a bare game world: installed, set up, the desktop SDK
// answering with network time from the virtual clock, audit mode off, and
// one-second ticks that move the clock by a second each.
#include <string>

#include "data/records/data_mgr.h"
#include "data/records/reward_data.h"
#include "prize/data/reward_save_data.h"
#include "prize/prize_install.h"
#include "prize/real_data_mgr.h"
#include "prize/real_func_controller.h"
#include "prize/real_mgr.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/bare_game_test.h"

namespace prizetest {

class PrizeTest : public testsupport::BareGameTest {
 protected:
  void SetUp() override {
    BareGameTest::SetUp();
    Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", R"({"audit_mode_switch":0})");
    Real::Install();
    Real::RealMgr::Instance().CheckInit();
  }
  void TearDown() override {
    BareGameTest::TearDown();
    Real::ResetForTests();
  }

  static Real::RealMgr& mgr() { return Real::RealMgr::Instance(); }
  static Real::data::RewardSaveData& save() { return *Real::RealMgr::Instance().SaveData(); }
  static Real::RealDataMgr& data() { return *Real::RealMgr::Instance().DataMgr; }

  // n one-second ticks, the clock a second further before each.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_.MoveDeviceTime(1000);
      mgr().OnSecondTick();
    }
  }
  static void SetAb(const std::string& json) { Sdk::proxy::SdkDefaultProxy::SetAbContent("real_reward", json); }
  static void SetDollars(int64_t tenThousandths) { Data::DataMgr::Instance().Reward->dollar = tenThousandths; }
  // A running activity round, started on this tick (switch on, condition 1).
  void StartActivity() {
    SetAb(R"({"lucky_gift_switch":1,"lucky_gift_open":1})");
    Tick(2);
  }
};

}  // namespace prizetest
