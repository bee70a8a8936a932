package com.sdk.test;

// An SDK whose instance field sits in its superclass, declared private
// and as that superclass.
public class BaseInstanceCenter {
  private static BaseInstanceCenter sInstance = new SubInstanceCenter();

  public boolean NeedLog() {
    return false;
  }
}
