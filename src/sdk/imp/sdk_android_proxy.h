#pragma once
// SdkAndroidProxy: the ISdk of a phone, forwarding every operation to the
// Java SDK object ("sInstance" of "com.sdk.SdkCenter") through the Java
// bridge, one Java method per operation. A Java call that fails (missing
// method, a Java exception) answers the operation's default: false, 0, ""
// (and the device clock for GetCurrentNtpTime, since a time of 0 would look
// like a new day); an operation's first failure is logged, then one line
// every 100 (call_failure_log.h). Callbacks go to Java as proxies of the
// four callback interfaces and only queue work for the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/javabridge/call.h"
#include "platform/javabridge/object.h"
#include "sdk/interf/isdk.h"

namespace Sdk {

namespace imp {
class CallFailureLog;
}

class SdkAndroidProxy : public interf::ISdk {
 public:
  static constexpr const char* SDK_MAIN_CLASS = "com.sdk.SdkCenter";
  static constexpr const char* SDK_AD_CALLBACK_CLASS = "com.sdk.interf.ISdkAdCallback";
  static constexpr const char* SDK_CALLBACK_CLASS = "com.sdk.interf.ISdkCallback";
  static constexpr const char* SDK_FISSION_CALLBACK_CLASS = "com.sdk.interf.ISdkFissionCallback";
  static constexpr const char* SDK_AB_CALLBACK_CLASS = "com.sdk.interf.ISdkAbCallback";

  // Takes the Java SDK object; null (logged) when no Java VM runs, or the
  // class or its "sInstance" is missing or null. mainClass: tests only.
  static std::unique_ptr<SdkAndroidProxy> create(const std::string& mainClass = SDK_MAIN_CLASS);
  // Registers create() as the facade's Android factory. offDevice: use it
  // off the phone too (the desktop's --java-sdk).
  static void Register(bool offDevice);

  void LoadAd(int position) override;
  bool ShowOpenAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool Load2ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  void LoadRewardAd(int position) override;
  void Load2ShowRewardAd(int position, const SdkStaticsBean* staticsBean,
                         Action sdkCallback) override;
  bool ShowRewardAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) override;
  bool HadCache(int position) override;
  void AdPageShow(int position, const SdkStaticsBean* staticsBean) override;
  void AdPageClick(int position, const SdkStaticsBean* staticsBean) override;
  void AddAbListener(const std::string& abName, AbAction action) override;
  void OnGameInit() override;
  void OnGameEnter() override;
  void Jump2PrivacyCenter() override;
  void Jump2TermsUseCenter() override;
  void Jump2Email() override;
  void Jump2EmailForReal() override;
  std::string GetEmail() override;
  void Jump2GpMark() override;
  void Jump2FbPage() override;
  bool IsLoadingReady() override;
  int GetNotchScreen() override;
  int GetAdTimes() override;
  void SetAppCallbak(Action action) override;
  bool GetLogSwitch() override;
  void StartShareScene() override;
  void CheckShare() override;
  void EnterShare(int from) override;
  void SetShareAppSwitch(bool open) override;
  void SetShareListener(Action action) override;
  void PostAbRequest(const std::string& serverIdName) override;
  std::string GetAbContent(const std::string& serverIdName) override;
  int64_t GetCurrentNtpTime() override;
  bool HadInitNtpTime() override;
  bool IsAbTest() override;
  void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                  const StringPairs* expands) override;
  void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                  const StringPairs* expands) override;
  bool IsUpdateUser() override;
  bool IsNetworkOk() override;

  explicit SdkAndroidProxy(javabridge::Object sdk);
  ~SdkAndroidProxy() override;

  // Failed calls of a Java method so far (tests).
  uint64_t FailureCount(const std::string& method) const;

 private:
  // One advertisement call: the tags text and a new callback object.
  bool Ad(const char* method, bool hasResult, int position, const SdkStaticsBean* staticsBean,
          Action action, bool isReward);
  // One Java call; a failure goes to the failure log.
  std::optional<javabridge::Value> Call(const char* method, javabridge::Result result,
                                        const javabridge::Args& args);
  bool Bool(const char* method, const javabridge::Args& args = {});
  int Int(const char* method);
  std::string String(const char* method, const javabridge::Args& args = {});
  bool Void(const char* method, const javabridge::Args& args = {});

  javabridge::Object _sdk;
  std::unique_ptr<imp::CallFailureLog> _failures;
};

}  // namespace Sdk
