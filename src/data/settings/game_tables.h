#pragma once
// The tables of the round and its rewards: game, slot and task configuration
// per withdraw version, the tutorial layouts, the reward tiers, the power-up
// weights and the slot items. Tables of one group share their columns; the
// configuration tables take theirs from data/settings/config_columns.h.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/settings/config_columns.h"
#include "data/settings/settings_table.h"

namespace AppSettings {

// Row 1 is the game configuration of a withdraw version.
template <int Version>
struct GameConfigSettingT : TabRow<GameConfigSettingT<Version>> {
  using S = GameConfigSettingT;
  int32_t Id = 0;
  BINGO_GAME_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
  static constexpr auto Columns() { return std::tuple{Col("Id", &S::Id), BINGO_GAME_CONFIG_COLUMNS(BINGO_ROW_COLUMN)}; }
};
using GameConfig1Setting = GameConfigSettingT<1>;
using GameConfig2Setting = GameConfigSettingT<2>;
using GameConfig3Setting = GameConfigSettingT<3>;

// Row 1 is the slot configuration of a withdraw version.
template <int Version>
struct SlotConfigSettingT : TabRow<SlotConfigSettingT<Version>> {
  using S = SlotConfigSettingT;
  int32_t Id = 0;
  BINGO_SLOT_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
  static constexpr auto Columns() { return std::tuple{Col("Id", &S::Id), BINGO_SLOT_CONFIG_COLUMNS(BINGO_ROW_COLUMN)}; }
};
using SlotConfig1Setting = SlotConfigSettingT<1>;
using SlotConfig2Setting = SlotConfigSettingT<2>;
using SlotConfig3Setting = SlotConfigSettingT<3>;

// Row 1 is the daily-task configuration (version 1 reads table 1, the
// others table 2).
template <int Version>
struct TaskConfigSettingT : TabRow<TaskConfigSettingT<Version>> {
  using S = TaskConfigSettingT;
  int32_t Id = 0;
  BINGO_TASK_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
  static constexpr auto Columns() { return std::tuple{Col("Id", &S::Id), BINGO_TASK_CONFIG_COLUMNS(BINGO_ROW_COLUMN)}; }
};
using TaskConfig1Setting = TaskConfigSettingT<1>;
using TaskConfig2Setting = TaskConfigSettingT<2>;

// One cell of a tutorial card. Tag 1x: first stage, 2x: second stage.
template <int Tag>
struct StageSettingT : TabRow<StageSettingT<Tag>> {
  using S = StageSettingT;
  int32_t Id = 0;
  int32_t Card = 0;
  int32_t Number = 0;
  int32_t Column = 0;
  int32_t Row = 0;
  int32_t RewardType = 0;
  int64_t UnitReward = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("Id", &S::Id),         Col("Card", &S::Card),
                      Col("Number", &S::Number), Col("Column", &S::Column),
                      Col("Row", &S::Row),       Col("RewardType", &S::RewardType),
                      Col("UnitReward", &S::UnitReward)};
  }
};
using FirstStage1Setting = StageSettingT<11>;
using FirstStage2Setting = StageSettingT<12>;
using SecondStage1Setting = StageSettingT<21>;
using SecondStage2Setting = StageSettingT<22>;

// A reward tier of the reward cells: Type 1 coins, 2 dollars.
template <int Version>
struct RewardConfigSettingT : TabRow<RewardConfigSettingT<Version>> {
  using S = RewardConfigSettingT;
  BINGO_REWARD_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
  static constexpr auto Columns() { return std::tuple{BINGO_REWARD_CONFIG_COLUMNS(BINGO_ROW_COLUMN)}; }
};
using RewardConfig1Setting = RewardConfigSettingT<1>;
using RewardConfig2Setting = RewardConfigSettingT<2>;
using RewardConfig3Setting = RewardConfigSettingT<3>;

// Power-up draw weights (an integer weight, unlike the slot items).
struct ItemsConfigSetting : TabRow<ItemsConfigSetting> {
  using S = ItemsConfigSetting;
  int32_t Id = 0;
  int32_t Weight = 0;
  int32_t Type = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("Id", &S::Id), Col("Weight", &S::Weight), Col("Type", &S::Type)};
  }
};

// A slot machine item with its float weight; Type 1..7 is its kind.
template <int Tag>
struct SlotItemConfigSettingT : TabRow<SlotItemConfigSettingT<Tag>> {
  using S = SlotItemConfigSettingT;
  int32_t Id = 0;
  float Weight = 0;
  int32_t Num = 0;
  int32_t Type = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("Id", &S::Id), Col("Weight", &S::Weight), Col("Num", &S::Num), Col("Type", &S::Type)};
  }
};
using SlotItemConfig1Setting = SlotItemConfigSettingT<1>;
using SlotItemConfig2Setting = SlotItemConfigSettingT<2>;
using SlotItemConfigAbSetting = SlotItemConfigSettingT<3>;

#define BINGO_SETTINGS_TABLE(TableName)                                                  \
  class TableName##Settings : public SettingsTable<TableName##Settings, TableName##Setting> { \
   public:                                                                               \
    static constexpr std::string_view Name = #TableName;                                 \
  }

BINGO_SETTINGS_TABLE(GameConfig1);
BINGO_SETTINGS_TABLE(GameConfig2);
BINGO_SETTINGS_TABLE(GameConfig3);
BINGO_SETTINGS_TABLE(SlotConfig1);
BINGO_SETTINGS_TABLE(SlotConfig2);
BINGO_SETTINGS_TABLE(SlotConfig3);
BINGO_SETTINGS_TABLE(TaskConfig1);
BINGO_SETTINGS_TABLE(TaskConfig2);
BINGO_SETTINGS_TABLE(FirstStage1);
BINGO_SETTINGS_TABLE(FirstStage2);
BINGO_SETTINGS_TABLE(SecondStage1);
BINGO_SETTINGS_TABLE(SecondStage2);
BINGO_SETTINGS_TABLE(RewardConfig1);
BINGO_SETTINGS_TABLE(RewardConfig2);
BINGO_SETTINGS_TABLE(RewardConfig3);
BINGO_SETTINGS_TABLE(ItemsConfig);
BINGO_SETTINGS_TABLE(SlotItemConfig1);
BINGO_SETTINGS_TABLE(SlotItemConfig2);
BINGO_SETTINGS_TABLE(SlotItemConfigAb);

}  // namespace AppSettings
