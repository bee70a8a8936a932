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
  v.FirstFormGrid = map.Get<float>(Key::FirstFormGrid);
  v.SecondFormGrid = map.Get<float>(Key::SecondFormGrid);
  v.CoinGridWeight = map.Get<float>(Key::CoinGridWeight);
  v.DollarGridWeight = map.Get<float>(Key::DollarGridWeight);
  v.TripleRewardWeight = map.Get<float>(Key::TripleRewardWeight);
  v.TwoCardsWeight = map.Get<float>(Key::TwoCardsWeight);
  v.FourCardsWeight = map.Get<float>(Key::FourCardsWeight);
  v.DollarMaxSwitch = map.Get<float>(Key::DollarMaxSwitch);
  v.CoinMaxSwitch = map.Get<int64_t>(Key::CoinMaxSwitch);
  v.ExpectedDollarA = map.Get<float>(Key::ExpectedDollarA);
  v.ExpectedCoinB = map.Get<float>(Key::ExpectedCoinB);
  v.ExpectedCoinC = map.Get<int64_t>(Key::ExpectedCoinC);
  v.InitialCoinH = map.Get<float>(Key::InitialCoinH);
  v.InitialDollarH = map.Get<float>(Key::InitialDollarH);
  v.AmazonMaxSwitch = map.Get<int32_t>(Key::AmazonMaxSwitch);
  v.DollarOutLimit = map.Get<float>(Key::DollarOutLimit);
  v.RandomDaubWeight = map.Get<float>(Key::RandomDaubWeight);
  return v;
}

int WithdrawValue() { return GameValueUtil::GetWithdrawValue(); }

namespace {

template <typename Row>
std::vector<RewardTierRow> ToTierRows(const std::vector<const Row*>& rows) {
  std::vector<RewardTierRow> out;
  out.reserve(rows.size());
  for (const Row* row : rows) {
    if (!row) continue;
    out.push_back(RewardTierRow{row->Id, row->HaveValue, row->Type, row->UnitReward, row->Min, row->Max});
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
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->gold : 0;
}

int64_t Dollar() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->dollar : 0;
}

Data::GameData* Game() { return Data::DataMgr::Instance().Game; }

}  // namespace UI::Game::RoundConfig
