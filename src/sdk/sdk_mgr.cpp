/*
 * Forwards SDK calls from one shared instance to the implementation that OnGameInit picks, writing
 * debug lines on the way. The order is SetAndroidFactory, then OnGameInit, then the rest; until
 * OnGameInit has run, forwarded queries answer false, 0 or empty text. A/B listeners are the
 * exception to plain forwarding: they are kept here by group, the implementation hears of a group
 * once, and PostAbListener runs the whole list.
 */
#include "sdk/sdk_mgr.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "sdk/debug_utils.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "sdk/proxy/sdk_unavailable_proxy.h"
#include "sdk/text_format.h"

namespace Sdk {

namespace {

// A function-local static is built on first use, so registering works even during another file's
// static initialisation. An empty factory tests as false and means no bridge.
SdkMgr::Factory& AndroidFactory() {
  static SdkMgr::Factory factory;
  return factory;
}

bool& BridgeOffDevice() {
  static bool offDevice = false;
  return offDevice;
}

std::string Line(std::string_view rest) { return fmt::format("{}--{}", SdkMgr::LOG_TAG, rest); }

void PositionLine(const char* operation, int position) {
  DebugUtils::Log("{}--{},{}", SdkMgr::LOG_TAG, operation, position);
}

void NameLine(const char* operation) { DebugUtils::Log("{}--{}", SdkMgr::LOG_TAG, operation); }

}  // namespace

SdkMgr& SdkMgr::Instance() {
  static SdkMgr instance;
  return instance;
}

void SdkMgr::SetAndroidFactory(Factory factory, bool offDevice) {
  AndroidFactory() = std::move(factory);
  // The stored factory is tested because the parameter has just been moved from. With no factory
  // the flag stays false; otherwise a desktop would count as a device in OnGameInit and get the
  // proxy that grants nothing.
  BridgeOffDevice() = offDevice && AndroidFactory();
}

interf::ISdk* SdkMgr::Impl(const char* operation) const {
  // A call before OnGameInit is a start-up ordering fault: say so rather
  // than crash, and answer as "nothing".
  if (!_sdk) engine::Log::Error("SdkMgr.{} called before OnGameInit; ignored", operation);
  // _sdk keeps ownership, so the pointer must not be kept beyond Reset.
  return _sdk.get();
}

void SdkMgr::OnGameInit() {
  // Replacing a running implementation would lose the groups it was asked for: AddAbListener does
  // not ask again for a group already in abCallbacks.
  if (_sdk) {
    engine::Log::Warning("SdkMgr.OnGameInit called twice; the first implementation stays");
    return;
  }
  bool device = engine::Application::platform() == engine::RuntimePlatform::Android ||
                BridgeOffDevice();
  // The first parentheses fetch the stored factory, the second pair runs it. A null result leaves
  // _sdk empty and falls through to the next choice.
  if (device && AndroidFactory()) _sdk = AndroidFactory()();
  // A phone without its SDK must not get the desktop's answers (every
  // reward granted, the test window open): it gets one that grants nothing.
  if (!_sdk && device) {
    _sdk = proxy::SdkUnavailableProxy::create(AndroidFactory() ? "the Android bridge did not start"
                                                               : "no Android bridge registered");
  }
  // Reached with _sdk empty only off the phone and without the bridge flag.
  if (!_sdk) _sdk = proxy::SdkDefaultProxy::create();
  // _sdk is set before this call, so an implementation that calls back into the facade while
  // starting is already found.
  _sdk->OnGameInit();
  // The switch is read once, after the implementation has started; NeedLog answers false until
  // then.
  _needLog = _sdk->GetLogSwitch();
  DebugUtils::Log(Line("OnGameInit"));
  // The engine log carries no stack traces, so nothing to turn off on a device.
}

void SdkMgr::LoadAd(int position) {
  if (auto* sdk = Impl("LoadAd")) sdk->LoadAd(position);
  PositionLine("loadAd", position);
}

bool SdkMgr::ShowOpenAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  PositionLine("ShowOpenAd", position);
  auto* sdk = Impl("ShowOpenAd");
  // Without an implementation the result is false and sdkCallback is dropped without being run, so
  // a caller must not wait for it. The other show calls behave the same.
  return sdk && sdk->ShowOpenAd(position, staticsBean, std::move(sdkCallback));
}

