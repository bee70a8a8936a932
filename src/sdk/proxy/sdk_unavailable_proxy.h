#pragma once
// SdkUnavailableProxy: the SDK on a phone where the real one cannot be
// reached. Nothing is granted and nothing is shown: advertisements never
// run their callbacks, flags answer false, counts 0, texts and A/B content
// are empty (so every A/B reader takes its defaults), the log switch is off
// and sharing reports nothing. The one true answer is the clock: the device
// clock in UTC, as the default proxy gives it, since a time of 0 would look
// like a new day. The first call of any operation writes one engine-log
// error with the reason; later calls are silent.
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/interf/isdk.h"

namespace Sdk::proxy {

class SdkUnavailableProxy : public interf::ISdk {
 public:
  // reason: why the SDK is missing ("no Android bridge registered").
  static std::unique_ptr<SdkUnavailableProxy> create(std::string reason);
  explicit SdkUnavailableProxy(std::string reason);

  const std::string& reason() const { return _reason; }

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

 private:
  // Writes the one log line on the first call.
  void Used(const char* operation);

  std::string _reason;
  bool _logged = false;
};

}  // namespace Sdk::proxy
