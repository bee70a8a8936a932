#pragma once
// The chip economy: what one win pays, which prize a win goes to, the
// progress that steers both, and the special prize.
#include <vector>

#include "prize/real_module_mgr.h"

namespace AppSettings {
struct RewardSetting;
}

namespace Real {

class RealDataMgr : public RealModuleMgr {
 public:
  static constexpr float TARGET_PROGRESS = 0.4f;
  static const std::vector<float> ProgressList;     // 0, 0.89, 0.93, 0.99
  static const std::vector<float> RewardCountList;  // 1, 0.5, 0.2, 0.1, 0.01

  // Null (logged) for an id not in the table.
  const AppSettings::RewardSetting* GetRewardConfigById(int prizeId) const;
  float GetCurPrizeCount(int prizeId) const;
  int GetTargetPrizeCount(int prizeId) const;
  float CalcCurRewardProgress(int prizeId) const;
  float CalcRewardProgressWithNotObtained(int prizeId) const;
  float CalcRewardChipCount(int prizeId, bool isNotObtained) const;
  // Credits one win and pushes OnProgressChanged; the chips paid.
  float RewardPrizeChip(int prizeId);
  void SetSpecialPrizeId(int prizeId);
  // A prize id, or -1 (PrizeId_Random) when no prize has weight.
  int GetRandomPrizeId(bool isHighValue, bool isLowValue, bool isExceptDice) const;
  // The draw weights of prizes 1..N that GetRandomPrizeId draws from (all 0:
  // no prize can be drawn).
  std::vector<int> CalcPrizeWeights(bool isHighValue, bool isLowValue, bool isExceptDice) const;

  // Whether the chips held reach the prize's needChip (whole hundredths:
  // 30 wins of 0.1 complete a prize of 3, 19.99 of 20 does not).
  bool IsPrizeComplete(int prizeId) const;
  // Sets the chips held (kept as a float, to whole hundredths, never
  // below 0).
  void SetPrizeCount(int prizeId, float chips);
};

}  // namespace Real
