/*
 * Decides at a panel's showing whether a full-screen ad is due, and keeps the interval filter so
 * that the later request reports to the same counter. NeedShowAd has to run first: without its
 * filter, ShowAdIfNeed does nothing.
 */
#include "rewards/slot/slot_ad_pacing.h"

#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

Sdk::SdkStaticsBean MakeBean(const char* ebk1) { return Sdk::SdkStaticsBean::Builder().SetEbk1(ebk1).Build(); }

bool SlotAdPacing::NeedShowAd(bool isTask) {
  _isTask = isTask;
  const int interval =
      Sdk::SdkMgr::Instance().GetAB<int>("fun_bingo", isTask ? "task_intervals" : "slot_intervals", 1);
  _intervalFilter = Sdk::SdkCountIntervalFilter::Create(isTask ? "task_intervals_key" : "slot_intervals_key", interval);
  _needShowAd = _intervalFilter->NeedShow();
  return _needShowAd;
}

void SlotAdPacing::ShowAdIfNeed() {
  if (!_needShowAd || !_intervalFilter) return;
  _needShowAd = false;  // one request per showing
  const Sdk::SdkStaticsBean bean = MakeBean(_isTask ? "fl_task" : "fl_slot_claim");
  // OnShow is called only if the request returns true.
  if (Sdk::SdkMgr::Instance().Load2ShowAd(Sdk::SdkConst::AD_FULL_POSITION, &bean)) _intervalFilter->OnShow();
}

}  // namespace UI::Slot
