/*
 * Forwards the game's SDK requests to one Java object through the bridge. create fetches that
 * object from a static field; requests then reach it through Call, which finds the Java method by
 * its name, and through Bool, Int, String and Void, which turn a failure into false, 0 or empty
 * text. A request with a callback first builds the C++ callback object and wraps it with ToJava,
 * and if the wrapping fails the Java method is not called. Failed calls are counted under the Java
 * method's name.
 */
#include "sdk/imp/sdk_android_proxy.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "platform/javabridge/call.h"
#include "platform/javabridge/jvm.h"
#include "sdk/imp/call_failure_log.h"
#include "sdk/imp/java_callbacks.h"
#include "sdk/imp/sdk_ab_android_callback_imp.h"
#include "sdk/imp/sdk_ad_android_callback_imp.h"
#include "sdk/imp/sdk_android_callback_imp.h"
#include "sdk/imp/sdk_fission_android_callback_imp.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_statics_bean.h"

namespace Sdk {

namespace jb = javabridge;

namespace {

// On a phone only the thread that hands the VM over finds the SDK's
// classes: they are declared before it does (static initialisers run
// before JNI_OnLoad).
const bool kSdkClassesDeclared = [] {
  jb::Jvm::DeclareAppClasses({SdkAndroidProxy::SDK_MAIN_CLASS, SdkAndroidProxy::SDK_AD_CALLBACK_CLASS,
                              SdkAndroidProxy::SDK_CALLBACK_CLASS, SdkAndroidProxy::SDK_FISSION_CALLBACK_CLASS,
                              SdkAndroidProxy::SDK_AB_CALLBACK_CLASS});
  // The value carries no meaning; it only gives the declaration a static initialiser to run in.
  return true;
}();

// A failed call and a value of another type both give nullopt, so one value_or in the callers
// covers both. Nothing is converted: an int32_t does not satisfy As<int64_t>.
template <typename T>
std::optional<T> As(const std::optional<jb::Value>& v) {
  if (!v) return std::nullopt;
  const T* t = std::get_if<T>(&*v);
  return t ? std::optional<T>(*t) : std::nullopt;
}

}  // namespace

// Returns null when the SDK cannot be used, with a different log line for each cause. The VM is
// tested first because the field lookup needs it.
std::unique_ptr<SdkAndroidProxy> SdkAndroidProxy::create(const std::string& mainClass) {
  if (!jb::Jvm::Running()) {
    engine::Log::Error("SdkAndroidProxy: no Java VM; the SDK is unavailable");
    return nullptr;
  }
  std::optional<jb::Object> sdk = jb::GetStaticObject(mainClass, "sInstance");
  if (!sdk) {
    engine::Log::Error("SdkAndroidProxy: no {}.sInstance; the SDK is unavailable", mainClass);
    return nullptr;
  }
  // An empty optional above means that the field could not be read; here it was read but holds
  // null.
  if (sdk->IsNull()) {
    engine::Log::Error("SdkAndroidProxy: {}.sInstance is null; the SDK is unavailable", mainClass);
    return nullptr;
  }
  return std::make_unique<SdkAndroidProxy>(std::move(*sdk));
}

void SdkAndroidProxy::Register(bool offDevice) {
  // Only a factory is stored: no Java object is looked up until SdkMgr calls it.
  SdkMgr::SetAndroidFactory([]() -> std::unique_ptr<interf::ISdk> { return create(); }, offDevice);
}

SdkAndroidProxy::SdkAndroidProxy(jb::Object sdk)
    : _sdk(std::move(sdk)), _failures(std::make_unique<imp::CallFailureLog>()) {}

// Defined where CallFailureLog is a complete type, which its deletion through the unique_ptr
// requires.
SdkAndroidProxy::~SdkAndroidProxy() = default;

std::optional<jb::Value> SdkAndroidProxy::Call(const char* method, jb::Result result, const jb::Args& args) {
  std::string failure;
  std::optional<jb::Value> v = jb::Invoke(_sdk, method, result, args, "java.lang.Object", &failure);
  // An empty optional is the sign of failure, and every failure of a Java call is recorded here,
  // so the typed wrappers need not log.
  if (!v) _failures->Failed(method, failure);
  return v;
}

bool SdkAndroidProxy::Bool(const char* method, const jb::Args& args) {
  // False can mean that Java said no or that the call failed; FailureCount tells the two apart.
  return As<bool>(Call(method, jb::Result::Bool, args)).value_or(false);
}

int SdkAndroidProxy::Int(const char* method) {
  return As<int32_t>(Call(method, jb::Result::Int, {})).value_or(0);
}

std::string SdkAndroidProxy::String(const char* method, const jb::Args& args) {
  return As<std::string>(Call(method, jb::Result::String, args)).value_or("");
}

bool SdkAndroidProxy::Void(const char* method, const jb::Args& args) {
  // A void method has no result to read, so the mere presence of a value means that the call went
  // through.
  return Call(method, jb::Result::Void, args).has_value();
}

uint64_t SdkAndroidProxy::FailureCount(const std::string& method) const { return _failures->Count(method); }

// The common path of the methods that show an advertisement. hasResult says whether the Java
// method returns a boolean; without one, true means only that the call went through. isReward
// selects the event that runs the action: OnRewarded if true, OnAdClosed if false.
bool SdkAndroidProxy::Ad(const char* method, bool hasResult, int position,
                         const SdkStaticsBean* staticsBean, Action action, bool isReward) {
  // A null bean is sent as empty text, not as a Java null.
  std::string tags = staticsBean ? staticsBean->Convert2String() : std::string();
  auto callback = imp::SdkAdAndroidCallbackImp::Create(std::move(action), nullptr, isReward,
                                                       SDK_AD_CALLBACK_CLASS);
  std::optional<jb::Object> java = imp::ToJava(std::move(callback));
  // Stops before Java is called, since an advertisement shown without a callback could not report
  // its end.
  if (!java) {
    engine::Log::Error("SdkAndroidProxy.{}: no advertisement callback; not shown", method);
    return false;
  }
  jb::Args args{position, tags, *java};
  if (!hasResult) return Void(method, args);
  return Bool(method, args);
}

void SdkAndroidProxy::LoadAd(int position) { Void("LoadAd", {position}); }

bool SdkAndroidProxy::ShowOpenAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  return Ad("ShowOpenAd", true, position, staticsBean, std::move(sdkCallback), false);
}

