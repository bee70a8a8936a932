// RealMgr's prize operations: the view models, the ball's redemption and
// the test hooks.
#include "data/records/bingo_data.h"
#include "data/records/data_mgr.h"
#include "data/settings/cash_prize_tables.h"
#include "framework/save_together.h"
#include "platform/engine/log.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_data_mgr.h"
#include "prize/real_func_controller.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"

namespace Real {

const std::map<int, std::unique_ptr<data::PrizeInfoBean>>& RealMgr::GetPrizeInfos() {
  if (_prizeInfos.empty())
    for (const AppSettings::RewardSetting& row : AppSettings::RewardSettings::GetAll())
      _prizeInfos[row.id] = data::PrizeInfoBean::Create(row);
  for (auto& [id, bean] : _prizeInfos) bean->SetCount(DataMgr ? DataMgr->GetCurPrizeCount(id) : 0.0f);
  return _prizeInfos;
}

const data::PrizeInfoBean* RealMgr::GetPrizeInfoById(int key) {
  const auto& infos = GetPrizeInfos();
  auto it = infos.find(key);
  if (it == infos.end()) {
    RealUtil::Log(Tag, "GetPrizeInfoById: no prize " + std::to_string(key));
    return nullptr;
  }
  return it->second.get();
}

bool RealMgr::AllowRedeemPrize(int prizeId) {
  if (prizeId != PrizeId_Ball || !_saveData || !DataMgr) return false;
  if (!_saveData->rewardDatas.count(prizeId)) return false;
  return DataMgr->IsPrizeComplete(prizeId);
}

bool RealMgr::OnClickRedeem(int prizeId) {
  if (!AllowRedeemPrize(prizeId)) return false;
  Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  if (!bingo) {
    engine::Log::Error("{}: no bingo record, the ball is not redeemed", Tag);
    return false;
  }
  const int need = DataMgr->GetTargetPrizeCount(prizeId);
  // The rest is kept, in whole hundredths, never below 0.
  const int64_t left = RealUtil::ChipHundredths(DataMgr->GetCurPrizeCount(prizeId)) - static_cast<int64_t>(need) * 100;
  DataMgr->SetPrizeCount(prizeId, static_cast<float>(static_cast<double>(left) / 100.0));
  PushEvent(RealEventType::OnProgressChanged, {prizeId});
  FuncController->RedeemGameReward();
  // The chips taken and the cards given are stored together at once: apart,
  // a kill between them could leave the cards given and the chips still
  // there to redeem again.
  Tavel::SaveTogether(*bingo, *_saveData);
  RealUtil::Log(Tag, "Redeem prizeId=" + std::to_string(prizeId), "left=" + RealUtil::FormatCount(DataMgr->GetCurPrizeCount(prizeId)));
  return true;
}

void RealMgr::SetAllPrizePercent_test(float per) {
  if (!_saveData || !DataMgr) return;
  if (per <= 0) {
    _saveData->rewardDatas.clear();
    return;
  }
  for (int id = 1; id <= PrizeId_Ball; ++id)
    _saveData->rewardDatas[id] = static_cast<float>(DataMgr->GetTargetPrizeCount(id)) * per;
}

void RealMgr::SetBallPrizeCount10_test() {
  if (_saveData) _saveData->rewardDatas[PrizeId_Ball] = 100.0f;
}

}  // namespace Real
