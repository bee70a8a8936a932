#pragma once
// The round logic's world: a clean engine and event bus, the real
// preferences database in a temporary folder with the records loaded, the
// desktop SDK with audit mode off, the shipped tables (or a copy with some tables replaced),
// a deterministic seed, and the round's statics back at their start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_imports.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/settings/settings_manager.h"
#include "framework/event_manager.h"
#include "game/logic/card_number_generator.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/reward_generator.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "platform/prefs/prefs.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/sdk_mgr.h"
#include "support/event_log.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace roundtest {

// Statics the round's logic keeps for the run, put back between tests.
inline void ResetRoundStatics() {
  UI::Game::RewardGenerator::ResetStatics();
  UI::Game::CardNumberGenerator::MoreCardWightNums.clear();
  UI::Game::GameItemsGenerator::_testItemId = 0;
}

// The A/B content of a player on a phone: audit mode on or off.
inline void SetAuditMode(bool on) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", on ? R"({"audit_mode_switch":1})"
                                                             : R"({"audit_mode_switch":0})");
}

using EventRecorder = testsupport::EventLog;

class RoundLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousAssets_ = engine::Paths::AssetsDir();
    UseAssets(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    engine::Log::SetStderrEnabled(false);
    engine::Engine::Reset();
    Tavel::EventManager::RemoveAllListener();
    Data::DataMgr::ResetInstanceForTests();
    Data::GameDateMgr::ResetInstanceForTests();
    ASSERT_TRUE(prefs::PlayerPrefs::Open(dir_ / "prefs.sqlite"));
    Sdk::SdkMgr::Instance().Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    Sdk::SdkMgr::Instance().OnGameInit();
    SetAuditMode(false);
    Data::Imports().CreateTaskRewards.Install([] {
      using Constant::RewardType;
      return std::vector<UI::Task::TaskVisData>{{1000, true, RewardType::RewardTypeGold},
                                                {2000, true, RewardType::RewardTypeGold},
                                                {5000, true, RewardType::RewardTypeGold},
                                                {10000, true, RewardType::RewardTypeGold}};
    });
    Data::DataMgr::Instance().Load();
    ResetRoundStatics();
  }

  void TearDown() override {
    ResetRoundStatics();
    Tavel::EventManager::RemoveAllListener();
    Data::DataMgr::ResetInstanceForTests();
    Data::GameDateMgr::ResetInstanceForTests();
    Data::Imports().CreateTaskRewards.Uninstall();
    Sdk::SdkMgr::Instance().Reset();
    Sdk::proxy::SdkDefaultProxy::ClearAbContent();
    engine::Engine::Reset();
    prefs::PlayerPrefs::Close();
    AppSettings::SettingsManager::UnloadAll();
    engine::Paths::SetAssetsDir(previousAssets_);
    engine::Log::SetStderrEnabled(true);
  }

  // A copy of the shipped tables in which `table` reads `text` (a header
  // line, a type line, then the rows); later calls replace further tables.
  void ReplaceTable(const std::string& table, const std::string& text) {
    if (!tables_) {
      tables_ = std::make_unique<testsupport::TempDataDir>();
      std::filesystem::copy(std::filesystem::path(BINGO_SOURCE_DIR) / "assets" / "Setting",
                            tables_->path() / "Setting", std::filesystem::copy_options::recursive);
      // The temporary folder is also the engine's data folder now; keep
      // the preferences where they are.
      engine::Paths::SetDataDir(dir_.path());
    }
    std::ofstream(tables_->path() / "Setting" / (table + ".bytes"), std::ios::binary | std::ios::trunc) << text;
    UseAssets(tables_->path());
    ResetRoundStatics();
  }

  static Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }

  testsupport::TempDataDir dir_;
  testsupport::VirtualClock clock_;
  testsupport::SeedSwitch seed_{20240301};

 private:
  static void UseAssets(const std::filesystem::path& dir) {
    engine::Paths::SetAssetsDir(dir);
    AppSettings::SettingsManager::UnloadAll();
  }

  std::filesystem::path previousAssets_;
  std::unique_ptr<testsupport::TempDataDir> tables_;
};

}  // namespace roundtest
