package javabridge;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

// The Java half of an interface implemented in native code: every call on
// the proxy goes to the native handler registered under the id. When Java
// drops the proxy, the cleaner releases the native half.
public final class NativeInvocationHandler implements InvocationHandler {
  private static final Cleaner CLEANER = Cleaner.create();

  private final long id;

  private NativeInvocationHandler(long id) {
    this.id = id;
  }

  public static Object create(Class<?> iface, long id) {
    Object proxy = Proxy.newProxyInstance(
        iface.getClassLoader(), new Class<?>[] {iface}, new NativeInvocationHandler(id));
    // The action holds only the id: holding the proxy would keep it alive.
    CLEANER.register(proxy, () -> release0(id));
    return proxy;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    return invoke0(id, proxy, method.getName(), args);
  }

  private static native Object invoke0(long id, Object proxy, String method, Object[] args);

  private static native void release0(long id);
}
