package com.sdk.test;

// What System.loadLibrary does on a phone: Java code of the app's own
// class loader calls into the native library, which takes the VM there.
public final class Handover {
  private static native int handOver();

  public static int load() {
    return handOver();
  }
}
