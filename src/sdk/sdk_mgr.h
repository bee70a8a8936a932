#pragma once
// SdkMgr: the one facade over the SDK. Picks the implementation in
// OnGameInit (the Android bridge on a phone, or there a proxy that grants
// nothing when the bridge is missing; the default proxy elsewhere),
// writes the SDK layer's debug lines, keeps the A/B listener registry and
// reads typed A/B values.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ab_action.h"
#include "sdk/ab_reader.h"
#include "sdk/interf/isdk.h"
#include "sdk/sdk_statics_bean.h"
#include "sdk/sdk_types.h"

namespace Sdk {

class SdkMgr : public interf::ISdk {
 public:
  static constexpr const char* LOG_TAG = "SdkManager_Game";

  static SdkMgr& Instance();

  // How the Android bridge is made on a phone; registered by the bridge. A
  // factory that gives null counts as a bridge that did not start.
  // offDevice: use the bridge off the phone too (the desktop's test option
  // that runs the game on a Java SDK).
  using Factory = std::function<std::unique_ptr<interf::ISdk>()>;
  static void SetAndroidFactory(Factory factory, bool offDevice = false);

  // Chooses and starts the implementation and reads the log switch. Once
  // per run; a second call is refused with a warning.
  void OnGameInit() override;
  // Read from SDK threads too (their callbacks' debug lines).
  bool NeedLog() const { return _needLog.load(std::memory_order_relaxed); }

  void LoadAd(int position) override;
  bool ShowOpenAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool ShowOpenAd(int position, const SdkStaticsBean* staticsBean);
  bool ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool Load2ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool Load2ShowAd(int position, const SdkStaticsBean* staticsBean);
  void LoadRewardAd(int position) override;
  void Load2ShowRewardAd(int position, const SdkStaticsBean* staticsBean,
                         Action sdkCallback) override;
  bool ShowRewardAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool HadCache(int position) override;
  void AdPageShow(int position, const SdkStaticsBean* staticsBean) override;
  void AdPageClick(int position, const SdkStaticsBean* staticsBean) override;

  // The implementation is asked once per group; later listeners of the
  // group are appended unless an equal one is registered already. Before
  // OnGameInit nothing is registered (logged).
  void AddAbListener(const std::string& abName, AbAction action) override;
  // Runs the group's listeners in registration order (main thread). A
  // listener that throws ends this delivery (logged); the next delivery
  // runs them all again.
  void PostAbListener(const std::string& abName, bool isCache);

  void OnGameEnter() override;
  void Jump2PrivacyCenter() override;
  void Jump2TermsUseCenter() override;
  void Jump2Email() override;
  void Jump2EmailForReal() override;
  std::string GetEmail() override;
  void Jump2GpMark() override;
  void Jump2FbPage() override;
  bool IsLoadingReady() override;
  // Always 0: no caller adds a notch offset.
  int GetNotchScreen() override;
  int GetAdTimes() override;
  void SetAppCallbak(Action action) override;
  bool GetLogSwitch() override;

  // The sharing calls do nothing before OnGameInit.
  void StartShareScene() override;
  void CheckShare() override;
  void EnterShare(int from) override;
  void SetShareAppSwitch(bool open) override;
  void SetShareListener(Action action) override;

  void PostAbRequest(const std::string& serverIdName) override;
  std::string GetAbContent(const std::string& serverIdName) override;
  // The group's content through the safe reader (with GetAbContent's line).
  AbReader ReadAb(const std::string& group);
  // One typed member of a group: defaultValue for no content, a missing,
  // null or empty member, a value that does not convert, or content that
  // is not a JSON object (logged once).
  template <typename T>
  T GetAB(const std::string& key, const std::string& childKey, T defaultValue) {
    return ReadAb(key).Get<T>(childKey, defaultValue);
  }

  int64_t GetCurrentNtpTime() override;
  bool HadInitNtpTime() override;
  bool IsAbTest() override;

  void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                  const StringPairs* expands) override;
  void Statics512(const std::string& eventName);
  void Statics512(const std::string& eventName, int ebk1);
  void Statics512(const std::string& eventName, int ebk1, int ebk2);
  void Statics512(const std::string& eventName, const std::string& ebk1);
  void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2);
  void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                  const StringPairs* expands) override;
  void Statics513(const std::string& eventName);
  void Statics513(const std::string& eventName, const std::string& ebk1);
  void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2);

  bool IsUpdateUser() override;
  bool IsNetworkOk() override;

  // Tests: back to the state before OnGameInit (no implementation, log
  // switch off, no listeners, no Android factory).
  void Reset();
  // The implementation in use, or null before OnGameInit.
  interf::ISdk* Implementation() const { return _sdk.get(); }

 private:
  SdkMgr() = default;
  // The implementation, or null with an engine-log error naming the call.
  interf::ISdk* Impl(const char* operation) const;
  void StaticsLine(const char* type, const std::string& eventName, const std::string& ebk1,
                   const std::string& ebk2, const StringPairs* expands) const;

  std::atomic<bool> _needLog{false};
  std::unique_ptr<interf::ISdk> _sdk;
  std::map<std::string, std::vector<AbAction>> abCallbacks;
};

}  // namespace Sdk
