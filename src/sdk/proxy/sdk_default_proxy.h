#pragma once
// SdkDefaultProxy: the SDK off the phone. Every call answers at once with a
// fixed value and never leaves the process: the log switch is on,
// advertisements count as done inside the call, time is the device clock,
// and sharing reports fixed switches and a fixed reward one frame later.
//
// A/B content stands in for the phone's A/B server: without any given, only
// "real_reward" has content (the lucky-gift switches open) and every other
// group is empty, which means audit mode. Content given with SetAbContent,
// SetAbArgument or LoadAbFile replaces the answer for its group.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/interf/isdk.h"

namespace Sdk::proxy {

class SdkDefaultProxy : public interf::ISdk {
 public:
  static constexpr const char* PLACEHOLDER_EMAIL = "support@example.com";
  static constexpr const char* REAL_REWARD_CONTENT =
      "{\"lucky_gift_switch\":1,\"lucky_gift_open\":1}";

  static std::unique_ptr<SdkDefaultProxy> create();

  // The A/B server stand-in (main thread, before or during the run).
  // Content is kept as given, readable or not, so bad content can be tried.
  static bool SetAbContent(const std::string& group, const std::string& content);
  // "GROUP=JSON", as given on the command line.
  static bool SetAbArgument(std::string_view groupEqualsContent);
  // A JSON object of group to content (a text, or any JSON value taken as
  // its text). A file that is missing, too large or not such an object
  // changes nothing and returns false with a log line.
  static bool LoadAbFile(const std::filesystem::path& file);
  static void ClearAbContent();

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

  // Outside the interface; nothing in the game calls them.
  void AddNtpListener(Action action);
  void AddAdListener(int position, Action action);
  std::string GetBuglyId();
  void AddAbListener(Action action);
};

}  // namespace Sdk::proxy
