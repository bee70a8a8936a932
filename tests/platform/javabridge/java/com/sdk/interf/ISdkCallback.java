package com.sdk.interf;

public interface ISdkCallback {
  void OnAppStart();
}
