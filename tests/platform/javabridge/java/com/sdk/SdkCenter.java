package com.sdk;

import com.sdk.interf.ISdkAbCallback;
import com.sdk.interf.ISdkAdCallback;
import com.sdk.interf.ISdkCallback;
import com.sdk.interf.ISdkFissionCallback;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

// A device SDK as the tests need it: it records every call with its
// argument types, answers from settings the test makes, and calls the
// callbacks from threads of its own, as a phone's SDK does.
public final class SdkCenter {
  public static SdkCenter sInstance = new SdkCenter();

  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> settings = new ConcurrentHashMap<>();
  private static final List<Thread> threads = new ArrayList<>();
  private static final Set<ISdkAbCallback> abListeners = new HashSet<>();
  private static final List<String> abGroups = new ArrayList<>();
  private static ISdkFissionCallback shareListener;
  private static ISdkCallback appCallback;
  private static ISdkAdCallback lastAdCallback;
  private static int adTimes;

  // A run of the game binary cannot call set(): it hands its settings in
  // SDK_DOUBLE_SETTINGS as "key=value,key=value".
  static {
    String env = System.getenv("SDK_DOUBLE_SETTINGS");
    if (env != null) {
      for (String pair : env.split(",")) {
        int eq = pair.indexOf('=');
        if (eq > 0) settings.put(pair.substring(0, eq).trim(), pair.substring(eq + 1).trim());
      }
    }
  }

  // ---- control, for the tests ----

  public static synchronized void reset() {
    joinThreads();
    calls.clear();
    settings.clear();
    abListeners.clear();
    abGroups.clear();
    shareListener = null;
    appCallback = null;
    lastAdCallback = null;
    adTimes = 0;
    sInstance = new SdkCenter();
  }

  public static void set(String key, String value) {
    settings.put(key, value);
  }

  public static void clearInstance() {
    sInstance = null;
  }

  public static String takeCalls() {
    synchronized (calls) {
      String text = String.join("\n", calls);
      calls.clear();
      return text;
    }
  }

  // Waits for every callback thread started so far.
  public static boolean joinThreads() {
    List<Thread> copy;
    synchronized (threads) {
      copy = new ArrayList<>(threads);
      threads.clear();
    }
    for (Thread t : copy) {
      try {
        t.join(10000);
      } catch (InterruptedException e) {
        return false;
      }
      if (t.isAlive()) return false;
    }
    return true;
  }

  // What the last advertisement callback says of itself.
  public static String identityOfLastAdCallback() {
    ISdkAdCallback cb = lastAdCallback;
    if (cb == null) return "";
    return cb.toString() + "|" + (cb.hashCode() == cb.hashCode()) + "|" + cb.equals(cb) + "|"
        + cb.equals(new Object()) + "|" + cb.equals(null);
  }

  // Whether a live thread of that name is known to Java.
  public static boolean threadAlive(String name) {
    for (Thread t : Thread.getAllStackTraces().keySet()) {
      if (t.getName().equals(name) && t.isAlive()) return true;
    }
    return false;
  }

  public static int abListenerCount() {
    return abListeners.size();
  }

  // Drops every callback the SDK holds and asks for a collection.
  public static void forgetCallbacks() {
    joinThreads();
    abListeners.clear();
    shareListener = null;
    appCallback = null;
    lastAdCallback = null;
    System.gc();
  }

  // Many reports from several threads at once: thread t sends
  // ShowShareReward(t, i) for i = 0..each-1, and every 10th time an A/B
  // delivery for each group listened to.
  public static void storm(int threadCount, int each) {
    for (int t = 0; t < threadCount; ++t) {
      final int thread = t;
      start(() -> {
        for (int i = 0; i < each; ++i) {
          ISdkFissionCallback share = shareListener;
          if (share != null) share.ShowShareReward(thread, i);
          if (i % 10 == 0) deliverAb(i % 20 == 0);
        }
      });
    }
  }

  // Any string the test wants back, huge or broken, from GetAbContent.
  public static void setAbContentChars(String group, char[] chars) {
    settings.put("ab." + group, new String(chars));
  }

