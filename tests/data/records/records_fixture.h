#pragma once
// The records tests' world: a clean engine, the real preferences database
// in a temporary folder, a virtual device clock in a chosen zone, the SDK's
// desktop proxy (or a phone SDK double), the shipped tables, and fresh
// data managers. Restart() is the next run of the game on the same data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_imports.h"
#include "data/data_test_support.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/event_manager.h"
#include "framework/save_game.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/data/records_world.h"
#include "support/event_log.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace datatest {

// The phone's SDK as the tests need it: the desktop proxy's answers, but an
// install that may be an upgrade.
class PhoneSdk : public Sdk::proxy::SdkDefaultProxy {
 public:
  static inline bool updateUser = false;
  bool IsUpdateUser() override { return updateUser; }
};

using EventCounter = testsupport::EventLog;

// Local wall time of a zone to UTC ms (the zone must be set).
inline int64_t Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return engine::WallClock::FromLocal(year, month, day, hour, minute, second);
}

class RecordsTest : public ::testing::Test {
 protected:
  static constexpr const char* kZone = "Europe/Berlin";

  void SetUp() override {
    clock_.SetTimeZone(kZone);
    clock_.SetDeviceTime(Local(2024, 3, 1, 12, 0, 0));
    engine::Log::SetStderrEnabled(false);
    StartRun(false);
  }

  void TearDown() override {
    EndRun();
    engine::Log::Capture(false);
    engine::Log::SetStderrEnabled(true);
    Sdk::proxy::SdkDefaultProxy::ClearAbContent();
    Data::ResetImports();
  }

  // A new run of the game on the stored data; onPhone: the Android
  // platform with PhoneSdk.
  void Restart(bool onPhone = false) {
    EndRun();
    StartRun(onPhone);
  }

  void StartRun(bool onPhone) {
    engine::Engine::Reset();
    testsupport::ResetRecords();
    ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
    if (onPhone) {
      testsupport::StartSdk([] { return std::make_unique<PhoneSdk>(); });
    } else {
      testsupport::StartSdk();
    }
    testsupport::UseFixedTaskRewards();
  }

  void EndRun() {
    testsupport::ResetRecords();
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    engine::Engine::Reset();
    prefs::PlayerPrefs::Close();
  }

  static Data::DataMgr& Mgr() { return Data::DataMgr::Instance(); }
  static Data::GameDateMgr& Clock() { return Data::GameDateMgr::Instance(); }
  // n one-second ticks of the day clock while the device clock runs along.
  void Tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.MoveDeviceTime(1000);
      Clock().OnSecondTick();
    }
  }
  static Tavel::SaveGameManager& Cache() { return *Tavel::SaveGameManager::Instance(); }
  // The text stored for a record, as the preferences hold it.
  template <typename T>
  static std::string Stored() {
    return prefs::PlayerPrefs::GetString(Tavel::SaveGame<T>::KEY());
  }

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  ShippedAssets tables_;
};

}  // namespace datatest
