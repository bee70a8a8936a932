#pragma once
// The full-screen advertisement after a slot claim, spaced by the A/B
// group "fun_bingo": "slot_intervals" (or "task_intervals" for a task
// reward) eligible showings between two ads, 1 when absent. Each claim
// panel asks once when it shows and, if due, requests the ad as the player
// leaves it; the claim itself never waits for the ad.
#include <optional>

#include "sdk/sdk_count_interval_filter.h"
#include "sdk/sdk_statics_bean.h"

namespace UI::Slot {

class SlotAdPacing {
 public:
  // Counts this showing; true when the ad is due (remembered for Show).
  bool NeedShowAd(bool isTask = false);
  // Requests the ad when it was due (ebk1 "fl_task" or "fl_slot_claim"); an
  // ad really shown starts the count again.
  void ShowAdIfNeed();
  bool needShowAd() const { return _needShowAd; }

 private:
  bool _needShowAd = false;
  bool _isTask = false;
  std::optional<Sdk::SdkCountIntervalFilter> _intervalFilter;
};

// A bean with only ebk1 set.
Sdk::SdkStaticsBean MakeBean(const char* ebk1);

}  // namespace UI::Slot
