/*
 * Decides which prize a win goes to and how many chips it pays, and keeps the held counts in the
 * saved record. GetRandomPrizeId draws by the weights from CalcPrizeWeights, which look at held
 * chips plus those still on offer. RewardPrizeChip draws the amount by held chips alone, stores
 * the new count, may fix the special prize and tells the listeners. Counts are floats rounded to
 * hundredths on each store.
 */
#include "prize/real_data_mgr.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "data/settings/cash_prize_tables.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"

namespace Real {

const std::vector<float> RealDataMgr::ProgressList = {0.0f, 0.89f, 0.93f, 0.99f};
// Same order as the five weights of a RewardRatio row. It has to keep falling, since
// CalcRewardChipCount takes the first non-zero weight as the largest possible win.
const std::vector<float> RealDataMgr::RewardCountList = {1.0f, 0.5f, 0.2f, 0.1f, 0.01f};

const AppSettings::RewardSetting* RealDataMgr::GetRewardConfigById(int prizeId) const {
  const AppSettings::RewardSetting* row = AppSettings::RewardSettings::Get(prizeId);
  if (!row) engine::Log::Error("{}: no Reward row of prize {}", Tag, prizeId);
  return row;
}

float RealDataMgr::GetCurPrizeCount(int prizeId) const {
  auto it = _saveData->rewardDatas.find(prizeId);
  return it == _saveData->rewardDatas.end() ? 0.0f : it->second;
}

int RealDataMgr::GetTargetPrizeCount(int prizeId) const {
  const AppSettings::RewardSetting* row = GetRewardConfigById(prizeId);
  return row ? row->needChip : 0;
}

// A fraction, not a percentage. The added 0.0001 makes up for float division that lands just short
// of a bound: 8 chips of 20 give 0.4001, which reaches TARGET_PROGRESS. A prize without a row or a
// target gives 0.
float RealDataMgr::CalcCurRewardProgress(int prizeId) const {
  const int need = GetTargetPrizeCount(prizeId);
  if (need <= 0) return 0.0f;
  return GetCurPrizeCount(prizeId) / static_cast<float>(need) + 0.0001f;
}

// Treats each open slot of this prize as if it had already paid its largest amount. With 17 of 20
// held and one bubble that can pay at most 0.5, the result is 17.5 / 20 + 0.0001, or 0.8751. Slots
// with a random prize add to no prize.
float RealDataMgr::CalcRewardProgressWithNotObtained(int prizeId) const {
  const int need = GetTargetPrizeCount(prizeId);
  if (need <= 0) return 0.0f;
  const float cur = GetCurPrizeCount(prizeId);
  float b = 0, s = 0;
  // RewardBubble deals a slot again as it pays, so bubbles need no isClaimed test, unlike the spin
  // slots below.
  for (const auto& [index, slot] : _saveData->bubbleDatas)
    if (slot.prizeId == prizeId) b += CalcRewardChipCount(prizeId, true);
  for (const data::PrizeData& slot : _saveData->spinList)
    if (!slot.isClaimed && slot.prizeId == prizeId) s += CalcRewardChipCount(prizeId, true);
  return (cur + b + s) / static_cast<float>(need) + 0.0001f;
}

float RealDataMgr::CalcRewardChipCount(int prizeId, bool isNotObtained) const {
  if (Util::CommonUtil::isAuditModeOpen()) {
    RealUtil::Log(Tag, "AuditMode:**real 碎片值固定");
    return 0.1f;
  }
  const float progress = CalcCurRewardProgress(prizeId);
  const AppSettings::RewardRatioSetting* chosen = nullptr;
  // Ends on the last row whose progress is not above the player's, which is the right band only if
  // the rows are in rising order. The first row stands in when every row lies above.
  for (const AppSettings::RewardRatioSetting& row : AppSettings::RewardRatioSettings::GetAll())
    if (!chosen || row.progress <= progress) chosen = &row;
  if (!chosen) {
    engine::Log::Error("{}: the RewardRatio table is empty, prize {} pays nothing", Tag, prizeId);
    return 0.0f;
  }
  // Weights 0, 0, 30, 70, 0 pay 0.2 or 0.1 in a real win, and count as 0.2 when isNotObtained asks
  // for the most.
  const std::vector<int> weights = {chosen->weight0, chosen->weight1, chosen->weight2, chosen->weight3,
                                    chosen->weight4};
  int index = RealUtil::GetRandomWeightIndex(weights, "calcRewardChipCount");
  if (isNotObtained) {
    // The most a win could pay: the first non-zero weight (the list falls).
    for (size_t i = 0; i < weights.size(); ++i)
      if (weights[i] != 0) {
        index = static_cast<int>(i);
        break;
      }
  }
  if (index < 0) {
    // A row without weight has no outcome: the win pays nothing.
    engine::Log::Error("{}: RewardRatio row {} has no weight, prize {} pays nothing", Tag, chosen->progress, prizeId);
    return 0.0f;
  }
  const float count = RewardCountList[static_cast<size_t>(index)];
  RealUtil::Log(Tag, "CalcRewardChipCount prizeId=" + std::to_string(prizeId), "progress=" + std::to_string(progress),
                fmt::format("weights={}", fmt::join(weights, ",")), "index=" + std::to_string(index),
                "result=" + RealUtil::FormatCount(count), std::string("isNotObtained=") + (isNotObtained ? "True" : "False"));
  return count;
}

// The amount is drawn from the progress before this win. The count is stored before the special
// prize is tested, and the event goes out last so that listeners read the new values. An id
// without a row pays 0, changes nothing and pushes no event.
float RealDataMgr::RewardPrizeChip(int prizeId) {
  if (!GetRewardConfigById(prizeId)) return 0.0f;
  const float count = CalcRewardChipCount(prizeId, false);
  SetPrizeCount(prizeId, GetCurPrizeCount(prizeId) + count);
  SetSpecialPrizeId(prizeId);
  _presenter->PushEvent(RealEventType::OnProgressChanged, {prizeId});
  return count;
}

// Once a prize is set, later ones that reach 40 percent do not replace it.
void RealDataMgr::SetSpecialPrizeId(int prizeId) {
  if (_saveData->specialPrizeId == -1 && CalcCurRewardProgress(prizeId) >= TARGET_PROGRESS)
    _saveData->specialPrizeId = prizeId;
}

// Entry i belongs to prize i + 1, so the table's ids have to run from 1 to N; an id without a row
// keeps weight 0. High value admits prizes 1 to 3 and low value 4 to 10, so both flags together
// leave nothing to draw.
std::vector<int> RealDataMgr::CalcPrizeWeights(bool isHighValue, bool isLowValue, bool isExceptDice) const {
  const int n = AppSettings::RewardSettings::GetInstance().Count();
  std::vector<int> weights(static_cast<size_t>(n), 0);
  std::vector<float> progress(static_cast<size_t>(n), 0.0f);
  for (int p = 1; p <= n; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    progress[i] = CalcRewardProgressWithNotObtained(p);
    const bool excluded = (isHighValue && p > 3) || (isLowValue && (p < 4 || p > 10)) ||
                          (isExceptDice && p == RealMgr::PrizeId_Ball);
    const AppSettings::RewardSetting* row = excluded ? nullptr : GetRewardConfigById(p);
    // The bands are tested from the top down, so 0.95 takes weight2. The special prize has the
    // fixed 500 only while below 0.89; from there on its row weights apply as for the others.
    if (row) {
      // Each bound belongs to the higher band.
      if (p == _saveData->specialPrizeId && progress[i] < ProgressList[1])
        weights[i] = 500;
      else if (progress[i] >= ProgressList[3])
        weights[i] = row->weight3;
      else if (progress[i] >= ProgressList[2])
        weights[i] = row->weight2;
      else if (progress[i] >= ProgressList[1])
        weights[i] = row->weight1;
      else
        weights[i] = row->weight0;
    }
    RealUtil::Log(Tag, "prizeId=" + std::to_string(p), "progress=" + std::to_string(progress[i]),
                  "weight=" + std::to_string(weights[i]));
  }
  // Leaves before the audit weights, which would give the last prize a weight although the flags
  // and bands allow none.
  if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) return weights;
  if (Util::CommonUtil::isAuditModeOpen()) {
    // Whatever the flags and the special prize.
    for (int i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      // The last prize gets 10 and the others 1 each until they reach 0.99: with 11 prizes all
      // below that, the last one is drawn 10 times in 20.
      weights[k] = i == n - 1 ? 10 : (progress[k] < ProgressList[3] ? 1 : 0);
    }
    RealUtil::Log(Tag, "AuditMode:**real 权重固定");
  }
  return weights;
}

