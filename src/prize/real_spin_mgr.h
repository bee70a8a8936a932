#pragma once
// The six-slot prize spin's slots, kept in the record: dealing a set by the
// number of sets played, the weighted pick of the slot a video spin stops
// on, the claim, the manual refresh with its hour of cool-down, and a new
// set on a new day.
#include <string>
#include <vector>

#include "prize/real_module_mgr.h"

namespace Real {

namespace data {
class PrizeInfoBean;
}

class RealSpinMgr : public RealModuleMgr {
 public:
  static constexpr int SPIN_REFRESH_CD = 3600;
  static constexpr const char* spin_type_dice = "dice";
  static constexpr const char* spin_type_random = "random";
  static constexpr const char* spin_type_high_value = "high_value";
  static constexpr const char* spin_type_low_value = "low_value";
  static constexpr int SpinCount = 6;
  // The highlight walks the two rows of three round.
  static const std::vector<int> RingOrder;  // 0, 1, 2, 5, 4, 3

  struct SpinInfoBean {
    int prizeId = -1;  // a fixed prize only
    bool isRandomChip = false;
    std::string typePageName;     // "random" or "fixed"
    std::string isClaimPageName;  // "yes" or "no"
    std::string colorPageName;    // "yellow" claimed, "white" not
    const data::PrizeInfoBean* prizeInfo = nullptr;  // a fixed prize only
  };

  void OnSecondTick() override;
  void OnNewDay() override;
  void CheckSpinRefreshBtnCd();
  void CheckRefreshSpinData();
  void RefreshSpinData();
  std::vector<int> GetNotClaimedSpinIndexList() const;
  void OnClickRefreshBtn();
  bool AllowClickRefreshBtn() const;
  std::string GetRefreshCdStr() const;
  SpinInfoBean GetSpinShowInfo(int spinIndex);
  static int GetSpinWeight(const std::string& type);
  int RandomSpinRewardIndex();
  // The chips paid.
  float RewardSpin(int spinIndex);
};

}  // namespace Real
