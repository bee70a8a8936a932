/*
 * Fetches configuration, tier rows, tutorial cells and balances from the game records for the
 * round's logic. Nothing is cached here, so each call sees the current data. Results are returned
 * by value, except for Game, which gives a pointer to the live record.
 */
#include "game/logic/round_config.h"

#include "data/records/data_mgr.h"
#include "data/records/game_value_util.h"
#include "platform/engine/log.h"

namespace UI::Game::RoundConfig {

using Util::GameValueUtil;
using Key = Util::GameValueUtil::ValueKey;

GameConfigValues ReadGameConfig() {
  GameConfigValues v;
  const Util::ConfigMap map = GameValueUtil::GetGameConfig();
  if (map.empty()) {
    engine::Log::Error("RoundConfig: no game configuration for withdraw version {}, the round reads zeros",
                       GameValueUtil::GetWithdrawValue());
    return v;
  }
// Expands once for each column in the list, so a column added there is read here without another
// edit. Each column name must also exist as a ValueKey.
#define BINGO_READ_VALUE(type, name) v.name = map.Get<type>(Key::name);
  BINGO_GAME_CONFIG_COLUMNS(BINGO_READ_VALUE)
#undef BINGO_READ_VALUE
  return v;
}

int WithdrawValue() { return GameValueUtil::GetWithdrawValue(); }

namespace {

template <typename Row>
std::vector<RewardTierRow> ToTierRows(const std::vector<const Row*>& rows) {
  std::vector<RewardTierRow> out;
  out.reserve(rows.size());
  for (const Row* row : rows) {
    // Null entries are dropped, so the result can be shorter than the input; the order of the rest
    // is kept, which SelectTier depends on.
    if (!row) continue;
    RewardTierRow& tier = out.emplace_back();
#define BINGO_COPY_VALUE(type, name) tier.name = row->name;
    BINGO_REWARD_CONFIG_COLUMNS(BINGO_COPY_VALUE)
#undef BINGO_COPY_VALUE
  }
  return out;
}

}  // namespace

std::vector<RewardTierRow> GoldRewardRows(int table) {
  switch (table) {
    case 2:
      return ToTierRows(GameValueUtil::GetGoldRewardConfig2List());
    case 3:
      return ToTierRows(GameValueUtil::GetGoldRewardConfig3List());
    default:
      return ToTierRows(GameValueUtil::GetGoldRewardConfig1List());
  }
}

std::vector<RewardTierRow> CashRewardRows(int table) {
  switch (table) {
    case 2:
      return ToTierRows(GameValueUtil::GetCashRewardConfig2List());
    case 3:
      return ToTierRows(GameValueUtil::GetCashRewardConfig3List());
    default:
      return ToTierRows(GameValueUtil::GetCashRewardConfig1List());
  }
}

std::vector<CardItemMeta> FirstStageCells() { return GameValueUtil::GetFirstStageList(); }

std::vector<CardItemMeta> SecondStageCells(int cardIndex) { return GameValueUtil::GetSecondStageList(cardIndex); }

int64_t Gold() {
  // The pointer is looked up on each call because the records may be loaded between two calls.
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->gold : 0;
}

int64_t Dollar() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->dollar : 0;
}

Data::GameData* Game() { return Data::DataMgr::Instance().Game; }

}  // namespace UI::Game::RoundConfig
