package com.sdk.test;

// The class the game is told to read: it declares no field of its own.
public final class SubInstanceCenter extends BaseInstanceCenter {
  @Override
  public boolean NeedLog() {
    return true;
  }
}
