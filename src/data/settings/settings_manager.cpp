/*
 * Applies one operation to the whole set of settings tables, whose types are listed once in a
 * template pack. The manager's list is built from the table objects without loading them. LoadAll
 * and UnloadAll bypass that list and call the static functions of the table types.
 */
#include "data/settings/settings_manager.h"

namespace AppSettings {

namespace {
// Alphabetical order of the file names.
template <typename... T>
struct Tables {
  static std::vector<IReloadableSettings*> Objects() { return {&T::Object()...}; }
  // The comma fold runs left to right; a table that throws stops the ones after it, and tables
  // already loaded are not read again.
  static void LoadAll() { (T::GetInstance(), ...); }
  static void UnloadAll() { (T::Unload(), ...); }
};
using All = Tables<CouponAmountConfigSettings, CouponDayConfigSettings, FirstStage1Settings, FirstStage2Settings,
                   GameConfig1Settings, GameConfig2Settings, GameConfig3Settings, ItemsConfigSettings,
                   QueueConfigSettings, RewardSettings, RewardConfig1Settings, RewardConfig2Settings,
                   RewardConfig3Settings, RewardRatioSettings, SecondStage1Settings, SecondStage2Settings,
                   SlotConfig1Settings, SlotConfig2Settings, SlotConfig3Settings, SlotItemConfig1Settings,
                   SlotItemConfig2Settings, SlotItemConfigAbSettings, TaskConfig1Settings, TaskConfig2Settings>;
}  // namespace

SettingsManager::SettingsManager() : _list(All::Objects()) {}

SettingsManager& SettingsManager::GetInstance() {
  static SettingsManager instance;
  return instance;
}

void SettingsManager::AllSettingsReload() {
  for (IReloadableSettings* table : _list) {
    // Skips tables without rows, so a reload does not trigger a first load.
    if (table->Count() >= 1) table->ReloadAll();
  }
}

void SettingsManager::LoadAll() { All::LoadAll(); }

void SettingsManager::UnloadAll() { All::UnloadAll(); }

}  // namespace AppSettings