int RealDataMgr::GetRandomPrizeId(bool isHighValue, bool isLowValue, bool isExceptDice) const {
  const std::vector<int> weights = CalcPrizeWeights(isHighValue, isLowValue, isExceptDice);
  if (std::all_of(weights.begin(), weights.end(), [](int w) { return w == 0; })) {
    RealUtil::Log(Tag, "All Weights == 0，result prizeId = Random");
    return RealMgr::PrizeId_Random;
  }
  const int index = RealUtil::GetRandomWeightIndex(weights, "RealRewardWeight");
  const int result = index < 0 ? RealMgr::PrizeId_Random : index + 1;
  RealUtil::Log(Tag, "Random Result PrizeId = " + std::to_string(result));
  return result;
}

// Works on hundredths instead of CalcCurRewardProgress, whose added 0.0001 would lift 99.99 of 100
// to a full 1.
bool RealDataMgr::IsPrizeComplete(int prizeId) const {
  const int need = GetTargetPrizeCount(prizeId);
  if (need <= 0) return false;
  return RealUtil::ChipHundredths(GetCurPrizeCount(prizeId)) >= static_cast<int64_t>(need) * 100;
}

// Rounding at each store keeps float errors from adding up over many small wins.
void RealDataMgr::SetPrizeCount(int prizeId, float chips) {
  const int64_t h = std::max<int64_t>(RealUtil::ChipHundredths(chips), 0);
  _saveData->rewardDatas[prizeId] = static_cast<float>(static_cast<double>(h) / 100.0);
}

}  // namespace Real
