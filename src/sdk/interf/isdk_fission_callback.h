#pragma once
// The game's side of the SDK's sharing callback: the SDK reports granted
// share rewards and the state of its share switches.

namespace Sdk::interf {

class ISdkFissionCallback {
 public:
  virtual ~ISdkFissionCallback() = default;
  virtual void ShowShareReward(int rewardType, double rewardVal) = 0;
  virtual void OnShareSwitchStateChange(bool fissionSwitchOpen, bool crossSwitchOpen,
                                        int rewardType, double targetRewardVal) = 0;
};

}  // namespace Sdk::interf
