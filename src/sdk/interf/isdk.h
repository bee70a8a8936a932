#pragma once
// ISdk: every service the game takes from the phone's SDK. Implemented by
// the facade (SdkMgr), the default proxy of the desktop and the Android
// bridge. All calls come from the main thread and are synchronous; callbacks
// run on the main thread.
#include <cstdint>
#include <string>

#include "sdk/ab_action.h"
#include "sdk/sdk_types.h"

namespace Sdk {
class SdkStaticsBean;
}

namespace Sdk::interf {

class ISdk {
 public:
  virtual ~ISdk() = default;

  // Advertisements. A bean may be absent (null); it is only read during the
  // call. Rewarded callbacks run only when the reward is granted.
  virtual void LoadAd(int position) = 0;
  virtual bool ShowOpenAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) = 0;
  virtual bool ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) = 0;
  virtual bool Load2ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) = 0;
  virtual void LoadRewardAd(int position) = 0;
  virtual void Load2ShowRewardAd(int position, const SdkStaticsBean* staticsBean,
                                 Action sdkCallback) = 0;
  virtual bool ShowRewardAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) = 0;
  virtual bool HadCache(int position) = 0;
  virtual void AdPageShow(int position, const SdkStaticsBean* staticsBean) = 0;
  virtual void AdPageClick(int position, const SdkStaticsBean* staticsBean) = 0;

  virtual void AddAbListener(const std::string& abName, AbAction action) = 0;

  virtual void OnGameInit() = 0;
  virtual void OnGameEnter() = 0;

  // Outside pages.
  virtual void Jump2PrivacyCenter() = 0;
  virtual void Jump2TermsUseCenter() = 0;
  virtual void Jump2Email() = 0;
  virtual void Jump2EmailForReal() = 0;
  virtual std::string GetEmail() = 0;
  virtual void Jump2GpMark() = 0;
  virtual void Jump2FbPage() = 0;

  virtual bool IsLoadingReady() = 0;
  virtual int GetNotchScreen() = 0;
  virtual int GetAdTimes() = 0;
  virtual void SetAppCallbak(Action action) = 0;
  virtual bool GetLogSwitch() = 0;

  // Sharing.
  virtual void StartShareScene() = 0;
  virtual void CheckShare() = 0;
  virtual void EnterShare(int from) = 0;
  virtual void SetShareAppSwitch(bool open) = 0;
  virtual void SetShareListener(Action action) = 0;

  // A/B content: a JSON object text, or empty when there is none.
  virtual void PostAbRequest(const std::string& serverIdName) = 0;
  virtual std::string GetAbContent(const std::string& serverIdName) = 0;

  // Network time in milliseconds since 1970-01-01 UTC.
  virtual int64_t GetCurrentNtpTime() = 0;
  virtual bool HadInitNtpTime() = 0;
  virtual bool IsAbTest() = 0;

  // Statistics events; expands may be absent (null).
  virtual void Statics512(const std::string& eventName, const std::string& ebk1,
                          const std::string& ebk2, const StringPairs* expands) = 0;
  virtual void Statics513(const std::string& eventName, const std::string& ebk1,
                          const std::string& ebk2, const StringPairs* expands) = 0;

  virtual bool IsUpdateUser() = 0;
  virtual bool IsNetworkOk() = 0;
};

}  // namespace Sdk::interf