bool SdkMgr::ShowOpenAd(int position, const SdkStaticsBean* staticsBean) {
  return ShowOpenAd(position, staticsBean, nullptr);
}

bool SdkMgr::ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  PositionLine("ShowAd", position);
  auto* sdk = Impl("ShowAd");
  return sdk && sdk->ShowAd(position, staticsBean, std::move(sdkCallback));
}

bool SdkMgr::Load2ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  PositionLine("Load2ShowAd", position);
  auto* sdk = Impl("Load2ShowAd");
  return sdk && sdk->Load2ShowAd(position, staticsBean, std::move(sdkCallback));
}

bool SdkMgr::Load2ShowAd(int position, const SdkStaticsBean* staticsBean) {
  return Load2ShowAd(position, staticsBean, nullptr);
}

void SdkMgr::LoadRewardAd(int position) {
  PositionLine("LoadRewardAd", position);
  if (auto* sdk = Impl("LoadRewardAd")) sdk->LoadRewardAd(position);
}

void SdkMgr::Load2ShowRewardAd(int position, const SdkStaticsBean* staticsBean,
                               Action sdkCallback) {
  // The check spares building the bean's text when logging is off. A null bean is allowed here and
  // logged as "null".
  if (DebugUtils::IsLog()) {
    DebugUtils::Log(Line("Load2ShowRewsardAd--staticsBean==" +
                         (staticsBean ? staticsBean->Convert2String() : std::string("null"))));
  }
  PositionLine("Load2ShowRewsardAd", position);
  // There is no return value, so before OnGameInit the only sign of the ignored call is the
  // engine-log error.
  if (auto* sdk = Impl("Load2ShowRewardAd")) {
    sdk->Load2ShowRewardAd(position, staticsBean, std::move(sdkCallback));
  }
}

bool SdkMgr::ShowRewardAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  auto* sdk = Impl("ShowRewardAd");
  return sdk && sdk->ShowRewardAd(position, staticsBean, std::move(sdkCallback));
}

bool SdkMgr::HadCache(int position) {
  PositionLine("HadCache", position);
  auto* sdk = Impl("HadCache");
  return sdk && sdk->HadCache(position);
}

void SdkMgr::AdPageShow(int position, const SdkStaticsBean* staticsBean) {
  PositionLine("AdPageShow", position);
  if (auto* sdk = Impl("AdPageShow")) sdk->AdPageShow(position, staticsBean);
}

void SdkMgr::AdPageClick(int position, const SdkStaticsBean* staticsBean) {
  PositionLine("AdPageClick", position);
  if (auto* sdk = Impl("AdPageClick")) sdk->AdPageClick(position, staticsBean);
}

void SdkMgr::AddAbListener(const std::string& abName, AbAction action) {
  DebugUtils::Log(Line("AddAbListener:" + abName));
  if (!action) return;
  // The implementation is asked only when a group's list is made: a list
  // made before there is one to ask would never be delivered.
  if (!Impl("AddAbListener")) return;
  auto it = abCallbacks.find(abName);
  if (it == abCallbacks.end()) {
    // The listener is stored before the implementation is asked, so a delivery made from inside
    // that call already finds it. It is copied here because the next line moves it away.
    abCallbacks[abName].push_back(action);
    _sdk->AddAbListener(abName, std::move(action));
    return;
  }
  auto& list = it->second;
  // Adding A, B and A again leaves the list A, B, with the implementation asked once, for A.
  if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(std::move(action));
}

void SdkMgr::PostAbListener(const std::string& abName, bool isCache) {
  auto it = abCallbacks.find(abName);
  // A group without listeners is ignored, and nothing is kept for one that registers later.
  if (it == abCallbacks.end()) return;
  // A copy: a listener may register further listeners while this runs.
  std::vector<AbAction> actions = it->second;
  try {
    for (const auto& action : actions) action(isCache);
  } catch (const std::exception& e) {
    // A failing listener ends this delivery only; the registry stays whole.
    engine::Log::Error("SdkMgr.PostAbListener: a listener of '{}' failed ({}); the rest of this delivery is skipped",
                       abName, e.what());
  }
}

void SdkMgr::OnGameEnter() {
  if (auto* sdk = Impl("OnGameEnter")) sdk->OnGameEnter();
}

void SdkMgr::Jump2PrivacyCenter() {
  NameLine("Jump2PrivacyCenter");
  if (auto* sdk = Impl("Jump2PrivacyCenter")) sdk->Jump2PrivacyCenter();
}

