package com.sdk.test;

// A main class without the instance field.
public final class NoInstanceCenter {
  public static int count = 0;
}
