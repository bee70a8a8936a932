package com.sdk.test;

// sInstance holds a number, not an object.
public final class PrimitiveInstanceCenter {
  public static int sInstance = 7;
}