void SdkMgr::Jump2TermsUseCenter() {
  NameLine("Jump2TermsUseCenter");
  if (auto* sdk = Impl("Jump2TermsUseCenter")) sdk->Jump2TermsUseCenter();
}

void SdkMgr::Jump2Email() {
  NameLine("Jump2Email");
  if (auto* sdk = Impl("Jump2Email")) sdk->Jump2Email();
}

void SdkMgr::Jump2EmailForReal() {
  NameLine("Jump2EmailForReal");
  if (auto* sdk = Impl("Jump2EmailForReal")) sdk->Jump2EmailForReal();
}

std::string SdkMgr::GetEmail() {
  auto* sdk = Impl("GetEmail");
  return sdk ? sdk->GetEmail() : std::string();
}

void SdkMgr::Jump2GpMark() {
  NameLine("Jump2GpMark");
  if (auto* sdk = Impl("Jump2GpMark")) sdk->Jump2GpMark();
}

void SdkMgr::Jump2FbPage() {
  NameLine("Jump2FbPage");
  if (auto* sdk = Impl("Jump2FbPage")) sdk->Jump2FbPage();
}

bool SdkMgr::IsLoadingReady() {
  NameLine("IsLoadingReady");
  auto* sdk = Impl("IsLoadingReady");
  return sdk && sdk->IsLoadingReady();
}

// The implementation is not asked, so this answers before OnGameInit too, without an error.
int SdkMgr::GetNotchScreen() {
  NameLine("GetNotchScreen");
  return 0;
}

int SdkMgr::GetAdTimes() {
  NameLine("GetAdTimes");
  auto* sdk = Impl("GetAdTimes");
  return sdk ? sdk->GetAdTimes() : 0;
}

// The action is handed on and not kept: one set before OnGameInit is lost and must be set again.
void SdkMgr::SetAppCallbak(Action action) {
  NameLine("SetAppCallbak");
  if (auto* sdk = Impl("SetAppCallbak")) sdk->SetAppCallbak(std::move(action));
}

// Asks the implementation afresh and leaves _needLog as OnGameInit set it, so the two can differ
// if the switch changes later.
bool SdkMgr::GetLogSwitch() {
  NameLine("GetLogSwitch");
  auto* sdk = Impl("GetLogSwitch");
  return sdk && sdk->GetLogSwitch();
}

void SdkMgr::StartShareScene() {
  NameLine("StartShareScene");
  // The sharing calls test _sdk directly instead of using Impl, which keeps an early call free of
  // the engine-log error.
  if (_sdk) _sdk->StartShareScene();
}

void SdkMgr::CheckShare() {
  NameLine("CheckShare");
  if (_sdk) _sdk->CheckShare();
}

void SdkMgr::EnterShare(int from) {
  NameLine("EnterShare");
  if (_sdk) _sdk->EnterShare(from);
}

void SdkMgr::SetShareAppSwitch(bool open) {
  NameLine("SetShareAppSwitch");
  if (_sdk) _sdk->SetShareAppSwitch(open);
}

void SdkMgr::SetShareListener(Action action) {
  // A listener set before OnGameInit is dropped, not held back for later.
  if (_sdk) _sdk->SetShareListener(std::move(action));
}

void SdkMgr::PostAbRequest(const std::string& serverIdName) {
  DebugUtils::Log(Line("PostAbRequest," + serverIdName));
  if (auto* sdk = Impl("PostAbRequest")) sdk->PostAbRequest(serverIdName);
}

std::string SdkMgr::GetAbContent(const std::string& serverIdName) {
  DebugUtils::Log(Line("GetAbContent," + serverIdName));
  auto* sdk = Impl("GetAbContent");
  return sdk ? sdk->GetAbContent(serverIdName) : std::string();
}

// Content is fetched anew on each call. Before OnGameInit it is empty, so GetAB with a default of
// 5 returns 5.
AbReader SdkMgr::ReadAb(const std::string& group) { return AbReader(GetAbContent(group), group); }

int64_t SdkMgr::GetCurrentNtpTime() {
  auto* sdk = Impl("GetCurrentNtpTime");
  // Without an implementation the result is 0, not the device clock.
  int64_t ms = sdk ? sdk->GetCurrentNtpTime() : 0;
  if (DebugUtils::IsLog()) {
    // Local time is for the debug line only; the returned value is not shifted.
    auto t = engine::WallClock::ToLocal(ms);
    DebugUtils::Log("{}--GetCurrentNtpTime--{}---{:04}-{:02}-{:02} {:02}:{:02}:{:02}", LOG_TAG, ms,
                    t.year, t.month, t.day, t.hour, t.minute, t.second);
  }
  return ms;
}

