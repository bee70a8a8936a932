#pragma once
// All 24 tables by file name, for tools that reload or inspect them.
#include <vector>

#include "data/settings/cash_prize_tables.h"
#include "data/settings/game_tables.h"

namespace AppSettings {

class SettingsManager {
 public:
  static SettingsManager& GetInstance();
  // The 24 table objects in the alphabetical order of their file names,
  // without loading them.
  const std::vector<IReloadableSettings*>& SettingsList() const { return _list; }
  // Reloads every table that holds rows. Nothing in the game calls it.
  void AllSettingsReload();
  // Loads every table (each with its duplicate check); tools and tests.
  static void LoadAll();
  // Forgets every table's rows, as at start; tests and benchmarks.
  static void UnloadAll();

 private:
  SettingsManager();
  std::vector<IReloadableSettings*> _list;
};

}  // namespace AppSettings
