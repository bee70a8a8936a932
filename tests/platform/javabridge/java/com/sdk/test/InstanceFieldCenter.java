package com.sdk.test;

// sInstance is a field of each object, not of the class.
public final class InstanceFieldCenter {
  public Object sInstance = this;
}
