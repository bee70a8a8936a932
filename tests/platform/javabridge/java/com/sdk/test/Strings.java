package com.sdk.test;

import com.sdk.SdkCenter;

// Strings no UTF-8 call of JNI could carry.
public final class Strings {
  // Two unpaired surrogates and a valid pair.
  public static String broken() {
    return "a\uD800b\uDC00c\uD83D\uDE00";
  }

  // count times "a", "é", an emoji and a lone surrogate, as A/B content.
  public static void setHuge(String group, int count) {
    StringBuilder b = new StringBuilder(count * 5);
    for (int i = 0; i < count; ++i) b.append("a\u00e9\uD83D\uDE00\uDBFF");
    SdkCenter.setAbContentChars(group, b.toString().toCharArray());
  }
}
