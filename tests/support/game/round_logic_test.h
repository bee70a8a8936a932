#pragma once
// The ladder's tables rung (game_world.h) for the round's logic: the world
// with no UI package, the real preferences database in a temporary folder
// with a player loaded, the desktop SDK with audit mode off, the shipped
// tables (or a copy with some tables replaced), a deterministic seed, and
// the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/records/data_mgr.h"
#include "data/settings/settings_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/paths.h"
#include "support/event_log.h"
#include "support/game/game_world.h"
#include "support/seed_switch.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace testsupport {

class RoundLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(ResetGameWorld(dir_ / "prefs.sqlite"));
    StartSdk();
    SetAuditMode(false);
    UseFixedTaskRewards();
    LoadPlayer();
  }

  void TearDown() override {
    TearDownGameWorld();
    engine::Log::SetStderrEnabled(true);
  }

  // A copy of the shipped tables in which `table` reads `text` (a header
  // line, a type line, then the rows); later calls replace further tables.
  void ReplaceTable(const std::string& table, const std::string& text) {
    if (!tables_) {
      tables_ = std::make_unique<TempDataDir>();
      std::filesystem::copy(std::filesystem::path(BINGO_SOURCE_DIR) / "assets" / "Setting",
                            tables_->path() / "Setting", std::filesystem::copy_options::recursive);
      // The temporary folder is also the engine's data folder now; keep
      // the preferences where they are.
      engine::Paths::SetDataDir(dir_.path());
    }
    std::ofstream(tables_->path() / "Setting" / (table + ".bytes"), std::ios::binary | std::ios::trunc) << text;
    engine::Paths::SetAssetsDir(tables_->path());
    AppSettings::SettingsManager::UnloadAll();
    ResetRoundStatics();
  }

  static Data::RewardData& Reward() { return *Data::DataMgr::Instance().Reward; }
  static Data::GameData& Game() { return *Data::DataMgr::Instance().Game; }

  TempDataDir dir_;
  VirtualClock clock_;
  SeedSwitch seed_{20240301};

 private:
  std::unique_ptr<TempDataDir> tables_;
};

}  // namespace testsupport
