/*
 * Deals sets of six spin slots, draws a slot by weight, credits it and times the refresh button,
 * with all state in the saved record. RandomSpinRewardIndex picks the slot and RewardSpin then
 * pays and claims it; the draw must come first, because it turns a random slot into a real prize.
 * CheckRefreshSpinData deals the next set after a new day or when no unclaimed slot is left.
 */
#include "prize/real_spin_mgr.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "data/records/saturating.h"
#include "platform/engine/random.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_data_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_statis_helper.h"
#include "prize/real_util.h"

namespace Real {

// Goes round two rows of three slots: 0, 1, 2 forward, then 5, 4, 3 back.
const std::vector<int> RealSpinMgr::RingOrder = {0, 1, 2, 5, 4, 3};

void RealSpinMgr::OnSecondTick() { CheckSpinRefreshBtnCd(); }

// Only leaves a mark; the slots stay as they are until CheckRefreshSpinData runs.
void RealSpinMgr::OnNewDay() {
  RealUtil::Log(Tag, "OnNewDay, isSpinNewDay = true");
  _saveData->isSpinNewDay = true;
}

void RealSpinMgr::CheckSpinRefreshBtnCd() {
  if (!_saveData->isInActivity) return;
  const int64_t now = RealUtil::GetCurrentNtpTimeSecond();
  if (now == 0) return;
  // Once true, the flag stays until the button is used, even if the clock goes back.
  if (now >= _saveData->spinRefreshTime && !_saveData->allowClickRefresh) {
    _saveData->allowClickRefresh = true;
    RealUtil::Log(Tag, "Spin Refresh Btn CD");
  }
}

void RealSpinMgr::CheckRefreshSpinData() {
  if (_saveData->isSpinNewDay) {
    RealUtil::Log(Tag, "Refresh Spin Data, Cause: On New Day");
    RefreshSpinData();
    _saveData->spinRefreshTime = 0;
    _saveData->allowClickRefresh = true;
    _saveData->isSpinNewDay = false;
  }
  // Tested after the new day's deal, which leaves unclaimed slots, so one call does not deal
  // twice. An empty list, as after the start of a round, also counts as used up.
  if (GetNotClaimedSpinIndexList().empty()) {
    RealUtil::Log(Tag, "Refresh Spin Data, Cause: Spin All Prize");
    RefreshSpinData();
  }
}

// Both mixes make six slots. Up to a count of 10: one ball, two random, one high and two low. From
// 11: two balls, three random and one that is high or low.
void RealSpinMgr::RefreshSpinData() {
  const int r = _saveData->spinRoundCount;
  const bool late = r > 10;
  RealDataMgr* dataMgr = _presenter->DataMgr;
  std::vector<data::PrizeData>& list = _saveData->spinList;
  list.clear();
  for (int i = 0; i < (late ? 2 : 1); ++i) list.emplace_back(RealMgr::PrizeId_Ball, spin_type_dice);
  for (int i = 0; i < (late ? 3 : 2); ++i) list.emplace_back(RealMgr::PrizeId_Random, spin_type_random);
  // Each draw sees the slots already dealt in this set (their progress).
  auto addValued = [&](bool high) {
    const int id = high ? dataMgr->GetRandomPrizeId(true, false, false) : dataMgr->GetRandomPrizeId(false, true, false);
    // The draw may itself return PrizeId_Random; the slot is then typed random, so its weight
    // matches its content.
    const char* type = RealMgr::IsRandomPrize(id) ? spin_type_random : (high ? spin_type_high_value : spin_type_low_value);
    list.emplace_back(id, type);
  };
  if (!late) {
    addValued(true);
    addValued(false);
    addValued(false);
  } else {
    // This id only chooses the kind of slot: 2 asks for a high one, 5 for a low one. addValued
    // then draws the prize afresh.
    const int a = dataMgr->GetRandomPrizeId(false, false, true);
    RealUtil::Log(Tag, "重置抽奖区数据 随机非骰子【指定碎片】 result = " + std::to_string(a));
    addValued(a <= 3);
  }
  // Uniform shuffle (Fisher-Yates on the engine's generator).
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
  // Lets the first reward from this set raise spinRoundCount again.
  _saveData->hasObtainedSpinReward = false;
  std::string text;
  for (size_t i = 0; i < list.size(); ++i)
    text += fmt::format("[{}] {} {}; ", i, list[i].prizeId, list[i].type.value_or(""));
  RealUtil::Log(Tag, "Reset Spin Data：" + text);
  _presenter->PushEvent(RealEventType::RefreshSpin, {});
}

std::vector<int> RealSpinMgr::GetNotClaimedSpinIndexList() const {
  std::vector<int> out;
  for (size_t i = 0; i < _saveData->spinList.size(); ++i)
    if (!_saveData->spinList[i].isClaimed) out.push_back(static_cast<int>(i));
  return out;
}

// Replaces claimed and unclaimed slots alike. The wait runs from the click: at second 1000 the
// button is due back at 1000 + SPIN_REFRESH_CD, when CheckSpinRefreshBtnCd sets the flag.
void RealSpinMgr::OnClickRefreshBtn() {
  if (!_saveData->allowClickRefresh) return;
  RealStatisHelper::OnClickRefreshBtn();
  RefreshSpinData();
  _saveData->allowClickRefresh = false;
  _saveData->spinRefreshTime = RealUtil::GetCurrentNtpTimeSecond() + SPIN_REFRESH_CD;
}

bool RealSpinMgr::AllowClickRefreshBtn() const { return _saveData->allowClickRefresh; }

std::string RealSpinMgr::GetRefreshCdStr() const {
  const int64_t now = RealUtil::GetCurrentNtpTimeSecond();
  if (now == 0) return "time error";
  // A refresh time far ahead (a clock set back) shows the most an int holds.
  const int64_t left = std::clamp<int64_t>(_saveData->spinRefreshTime - now, 0, INT32_MAX);
  return RealUtil::FormatSeconds(static_cast<int>(left), "{m}m{s}s");
}

// An index out of range gives the default bean, and a random slot leaves prizeId and prizeInfo at
// their defaults. Once drawn, a random slot holds a real id and shows as fixed. prizeInfo points
// into the presenter's table and is not owned here.
RealSpinMgr::SpinInfoBean RealSpinMgr::GetSpinShowInfo(int spinIndex) {
  SpinInfoBean info;
  if (spinIndex < 0 || spinIndex >= static_cast<int>(_saveData->spinList.size())) return info;
  const data::PrizeData& slot = _saveData->spinList[static_cast<size_t>(spinIndex)];
  info.isRandomChip = RealMgr::IsRandomPrize(slot.prizeId);
  info.typePageName = info.isRandomChip ? "random" : "fixed";
  info.isClaimPageName = slot.isClaimed ? "yes" : "no";
  info.colorPageName = slot.isClaimed ? "yellow" : "white";
  if (!info.isRandomChip) {
    info.prizeId = slot.prizeId;
    info.prizeInfo = _presenter->GetPrizeInfoById(slot.prizeId);
  }
  return info;
}

// Weights are relative to the unclaimed slots. A full early set with no fallback to random totals
// 80 + 2 * 100 + 10 + 2 * 50 = 390, so the ball comes up in 80 of 390 draws, about 21 percent.
int RealSpinMgr::GetSpinWeight(const std::string& type) {
  if (type == spin_type_random) return 100;
  if (type == spin_type_dice) return 80;
  if (type == spin_type_low_value) return 50;
  if (type == spin_type_high_value) return 10;
  return 0;
}

int RealSpinMgr::RandomSpinRewardIndex() {
  // One new set at most: a set always has unclaimed slots.
  if (GetNotClaimedSpinIndexList().empty()) {
    RealUtil::Log(Tag, "Spin Failed，has spined all prizes");
    CheckRefreshSpinData();
  }
  std::vector<int> weights;
  // Claimed slots stay in the list with weight 0, so a position in weights is also the slot's
  // index.
  for (const data::PrizeData& slot : _saveData->spinList)
    weights.push_back(slot.isClaimed ? 0 : GetSpinWeight(slot.type.value_or("")));
  const int index = RealUtil::GetRandomWeightIndex(weights, "randomSpinResult");
  if (index >= 0) {
    data::PrizeData& slot = _saveData->spinList[static_cast<size_t>(index)];
    // The prize is written into the record, so RewardSpin pays the one drawn here. The type stays
    // random and keeps its weight of 100 until the slot is claimed.
    if (RealMgr::IsRandomPrize(slot.prizeId)) slot.prizeId = _presenter->DataMgr->GetRandomPrizeId(false, false, false);
  }
  RealUtil::Log(Tag, fmt::format("Spin Random Result --> weightList = {{{}}}", fmt::join(weights, ",")),
                "result=" + std::to_string(index));
  return index;
}

float RealSpinMgr::RewardSpin(int spinIndex) {
  if (spinIndex < 0 || spinIndex >= static_cast<int>(_saveData->spinList.size())) return 0;
  // A copy, because a listener called during the credit may replace the list and leave a reference
  // dangling.
  const data::PrizeData slot = _saveData->spinList[static_cast<size_t>(spinIndex)];
  RealUtil::Log(Tag, "发放抽奖奖励，index=" + std::to_string(spinIndex), "prizeId=" + std::to_string(slot.prizeId),
                "type=" + slot.type.value_or(""));
  const int prizeId = slot.prizeId;
  float chips = 0;
  // A slot still marked random has no prize to credit and yields 0 chips.
  if (!RealMgr::IsRandomPrize(prizeId)) chips = _presenter->DataMgr->RewardPrizeChip(prizeId);
  // The credit pushes OnProgressChanged: a listener may have dealt a new set.
  if (spinIndex < static_cast<int>(_saveData->spinList.size()))
    _saveData->spinList[static_cast<size_t>(spinIndex)].isClaimed = true;
  // Counts sets, not spins: six rewards from one set add 1. When the count goes from 10 to 11, the
  // next set dealt has the later mix.
  if (!_saveData->hasObtainedSpinReward) {
    _saveData->hasObtainedSpinReward = true;
    _saveData->spinRoundCount = Data::SaturatingAdd(_saveData->spinRoundCount, 1);
  }
  return chips;
}

}  // namespace Real
