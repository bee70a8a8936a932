/*
 * Stands in when the SDK cannot be used: operations do nothing or answer false, 0 or empty text,
 * and callbacks are dropped without running. Each operation first goes through Used, which writes
 * a single error line naming the reason and the first operation asked for. The exception among the
 * answers is the time, which still comes from the device clock. A new operation should call Used
 * before it answers, or its first use would go unlogged.
 */
#include "sdk/proxy/sdk_unavailable_proxy.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"

namespace Sdk::proxy {

std::unique_ptr<SdkUnavailableProxy> SdkUnavailableProxy::create(std::string reason) {
  return std::make_unique<SdkUnavailableProxy>(std::move(reason));
}

SdkUnavailableProxy::SdkUnavailableProxy(std::string reason) : _reason(std::move(reason)) {}

// With LoadAd followed by ShowAd, the line names LoadAd and the second call logs nothing. This
// keeps operations that are asked for repeatedly from flooding the log.
void SdkUnavailableProxy::Used(const char* operation) {
  if (_logged) return;
  _logged = true;
  engine::Log::Error(
      "SDK unavailable ({}), first asked for {}: no advertisement, reward, A/B content or sharing "
      "this run; the clock is the device's",
      _reason, operation);
}

void SdkUnavailableProxy::LoadAd(int) { Used("LoadAd"); }

// The callback is discarded unrun, so false is the caller's one sign that nothing will follow. The
// default proxy also returns false here, but after running the callback.
bool SdkUnavailableProxy::ShowOpenAd(int, const SdkStaticsBean*, Action) {
  Used("ShowOpenAd");
  return false;
}

bool SdkUnavailableProxy::ShowAd(int, const SdkStaticsBean*, Action) {
  Used("ShowAd");
  return false;
}

bool SdkUnavailableProxy::Load2ShowAd(int, const SdkStaticsBean*, Action) {
  Used("Load2ShowAd");
  return false;
}

void SdkUnavailableProxy::LoadRewardAd(int) { Used("LoadRewardAd"); }

// No advertisement was shown, so its reward callback never runs.
void SdkUnavailableProxy::Load2ShowRewardAd(int, const SdkStaticsBean*, Action) {
  Used("Load2ShowRewardAd");
}

// False and no callback: no reward is granted. A caller that waits for the callback alone would
// wait forever.
bool SdkUnavailableProxy::ShowRewardAd(int, const SdkStaticsBean*, Action) {
  Used("ShowRewardAd");
  return false;
}

// Agrees with ShowRewardAd, so a caller that checks the cache first is not told that an
// advertisement is waiting.
bool SdkUnavailableProxy::HadCache(int) {
  Used("HadCache");
  return false;
}

void SdkUnavailableProxy::AdPageShow(int, const SdkStaticsBean*) { Used("AdPageShow"); }
void SdkUnavailableProxy::AdPageClick(int, const SdkStaticsBean*) { Used("AdPageClick"); }
void SdkUnavailableProxy::AddAbListener(const std::string&, AbAction) { Used("AddAbListener"); }
void SdkUnavailableProxy::OnGameInit() { Used("OnGameInit"); }
void SdkUnavailableProxy::OnGameEnter() { Used("OnGameEnter"); }
void SdkUnavailableProxy::Jump2PrivacyCenter() { Used("Jump2PrivacyCenter"); }
void SdkUnavailableProxy::Jump2TermsUseCenter() { Used("Jump2TermsUseCenter"); }
void SdkUnavailableProxy::Jump2Email() { Used("Jump2Email"); }
void SdkUnavailableProxy::Jump2EmailForReal() { Used("Jump2EmailForReal"); }

std::string SdkUnavailableProxy::GetEmail() {
  Used("GetEmail");
  return "";
}

void SdkUnavailableProxy::Jump2GpMark() { Used("Jump2GpMark"); }
void SdkUnavailableProxy::Jump2FbPage() { Used("Jump2FbPage"); }

// Stays false for the whole run, as nothing here changes it; code that waits for true needs its
// own way out.
bool SdkUnavailableProxy::IsLoadingReady() {
  Used("IsLoadingReady");
  return false;
}

int SdkUnavailableProxy::GetNotchScreen() {
  Used("GetNotchScreen");
  return 0;
}

int SdkUnavailableProxy::GetAdTimes() {
  Used("GetAdTimes");
  return 0;
}

void SdkUnavailableProxy::SetAppCallbak(Action) { Used("SetAppCallbak"); }

bool SdkUnavailableProxy::GetLogSwitch() {
  Used("GetLogSwitch");
  return false;
}

void SdkUnavailableProxy::StartShareScene() { Used("StartShareScene"); }
void SdkUnavailableProxy::CheckShare() { Used("CheckShare"); }
void SdkUnavailableProxy::EnterShare(int) { Used("EnterShare"); }
void SdkUnavailableProxy::SetShareAppSwitch(bool) { Used("SetShareAppSwitch"); }
// No switch report is queued, unlike in the default proxy, so the share receiver hears nothing
// from this call.
void SdkUnavailableProxy::SetShareListener(Action) { Used("SetShareListener"); }
void SdkUnavailableProxy::PostAbRequest(const std::string&) { Used("PostAbRequest"); }

// Empty for all groups, including "real_reward", which has built-in content in the default proxy.
std::string SdkUnavailableProxy::GetAbContent(const std::string&) {
  Used("GetAbContent");
  return "";
}

// A real time is returned because 0 would look like a date in 1970 to code that compares days.
int64_t SdkUnavailableProxy::GetCurrentNtpTime() {
  Used("GetCurrentNtpTime");
  return engine::WallClock::NowUtcMs();
}

// False although GetCurrentNtpTime answers, which lets a caller tell that the time is not network
// time.
bool SdkUnavailableProxy::HadInitNtpTime() {
  Used("HadInitNtpTime");
  return false;
}

bool SdkUnavailableProxy::IsAbTest() {
  Used("IsAbTest");
  return false;
}

// The event is dropped and expands is not read, so null is fine here and in Statics513.
void SdkUnavailableProxy::Statics512(const std::string&, const std::string&, const std::string&,
                                     const StringPairs*) {
  Used("Statics512");
}

void SdkUnavailableProxy::Statics513(const std::string&, const std::string&, const std::string&,
                                     const StringPairs*) {
  Used("Statics513");
}

bool SdkUnavailableProxy::IsUpdateUser() {
  Used("IsUpdateUser");
  return false;
}

// Describes the SDK's answer, not the connection: it is false even when the device is online.
bool SdkUnavailableProxy::IsNetworkOk() {
  Used("IsNetworkOk");
  return false;
}

}  // namespace Sdk::proxy