bool SdkMgr::HadInitNtpTime() {
  NameLine("HadInitNtpTime");
  auto* sdk = Impl("HadInitNtpTime");
  return sdk && sdk->HadInitNtpTime();
}

bool SdkMgr::IsAbTest() {
  auto* sdk = Impl("IsAbTest");
  return sdk && sdk->IsAbTest();
}

void SdkMgr::StaticsLine(const char* type, const std::string& eventName, const std::string& ebk1,
                         const std::string& ebk2, const StringPairs* expands) const {
  // Leaves before joining the pairs, so events cost little when logging is off.
  if (!DebugUtils::IsLog()) return;
  std::string pairs;
  if (expands) {
    for (const auto& [key, value] : *expands) {
      // The pairs a=1 and b=2 become "a=1;b=2". Even an empty key and value add "=", so the text
      // is empty only before the first pair.
      if (!pairs.empty()) pairs += ';';
      pairs += key + "=" + value;
    }
  }
  DebugUtils::Log("{}--{},{} ebk1:{} ebk2:{} expands:{}", LOG_TAG, type, eventName, ebk1, ebk2,
                  pairs);
}

// The shorter overloads all end here, so logging and forwarding happen once per event. A null
// expands means no extra pairs.
void SdkMgr::Statics512(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2, const StringPairs* expands) {
  StaticsLine("Statics512", eventName, ebk1, ebk2, expands);
  if (auto* sdk = Impl("Statics512")) sdk->Statics512(eventName, ebk1, ebk2, expands);
}

void SdkMgr::Statics512(const std::string& eventName) { Statics512(eventName, "", "", nullptr); }

// An event with 7 sends "7" as ebk1, while ebk2 stays empty text rather than "0".
void SdkMgr::Statics512(const std::string& eventName, int ebk1) {
  Statics512(eventName, std::to_string(ebk1), "", nullptr);
}

void SdkMgr::Statics512(const std::string& eventName, int ebk1, int ebk2) {
  Statics512(eventName, std::to_string(ebk1), std::to_string(ebk2), nullptr);
}

void SdkMgr::Statics512(const std::string& eventName, const std::string& ebk1) {
  Statics512(eventName, ebk1, "", nullptr);
}

void SdkMgr::Statics512(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2) {
  Statics512(eventName, ebk1, ebk2, nullptr);
}

// Takes the same path as Statics512 but reaches the implementation's own Statics513, so the two
// kinds stay apart.
void SdkMgr::Statics513(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2, const StringPairs* expands) {
  StaticsLine("Statics513", eventName, ebk1, ebk2, expands);
  if (auto* sdk = Impl("Statics513")) sdk->Statics513(eventName, ebk1, ebk2, expands);
}

void SdkMgr::Statics513(const std::string& eventName) { Statics513(eventName, "", "", nullptr); }

void SdkMgr::Statics513(const std::string& eventName, const std::string& ebk1) {
  Statics513(eventName, ebk1, "", nullptr);
}

void SdkMgr::Statics513(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2) {
  Statics513(eventName, ebk1, ebk2, nullptr);
}

bool SdkMgr::IsUpdateUser() {
  auto* sdk = Impl("IsUpdateUser");
  bool result = sdk && sdk->IsUpdateUser();
  DebugUtils::Log(Line(std::string("IsUpdateUser:") + TextFormat::Bool(result)));
  return result;
}

bool SdkMgr::IsNetworkOk() {
  // Before OnGameInit the network counts as not available.
  auto* sdk = Impl("IsNetworkOk");
  bool result = sdk && sdk->IsNetworkOk();
  DebugUtils::Log(Line(std::string("IsNetworkOk:") + TextFormat::Bool(result)));
  return result;
}

// The factory and the off-device flag live outside the instance and need their own clearing.
// Pointers from Implementation() are invalid afterwards, and with _sdk empty OnGameInit can choose
// again.
void SdkMgr::Reset() {
  _sdk.reset();
  _needLog = false;
  abCallbacks.clear();
  AndroidFactory() = nullptr;
  BridgeOffDevice() = false;
}

}  // namespace Sdk
