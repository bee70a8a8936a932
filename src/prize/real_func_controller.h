#pragma once
// The feature switch and the start condition, copied from the A/B group
// "real_reward" until they are set for good, and the start test.
#include "prize/real_module_mgr.h"

namespace Real {

class RealFuncController : public RealModuleMgr {
 public:
  bool IsFunOpen() const;
  bool IsActivityStarted() const;
  // The stored condition, 3 while none is stored.
  int GetStartCondition() const;
  // Whole dollars: 3 -> 50, 2 -> 30, anything else 0.
  static int GetConditionValue(int condition);
  float GetGameUsd() const;
  bool CanStartActivity() const;
  // 20 more bingo cards.
  void RedeemGameReward();

  void OnSecondTick() override;
  void CheckRefreshFuncSwitch();
  void CheckRefreshCondition();
};

}  // namespace Real
