#include "rewards/slot/slot_ad_pacing.h"

#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

Sdk::SdkStaticsBean MakeBean(const char* ebk1) { return Sdk::SdkStaticsBean::Builder().SetEbk1(ebk1).Build(); }

bool SlotAdPacing::NeedShowAd(bool isTask) {
  isTask_ = isTask;
  const int interval =
      Sdk::SdkMgr::Instance().GetAB<int>("fun_bingo", isTask ? "task_intervals" : "slot_intervals", 1);
  intervalFilter_ = Sdk::SdkCountIntervalFilter::Create(isTask ? "task_intervals_key" : "slot_intervals_key", interval);
  needShowAd_ = intervalFilter_->NeedShow();
  return needShowAd_;
}

void SlotAdPacing::ShowAdIfNeed() {
  if (!needShowAd_ || !intervalFilter_) return;
  needShowAd_ = false;  // one request per showing
  const Sdk::SdkStaticsBean bean = MakeBean(isTask_ ? "fl_task" : "fl_slot_claim");
  if (Sdk::SdkMgr::Instance().Load2ShowAd(Sdk::SdkConst::AD_FULL_POSITION, &bean)) intervalFilter_->OnShow();
}

}  // namespace UI::Slot
