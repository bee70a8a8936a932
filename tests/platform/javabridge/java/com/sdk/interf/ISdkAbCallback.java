package com.sdk.interf;

public interface ISdkAbCallback {
  void OnAbSuccess(String abName, boolean isCache);
}
