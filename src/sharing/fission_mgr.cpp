/*
 * Joins the SDK's two sharing switches with the game's own switch into one visibility, and tells
 * listeners when an SDK report changes it. CheckInit has to come first: it subscribes to the
 * game's switch events, and until then the guarded methods return without acting. Game switches
 * come in through OnGameSwitchCheck and are passed on to the SDK, whose answers come back through
 * OnShareSwitchStateChange and ShowShareReward. OnSecondTick leads to the periodic search for
 * completed shares.
 */
#include "sharing/fission_mgr.h"

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"
#include "sdk/text_format.h"

namespace AppSettings::Fission {

std::unique_ptr<FissionMgr> FissionMgr::_sInstance;

FissionMgr& FissionMgr::instance() {
  if (!_sInstance) _sInstance = std::make_unique<FissionMgr>();
  return *_sInstance;
}

void FissionMgr::ResetInstance() {
  // The bus must not call into the manager that goes.
  if (_sInstance) Tavel::EventManager::RemoveListenersOf(_sInstance.get());
  _sInstance.reset();
}

std::string FissionMgr::ClickKey() { return std::string(SP_DATA_FILE_FIX) + KEY_HAS_CLICK_ICON; }

// A missing mark reads as 0, so a new player sees the dot; ClickEnterIcon stores the 1 that ends
// it.
bool FissionMgr::ShowIconRed() const { return prefs::PlayerPrefs::GetInt(ClickKey(), 0) != 1; }

std::string FissionMgr::ShowTargetRewardVal() const { return "$" + Sdk::TextFormat::Number(targetRewardVal); }

void FissionMgr::Log(const std::string& msg) const {
  // Before CheckInit the SDK's own switch decides, so a dropped report
  // still leaves its line.
  const bool on = hasInit ? neeLog : Sdk::DebugUtils::IsLog();
  if (on) engine::Log::Info("{} >> {}", TAG, msg);
}

bool FissionMgr::CheckHasInit() const {
  if (!hasInit) Log("Has Not Init");
  return hasInit;
}

void FissionMgr::CheckInit() {
  if (hasInit) return;
  // Set before the switch check below, since SetShareAppSwitch refuses to act while this is false.
  hasInit = true;
  // Read once: from here on Log follows this copy and no longer asks DebugUtils.
  neeLog = Sdk::SdkMgr::Instance().NeedLog();
  Tavel::EventManager::AddListener(Constant::Event::OnLuckyABFunChange,
                                   Tavel::CallBackFunc(this, &FissionMgr::OnGameSwitchCheck));
  Tavel::EventManager::AddListener(Constant::Event::OnAuditModeABFunChange,
                                   Tavel::CallBackFunc(this, &FissionMgr::OnGameSwitchCheck));
  // The listeners bring only later changes, so the present state is read here.
  OnGameSwitchCheck();
  Log("CheckInit");
}

// The event's payload is ignored and both states are read afresh, so either event leads to the
// same result. Audit mode wins: with earning and audit both on, the switch is closed.
void FissionMgr::OnGameSwitchCheck(const std::any&) {
  const bool audit = Util::CommonUtil::isAuditModeOpen();
  const bool earning = Util::CommonUtil::isFunOpen();
  const bool app = earning && !audit;
  if (Sdk::DebugUtils::IsLog()) {
    using Sdk::TextFormat::Bool;
    Log(std::string("[AuditMode]:State=") + Bool(audit) + ", Zhuan State=" + Bool(earning) + " result=" + Bool(app));
  }
  // AppSwitch starts false, so a game that starts closed sends the SDK nothing.
  if (app != AppSwitch) SetShareAppSwitch(app);
}

void FissionMgr::SetShareAppSwitch(bool open) {
  if (!CheckHasInit()) return;
  // Stored before the SDK is told, so a report arriving during that call would already see the new
  // value.
  AppSwitch = open;
  Sdk::SdkMgr::Instance().SetShareAppSwitch(open);
}

void FissionMgr::StartShareScene() {
  if (!CheckHasInit()) return;
  Log("StartShareScene");
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.StartShareScene();
  Log("SetShareListener");
  // The SDK answers through the sharing callback, not through an action.
  sdk.SetShareListener(nullptr);
}

void FissionMgr::OnShareSwitchStateChange(bool fission, bool cross, int type, double value) {
  if (!CheckHasInit()) return;
  using Sdk::TextFormat::Bool;
  Log(std::string("OnShareSwitchStateChange, fissionSwitchOpen=") + Bool(fission) + ", crossSwitchOpen=" +
      Bool(cross) + ", rewardType=" + std::to_string(type) + ", targetRewardVal=" + Sdk::TextFormat::Number(value));
  // Taken before the fields change, as the comparisons below need the visibility from before this
  // report.
  const bool old = ShowEnter();
  fissionSwitchOpen = fission;
  crossSwitchOpen = cross;
  rewardType = type;
  targetRewardVal = value;
  if (fission || cross) {
    // With at least one SDK switch open, visibility depends on AppSwitch alone, so this equals
    // what ShowEnter now returns.
    const bool now = AppSwitch;
    if (now == old) return;
    // Turning visible looks for completed shares at once, even in a round.
    if (now) Sdk::SdkMgr::Instance().CheckShare();
    CallSwitchListeners();
    return;
  }
  // Both SDK switches are closed, so the entry is hidden now; listeners hear of it only if it was
  // visible before.
  if (!old) return;
  CallSwitchListeners();
}

void FissionMgr::CallSwitchListeners() {
  // A copy: a listener may add or remove listeners.
  const auto listeners = _switchListener;
  for (const auto& [tag, callback] : listeners) callback();
}

// The tag is only compared, never dereferenced, and the same pointer is needed to remove the
// entry. A null tag or an empty callback is ignored, so CallSwitchListeners can call each entry
// unchecked.
void FissionMgr::AddSwitchListener(const void* tag, OnFissionSwitchChange callback) {
  if (!tag || !callback) return;
  for (const auto& entry : _switchListener)
    if (entry.first == tag) return;
  // Copied and not moved, because the callback is still needed for the first call below.
  _switchListener.emplace_back(tag, callback);
  callback();
}

void FissionMgr::RemoveSwitchListener(const void* tag) {
  std::erase_if(_switchListener, [tag](const auto& entry) { return entry.first == tag; });
}

// Holds one effect: a new one replaces the old, and an empty one turns the effect off.
void FissionMgr::AddFissionRewardEffect(OnFissionRewardEffect effect) { _rewardEffect = std::move(effect); }

void FissionMgr::CheckShare() {
  if (!CheckHasInit()) return;
  if (_isPlayGaming) {
    Log("Playing game...Not check share");
    return;
  }
  if (ShowEnter()) Sdk::SdkMgr::Instance().CheckShare();
}

void FissionMgr::ShowShareReward(int type, double value) {
  if (!CheckHasInit()) return;
  Log(std::string("ShowShareReward, ShowEnter=") + Sdk::TextFormat::Bool(ShowEnter()) +
      ", rewardType=" + std::to_string(type) + ", rewardVal=" + Sdk::TextFormat::Number(value));
  // The SDK grants the reward; the game only shows it, and only where the
  // entry is.
  if (ShowEnter() && _rewardEffect) _rewardEffect();
}

void FissionMgr::ClickEnterIcon() {
  if (!CheckHasInit()) return;
  Log("ClickEnterIcon");
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  sdk.Statics512("c_share_icon");
  sdk.EnterShare(1);
  prefs::PlayerPrefs::SetInt(ClickKey(), 1);
  prefs::PlayerPrefs::Save();
}

void FissionMgr::OnShowEnterIcon() {
  Log("ShowEnterIcon");
  Sdk::SdkMgr::Instance().Statics512("s_share_icon");
}

void FissionMgr::OnSecondTick() {
  // Tests the flag directly, since CheckHasInit could write a log line on every tick.
  if (!hasInit) return;
  if (++_currentTimeIndex <= GAME_CHECK_TIME_INTERVAL) return;
  // Restarted before the visibility check, so a hidden entry or a running round skips this check
  // and waits another 121 ticks.
  _currentTimeIndex = 0;
  if (!ShowEnter()) return;
  Log("Is Time To Check GoGoGo");
  CheckShare();
}

}  // namespace AppSettings::Fission
