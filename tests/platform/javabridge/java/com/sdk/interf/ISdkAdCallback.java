package com.sdk.interf;

public interface ISdkAdCallback {
  void OnRewarded(int position);

  void OnAdClosed(int position);

  void OnAdFail(int position);

  void OnAdClick(int position);
}
