/*
 * Keeps one prize per bubble in the saved record and pays it out. Showing and paying both read the
 * slot through GetBubbleData, which deals a prize if the record has none, so the player is paid
 * the fixed prize that was shown. RewardBubble credits the chips through DataMgr and then deals
 * the bubble again.
 */
#include "prize/real_bubble_mgr.h"

#include "prize/real_data_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"

namespace Real {

data::PrizeData RealBubbleMgr::ResetBubblePrize(int bubbleIndex) {
  int prizeId = RealMgr::PrizeId_Random;
  // Whole hundredths: 3.00 held still offers the prize, 3.01 does not.
  if (bubbleIndex <= 4 && RealUtil::ChipHundredths(_presenter->DataMgr->GetCurPrizeCount(bubbleIndex)) <= 300)
    prizeId = bubbleIndex;
  data::PrizeData slot(prizeId);
  _saveData->bubbleDatas[bubbleIndex] = slot;
  RealUtil::Log(Tag, "Reset Bubble Data index = " + std::to_string(bubbleIndex), "prizeId=" + std::to_string(prizeId),
                std::string("isRandomChip=") + (RealMgr::IsRandomPrize(prizeId) ? "True" : "False"));
  return slot;
}

data::PrizeData RealBubbleMgr::GetBubbleData(int bubbleIndex) {
  auto it = _saveData->bubbleDatas.find(bubbleIndex);
  if (it != _saveData->bubbleDatas.end()) return it->second;
  return ResetBubblePrize(bubbleIndex);
}

RealBubbleMgr::BubbleInfoBean RealBubbleMgr::GetBubbleShowInfo(int bubbleIndex) {
  const data::PrizeData slot = GetBubbleData(bubbleIndex);
  BubbleInfoBean info;
  info.isRandomChip = RealMgr::IsRandomPrize(slot.prizeId);
  info.typePageName = info.isRandomChip ? "random" : "fixed";
  if (!info.isRandomChip) {
    info.prizeId = slot.prizeId;
    info.prizeInfo = _presenter->GetPrizeInfoById(slot.prizeId);
  }
  return info;
}

data::PrizeRewardBean RealBubbleMgr::RewardBubble(int bubbleIndex) {
  int prizeId = GetBubbleData(bubbleIndex).prizeId;
  if (RealMgr::IsRandomPrize(prizeId)) prizeId = _presenter->DataMgr->GetRandomPrizeId(false, false, false);
  float chips = 0;
  if (!RealMgr::IsRandomPrize(prizeId)) chips = _presenter->DataMgr->RewardPrizeChip(prizeId);
  // The refill has to follow the credit, because it looks at the chips now held: bubble 2 with
  // 2.95 chips that wins 0.1 stands at 305 hundredths, above 300, and turns random.
  ResetBubblePrize(bubbleIndex);
  return data::PrizeRewardBean(prizeId, chips);
}

}  // namespace Real
