package com.sdk.test;

// An older SDK: only a few of the methods exist, and one has another
// parameter type.
public final class PartialCenter {
  public static PartialCenter sInstance = new PartialCenter();

  public void OnGameInit() {}

  public boolean NeedLog() {
    return true;
  }

  public void LoadAd(long position) {}
}