bool SdkAndroidProxy::ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  return Ad("ShowAd", true, position, staticsBean, std::move(sdkCallback), false);
}

bool SdkAndroidProxy::Load2ShowAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  return Ad("Load2ShowAd", true, position, staticsBean, std::move(sdkCallback), false);
}

void SdkAndroidProxy::LoadRewardAd(int position) { Void("LoadRewardAd", {position}); }

void SdkAndroidProxy::Load2ShowRewardAd(int position, const SdkStaticsBean* staticsBean,
                                        Action sdkCallback) {
  // The result is dropped, so the caller learns of success only when the action runs; a failure
  // shows only in the log.
  Ad("Load2ShowRewardAd", false, position, staticsBean, std::move(sdkCallback), true);
}

bool SdkAndroidProxy::ShowRewardAd(int position, const SdkStaticsBean* staticsBean, Action sdkCallback) {
  return Ad("ShowRewardAd", true, position, staticsBean, std::move(sdkCallback), true);
}

bool SdkAndroidProxy::HadCache(int position) {
  return Bool("HadCache", {position});
}

void SdkAndroidProxy::AdPageShow(int position, const SdkStaticsBean* staticsBean) {
  // As in Ad, a missing bean becomes empty text, so Java gets two arguments either way.
  Void("AdPageShow", {position, staticsBean ? staticsBean->Convert2String() : std::string()});
}

void SdkAndroidProxy::AdPageClick(int position, const SdkStaticsBean* staticsBean) {
  Void("AdPageClick", {position, staticsBean ? staticsBean->Convert2String() : std::string()});
}

// The action parameter is unnamed because it is not used here. No group is remembered either: each
// call hands Java a new callback, so calling once per group is up to the caller.
void SdkAndroidProxy::AddAbListener(const std::string& abName, AbAction) {
  // The facade keeps the listeners; Java gets one callback for the group,
  // which delivers to them on the main thread.
  auto callback = imp::SdkAbAndroidCallbackImp::Create(abName, SDK_AB_CALLBACK_CLASS);
  std::optional<jb::Object> java = imp::ToJava(std::move(callback));
  if (!java) {
    engine::Log::Error("SdkAndroidProxy.AddAbListener({}): no A/B callback", abName);
    return;
  }
  Void("AddAbListener", {abName, *java});
}

void SdkAndroidProxy::OnGameInit() { Void("OnGameInit"); }

void SdkAndroidProxy::OnGameEnter() {}

