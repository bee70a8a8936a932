package com.sdk.test;

// An SDK whose instance field is declared as a plain Object.
public final class ObjectInstanceCenter {
  public static Object sInstance = new ObjectInstanceCenter();

  public boolean NeedLog() {
    return true;
  }
}