  public static String lastCall() {
    synchronized (calls) {
      return calls.isEmpty() ? "" : calls.get(calls.size() - 1);
    }
  }

  // ---- helpers ----

  private static void record(String call) {
    synchronized (calls) {
      calls.add(call);
    }
    String failing = settings.get("throw");
    String name = call.indexOf('(') < 0 ? call : call.substring(0, call.indexOf('('));
    // "*" makes every method of the SDK throw.
    if (failing != null && (failing.equals(name) || failing.equals("*"))) {
      throw new IllegalStateException("double: " + name + " failed");
    }
  }

  private static void start(Runnable work) {
    Thread t = new Thread(work, "sdk-double");
    synchronized (threads) {
      threads.add(t);
    }
    t.start();
  }

  private static void sleep(String key) {
    String ms = settings.get(key);
    if (ms == null) return;
    try {
      Thread.sleep(Long.parseLong(ms));
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  private static boolean flag(String key, boolean otherwise) {
    String v = settings.get(key);
    return v == null ? otherwise : Boolean.parseBoolean(v);
  }

  private static void deliverAb(boolean isCache) {
    List<ISdkAbCallback> listeners;
    List<String> groups;
    synchronized (SdkCenter.class) {
      listeners = new ArrayList<>(abListeners);
      groups = new ArrayList<>(abGroups);
    }
    for (ISdkAbCallback cb : listeners) {
      for (String g : groups) cb.OnAbSuccess(g, isCache);
    }
  }

  private static String show(String name, int position, String tags, ISdkAdCallback cb,
      boolean rewarded) {
    lastAdCallback = cb;
    String line = name + "(int " + position + ", String " + tags + ", ISdkAdCallback "
        + (cb == null ? "null" : "set") + ")";
    record(line);
    if (cb == null) return line;
    String mode = settings.getOrDefault("ad.mode", "grant");
    start(() -> {
      sleep("ad.delayMs");
      switch (mode) {
        case "grant":
          if (rewarded) cb.OnRewarded(position);
          cb.OnAdClosed(position);
          break;
        case "twice":
          cb.OnRewarded(position);
          cb.OnRewarded(position);
          cb.OnAdClosed(position);
          break;
        case "cancel":
          cb.OnAdClosed(position);
          break;
        case "fail":
          cb.OnAdFail(position);
          break;
        default:
          break;
      }
    });
    if (rewarded) ++adTimes;
    return line;
  }

  // ---- the SDK ----

  public void OnGameInit() {
    record("OnGameInit()");
  }

  public boolean NeedLog() {
    record("NeedLog()");
    return flag("log", true);
  }

  public void LoadAd(int position) {
    record("LoadAd(int " + position + ")");
  }

  public boolean ShowOpenAd(int position, String tags, ISdkAdCallback cb) {
    show("ShowOpenAd", position, tags, cb, false);
    return flag("shown", true);
  }

  public boolean ShowAd(int position, String tags, ISdkAdCallback cb) {
    show("ShowAd", position, tags, cb, false);
    return flag("shown", true);
  }

  public boolean Load2ShowAd(int position, String tags, ISdkAdCallback cb) {
    show("Load2ShowAd", position, tags, cb, false);
    return flag("shown", true);
  }

  public void LoadRewardAd(int position) {
    record("LoadRewardAd(int " + position + ")");
  }

  public void Load2ShowRewardAd(int position, String tags, ISdkAdCallback cb) {
    show("Load2ShowRewardAd", position, tags, cb, true);
  }

  public boolean ShowRewardAd(int position, String tags, ISdkAdCallback cb) {
    show("ShowRewardAd", position, tags, cb, true);
    return flag("shown", true);
  }

  public boolean HadCache(int position) {
    record("HadCache(int " + position + ")");
    return position == 1001;
  }

  public void AdPageShow(int position, String tags) {
    record("AdPageShow(int " + position + ", String " + tags + ")");
  }

  public void AdPageClick(int position, String tags) {
    record("AdPageClick(int " + position + ", String " + tags + ")");
  }

  public void AddAbListener(String abName, ISdkAbCallback cb) {
    record("AddAbListener(String " + abName + ", ISdkAbCallback " + (cb == null ? "null" : "set")
        + ")");
    synchronized (SdkCenter.class) {
      abListeners.add(cb);
      abListeners.add(cb);  // a set: the callback's equals and hashCode decide
      abGroups.add(abName);
    }
    String mode = settings.getOrDefault("ab.mode", "cacheThenFresh");
    start(() -> {
      sleep("ab.delayMs");
      switch (mode) {
        case "cacheThenFresh":
          cb.OnAbSuccess(abName, true);
          cb.OnAbSuccess(abName, false);
          break;
        case "other":
          cb.OnAbSuccess(abName + "_other", false);
          break;
        case "ownThenOther":
          // Another group's report lands before the next frame.
          cb.OnAbSuccess(abName, false);
          cb.OnAbSuccess(abName + "_other", true);
          break;
        default:
          break;
      }
    });
  }

  public void PostAbRequest(String serverIdName) {
    record("PostAbRequest(String " + serverIdName + ")");
  }

  public String GetAbContent(String serverIdName) {
    record("GetAbContent(String " + serverIdName + ")");
    String content = settings.get("ab." + serverIdName);
    if (content == null && flag("ab.nullWhenMissing", false)) return null;
    return content == null ? "" : content;
  }

  public long GetCurrentNtpTime() {
    record("GetCurrentNtpTime()");
    return Long.parseLong(settings.getOrDefault("ntp", "1700000000123"));
  }

  public boolean HadInitNtpTime() {
    record("HadInitNtpTime()");
    return true;
  }

  public boolean IsAbTest() {
    record("IsAbTest()");
    return flag("abTest", false);
  }

  public void Statics512(String eventName, String tags) {
    record("Statics512(String " + eventName + ", String " + tags + ")");
  }

  public void Statics513(String eventName, String tags) {
    record("Statics513(String " + eventName + ", String " + tags + ")");
  }

  public void Jump2PrivacyCenter() {
    record("Jump2PrivacyCenter()");
  }

  public void Jump2TermsUseCenter() {
    record("Jump2TermsUseCenter()");
  }

  public void Jump2Email() {
    record("Jump2Email()");
  }

  public void Jump2EmailForReal() {
    record("Jump2EmailForReal()");
  }

  public String GetEmail() {
    record("GetEmail()");
    return "support@example.com";
  }

  public void Jump2GpMark() {
    record("Jump2GpMark()");
  }

  public void Jump2FbPage() {
    record("Jump2FbPage()");
  }

  public boolean IsLoadingReady() {
    record("IsLoadingReady()");
    return flag("loadingReady", true);
  }

  public int GetNotchScreen() {
    record("GetNotchScreen()");
    return 42;
  }

  public int GetAdTimes() {
    record("GetAdTimes()");
    return adTimes;
  }

  public void SetAppCallbak(ISdkCallback cb) {
    record("SetAppCallbak(ISdkCallback " + (cb == null ? "null" : "set") + ")");
    appCallback = cb;
    start(() -> {
      if (cb != null) cb.OnAppStart();
    });
  }

  public boolean IsUpdateUser() {
    record("IsUpdateUser()");
    return flag("updateUser", true);
  }

  public boolean IsNetworkOk() {
    record("IsNetworkOk()");
    return flag("network", true);
  }

  public void StartShareScene() {
    record("StartShareScene()");
  }

  public void CheckShare() {
    record("CheckShare()");
  }

  public void EnterShare(int from) {
    record("EnterShare(int " + from + ")");
    ISdkFissionCallback cb = shareListener;
    if (cb != null) start(() -> cb.ShowShareReward(1, 7.36));
  }

  public void SetShareAppSwitch(boolean open) {
    record("SetShareAppSwitch(boolean " + open + ")");
  }

  public void SetShareListener(ISdkFissionCallback cb) {
    record("SetShareListener(ISdkFissionCallback " + (cb == null ? "null" : "set") + ")");
    shareListener = cb;
    if (cb != null) start(() -> cb.OnShareSwitchStateChange(true, false, 1, 60.0));
  }
}
