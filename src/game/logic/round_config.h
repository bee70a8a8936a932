#pragma once
// What the round's logic reads from the game data: the game configuration
// of the player's withdraw version, the reward tier rows and the balances.
// One place, so the generators stay free of the boxing of the configuration.
#include <cstdint>
#include <vector>

#include "data/records/card_item_meta.h"

namespace Data {
class GameData;
}

namespace UI::Game {

// The game configuration row of the withdraw version. A version without a
// configuration (or a missing key) reads 0 for its values, with a log line.
struct GameConfigValues {
  float FirstFormGrid = 0;
  float SecondFormGrid = 0;
  float CoinGridWeight = 0;
  float DollarGridWeight = 0;
  float TripleRewardWeight = 0;
  float TwoCardsWeight = 0;
  float FourCardsWeight = 0;
  float DollarMaxSwitch = 0;
  int64_t CoinMaxSwitch = 0;
  float ExpectedDollarA = 0;
  float ExpectedCoinB = 0;
  int64_t ExpectedCoinC = 0;
  float InitialCoinH = 0;
  float InitialDollarH = 0;
  int32_t AmazonMaxSwitch = 0;
  float DollarOutLimit = 0;
  float RandomDaubWeight = 0;
};

// One row of a RewardConfig table.
struct RewardTierRow {
  int32_t Id = 0;
  int64_t HaveValue = 0;
  int32_t Type = 0;
  int64_t UnitReward = 0;
  int32_t Min = 0;
  int32_t Max = 0;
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