void SdkAndroidProxy::Jump2PrivacyCenter() { Void("Jump2PrivacyCenter"); }
void SdkAndroidProxy::Jump2TermsUseCenter() { Void("Jump2TermsUseCenter"); }
void SdkAndroidProxy::Jump2Email() { Void("Jump2Email"); }
void SdkAndroidProxy::Jump2EmailForReal() { Void("Jump2EmailForReal"); }
void SdkAndroidProxy::Jump2GpMark() { Void("Jump2GpMark"); }
void SdkAndroidProxy::Jump2FbPage() { Void("Jump2FbPage"); }

std::string SdkAndroidProxy::GetEmail() { return String("GetEmail"); }

// A failed call reads as not ready, so waiting on this alone does not end while the call keeps
// failing.
bool SdkAndroidProxy::IsLoadingReady() { return Bool("IsLoadingReady"); }

int SdkAndroidProxy::GetNotchScreen() { return Int("GetNotchScreen"); }

int SdkAndroidProxy::GetAdTimes() { return Int("GetAdTimes"); }

void SdkAndroidProxy::SetAppCallbak(Action action) {
  // An empty action is registered all the same; OnAppStart then writes its debug line and queues
  // nothing.
  auto callback = imp::SdkAndroidCallbackImp::Create(std::move(action), SDK_CALLBACK_CLASS);
  std::optional<jb::Object> java = imp::ToJava(std::move(callback));
  if (!java) {
    engine::Log::Error("SdkAndroidProxy.SetAppCallbak: no app callback");
    return;
  }
  Void("SetAppCallbak", {*java});
}

// The Java method has another name than this one. Failures are counted under "NeedLog", so
// FailureCount needs that name.
bool SdkAndroidProxy::GetLogSwitch() { return Bool("NeedLog"); }

void SdkAndroidProxy::StartShareScene() { Void("StartShareScene"); }
void SdkAndroidProxy::CheckShare() { Void("CheckShare"); }
void SdkAndroidProxy::EnterShare(int from) { Void("EnterShare", {from}); }
void SdkAndroidProxy::SetShareAppSwitch(bool open) { Void("SetShareAppSwitch", {open}); }

void SdkAndroidProxy::SetShareListener(Action action) {
  auto callback = imp::SdkFissionAndroidCallbackImp::Create(std::move(action), SDK_FISSION_CALLBACK_CLASS);
  std::optional<jb::Object> java = imp::ToJava(std::move(callback));
  if (!java) {
    engine::Log::Error("SdkAndroidProxy.SetShareListener: no sharing callback");
    return;
  }
  // The callback is a temporary on the C++ side; after this call it lives through the Java object
  // that holds it.
  Void("SetShareListener", {*java});
}

void SdkAndroidProxy::PostAbRequest(const std::string& serverIdName) {
  Void("PostAbRequest", {serverIdName});
}

std::string SdkAndroidProxy::GetAbContent(const std::string& serverIdName) {
  // Empty text stands for no content as well as for a failed call. AbReader reports both as
  // IsEmpty and logs no warning for them.
  return String("GetAbContent", {serverIdName});
}

int64_t SdkAndroidProxy::GetCurrentNtpTime() {
  std::optional<int64_t> ms = As<int64_t>(Call("GetCurrentNtpTime", jb::Result::Long, {}));
  // A failed call falls back to the engine's clock, as a default of 0 would pass for a real time.
  // A 0 that Java itself returns is handed on unchanged.
  return ms ? *ms : engine::WallClock::NowUtcMs();
}

bool SdkAndroidProxy::HadInitNtpTime() { return Bool("HadInitNtpTime"); }
bool SdkAndroidProxy::IsAbTest() { return Bool("IsAbTest"); }

void SdkAndroidProxy::Statics512(const std::string& eventName, const std::string& ebk1,
                                 const std::string& ebk2, const StringPairs* expands) {
  // Both keys and the optional pairs are folded into one text, so Java gets just the event name
  // and that text.
  Void("Statics512", {eventName, SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, expands)});
}

void SdkAndroidProxy::Statics513(const std::string& eventName, const std::string& ebk1,
                                 const std::string& ebk2, const StringPairs* expands) {
  Void("Statics513", {eventName, SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, expands)});
}

bool SdkAndroidProxy::IsUpdateUser() { return Bool("IsUpdateUser"); }
// A failed call reads as no network.
bool SdkAndroidProxy::IsNetworkOk() { return Bool("IsNetworkOk"); }

}  // namespace Sdk
