package com.sdk.interf;

public interface ISdkFissionCallback {
  void ShowShareReward(int rewardType, double rewardVal);

  void OnShareSwitchStateChange(
      boolean fissionSwitchOpen, boolean crossSwitchOpen, int rewardType, double targetRewardVal);
}
