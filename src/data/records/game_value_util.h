#pragma once
// The player's withdraw version (1, 2, 3: thresholds of 100, 150 and 300
// dollars) and the configuration that version reads: the game, slot and
// task rows as typed maps, the tutorial layouts and the reward tiers.
#include <cstdint>
#include <vector>

#include "data/records/card_item_meta.h"
#include "data/records/config_map.h"
#include "data/settings/game_tables.h"

namespace Util {

class GameValueUtil {
 public:
  static constexpr int32_t WITHDRAW_100 = 1;
  static constexpr int32_t WITHDRAW_150 = 2;
  static constexpr int32_t WITHDRAW_300 = 3;
  static constexpr const char* LOG = "GameValueUtil: ";

  // The keys of the configuration maps: each equal to its own name, the
  // column name. Game, slot and task keys in that order.
  struct ValueKey {
#define BINGO_VALUE_KEY(type, name) static constexpr const char* name = #name;
    BINGO_GAME_CONFIG_COLUMNS(BINGO_VALUE_KEY)
    BINGO_SLOT_CONFIG_COLUMNS(BINGO_VALUE_KEY)
    BINGO_TASK_CONFIG_COLUMNS(BINGO_VALUE_KEY)
#undef BINGO_VALUE_KEY
  };

  // Off the phone always 3. Otherwise the stored version, else for an
  // upgraded install 1 and for a new one the A/B content's "game_value"
  // (stored once it is read), 2 while there is none. Asked afresh each call.
  static int32_t GetWithdrawValue();
  // 300 for version 3, 150 for version 2, else 100.
  static float GetWithdrawWindowDollar();

  // Row 1 of the version's table as a new map (empty for an unknown version).
  static ConfigMap GetGameConfig();
  static ConfigMap GetSlotConfig();
  static ConfigMap GetTaskConfig();

  // The tutorial's first card, and the second round's card cardIndex (1..4),
  // in file order.
  static std::vector<UI::Game::CardItemMeta> GetFirstStageList();
  static std::vector<UI::Game::CardItemMeta> GetSecondStageList(int32_t cardIndex);
  template <int Tag>
  static UI::Game::CardItemMeta CreateCardItemMetaBySetting1(const AppSettings::StageSettingT<Tag>& setting) {
    return CardCell(setting.Number, setting.Column, setting.Row, setting.RewardType, setting.UnitReward);
  }
  template <int Tag>
  static UI::Game::CardItemMeta CreateCardItemMetaBySetting2(const AppSettings::StageSettingT<Tag>& setting) {
    return CardCell(setting.Number, setting.Column, setting.Row, setting.RewardType, setting.UnitReward);
  }

  // The dollar tiers (Type not 1) and coin tiers (Type not 2) of each
  // reward table, in file order.
  static std::vector<const AppSettings::RewardConfig1Setting*> GetCashRewardConfig1List();
  static std::vector<const AppSettings::RewardConfig2Setting*> GetCashRewardConfig2List();
  static std::vector<const AppSettings::RewardConfig3Setting*> GetCashRewardConfig3List();
  static std::vector<const AppSettings::RewardConfig1Setting*> GetGoldRewardConfig1List();
  static std::vector<const AppSettings::RewardConfig2Setting*> GetGoldRewardConfig2List();
  static std::vector<const AppSettings::RewardConfig3Setting*> GetGoldRewardConfig3List();

 private:
  static UI::Game::CardItemMeta CardCell(int32_t number, int32_t column, int32_t row, int32_t rewardType,
                                         int64_t unitReward);
};

}  // namespace Util
