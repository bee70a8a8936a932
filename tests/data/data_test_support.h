#pragma once
// Helpers of the data tests: a temporary asset folder with table files of
// our own, and the shipped tables.
#include <filesystem>
#include <fstream>
#include <string>

#include "data/settings/settings_manager.h"
#include "platform/engine/paths.h"
#include "support/temp_data_dir.h"

namespace datatest {

// Points the engine's assets at a fresh folder for the test's lifetime;
// every table is unloaded before and after so each test starts cold.
class TempAssets {
 public:
  TempAssets() : previous_(engine::Paths::AssetsDir()) {
    engine::Paths::SetAssetsDir(dir_.path());
    AppSettings::SettingsManager::UnloadAll();
  }
  ~TempAssets() {
    AppSettings::SettingsManager::UnloadAll();
    engine::Paths::SetAssetsDir(previous_);
  }
  void Write(const std::string& table, const std::string& text) {
    std::filesystem::create_directories(dir_.path() / "Setting");
    std::ofstream out(dir_.path() / "Setting" / (table + ".bytes"), std::ios::binary);
    out << text;
  }
  void Remove(const std::string& table) { std::filesystem::remove(dir_.path() / "Setting" / (table + ".bytes")); }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  std::filesystem::path previous_;
  testsupport::TempDataDir dir_;
};

// The shipped tables of assets/Setting, loaded cold for the test.
class ShippedAssets {
 public:
  ShippedAssets() : previous_(engine::Paths::AssetsDir()) {
    engine::Paths::SetAssetsDir(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    AppSettings::SettingsManager::UnloadAll();
  }
  ~ShippedAssets() {
    AppSettings::SettingsManager::UnloadAll();
    engine::Paths::SetAssetsDir(previous_);
  }

 private:
  std::filesystem::path previous_;
};

}  // namespace datatest
