#pragma once
// What the round's logic reads from the game data: the game configuration
// of the player's withdraw version, the reward tier rows and the balances.
// One place, so the generators stay free of the boxing of the configuration.
#include <cstdint>
#include <vector>

#include "data/records/card_item_meta.h"
#include "data/settings/config_columns.h"
#include "data/settings/settings_table.h"

namespace Data {
class GameData;
}

namespace UI::Game {

// The game configuration row of the withdraw version. A version without a
// configuration (or a missing key) reads 0 for its values, with a log line.
struct GameConfigValues {
  BINGO_GAME_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
};

// One row of a RewardConfig table.
struct RewardTierRow {
  BINGO_REWARD_CONFIG_COLUMNS(BINGO_ROW_MEMBER)
};

namespace RoundConfig {

GameConfigValues ReadGameConfig();
// 1, 2 or 3; whatever the economy version call answers.
int WithdrawValue();
// The coin (Type not 2) or dollar (Type not 1) rows of RewardConfig1..3,
// in file order; an unknown table number reads table 1.
std::vector<RewardTierRow> GoldRewardRows(int table);
std::vector<RewardTierRow> CashRewardRows(int table);

// The tutorial layouts of the withdraw version: the first round's one
// card, and the second round's card of an index (1..4), in file order.
std::vector<CardItemMeta> FirstStageCells();
std::vector<CardItemMeta> SecondStageCells(int cardIndex);

// Balances and the game record; 0 and null before the records are loaded.
int64_t Gold();
int64_t Dollar();
Data::GameData* Game();

}  // namespace RoundConfig
}  // namespace UI::Game
