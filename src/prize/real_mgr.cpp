/*
 * Runs the prize activity from one tick a second: day change, end of a round, start of the first
 * round, then the managers and the OnSecondTick event. CheckInit must come first, as it sets the
 * record, the event manager and the managers; until then ticks and event calls do nothing. The
 * steps that depend on network time treat a reading of 0 as no time and leave their work to a
 * later tick. Round state lives in the saved record that the managers also read and write.
 */
#include "prize/real_mgr.h"

#include "data/records/day_gate.h"
#include "data/records/saturating.h"
#include "framework/fui/f_window.h"
#include "framework/save_game.h"
#include "prize/data/reward_save_data.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_bubble_mgr.h"
#include "prize/real_data_mgr.h"
#include "prize/real_func_controller.h"
#include "prize/real_sdk_helper.h"
#include "prize/real_spin_mgr.h"
#include "prize/real_util.h"

namespace Real {

const std::string RealMgr::UiPackageName = "RealReward";
const std::string RealMgr::UiPackageName2 = "RealReward2";
// Statics in one source file are initialized in the order of their definitions, so the package
// names must stay above the paths built from them.
const std::string RealMgr::UI_PATH = "ui://" + RealMgr::UiPackageName + "/";
const std::string RealMgr::UI_PATH2 = "ui://" + RealMgr::UiPackageName2 + "/";

// Defined here, where the managers' types are complete: the unique_ptr members need that to
// destroy what they own.
RealMgr::RealMgr() = default;

// The hook holds this, so it must not outlive the presenter. An id of 0 means none was added.
RealMgr::~RealMgr() {
  if (_disposeHookId) Tavel::FWindow::RemoveDisposeHook(_disposeHookId);
}

void RealMgr::CheckInit() {
  if (_isInit) return;
  // Set before the parts are built, so a nested call returns at once instead of building them
  // twice.
  _isInit = true;
  _saveData = Tavel::SaveGameManager::Instance()->GetSaveGame<data::RewardSaveData>();
  EventMgr = std::make_unique<RealEventMgr>();
  _dataMgr = std::make_unique<Real::RealDataMgr>();
  DataMgr = _dataMgr.get();
  FuncController = static_cast<Real::RealFuncController*>(AddModuleMgr(std::make_unique<Real::RealFuncController>()));
  BubbleMgr = static_cast<Real::RealBubbleMgr*>(AddModuleMgr(std::make_unique<Real::RealBubbleMgr>()));
  SpinMgr = static_cast<Real::RealSpinMgr*>(AddModuleMgr(std::make_unique<Real::RealSpinMgr>()));
  LuckyPackageMgr = static_cast<Real::LuckyPackageMgr*>(AddModuleMgr(std::make_unique<Real::LuckyPackageMgr>()));
  // A prize dialog that closes takes its listeners with it.
  _disposeHookId = Tavel::FWindow::AddDisposeHook([this](const Tavel::FWindow* window) {
    if (EventMgr) EventMgr->RemoveListener(window);
  });
}

// The order of adding is the order in which managers get their ticks and new days. The returned
// pointer stays valid when _owned grows, since only the unique_ptr moves, not the manager.
RealModuleMgr* RealMgr::AddModuleMgr(std::unique_ptr<RealModuleMgr> mgr) {
  RealModuleMgr* raw = mgr.get();
  _owned.push_back(std::move(mgr));
  _moduleMgrList.push_back(raw);
  return raw;
}

// The day change comes before the managers' ticks, so they work on the new day's state within the
// same second. The event goes last, and listeners see the result of all steps.
void RealMgr::OnSecondTick() {
  if (!_isInit) return;
  ChekNewDay();
  CheckActivityRoundCount();
  CheckStartActivity();
  for (RealModuleMgr* mgr : _moduleMgrList) mgr->OnSecondTick();
  PushEvent(RealEventType::OnSecondTick, {});
}

void RealMgr::ChekNewDay() {
  const int64_t t = RealUtil::GetCurrentNtpTimeStamb();
  if (t == 0) {
    RealUtil::Log(Tag, "拿不到服务器时间！");
    return;
  }
  const std::string today = Data::DayGate::DayOf(t);
  // The very first reading only sets the starting point; no day change is reported for it.
  if (_saveData->LastRecordTimeStamp == 0) {
    _saveData->LastRecordTimeStamp = t;
    if (!_saveData->lastNewDay) _saveData->lastNewDay = today;
    RealUtil::Log(Tag, "更新最近一次记录的时间戳");
    return;
  }
  // A record from before the day was kept had the day of its last tick.
  if (!_saveData->lastNewDay) _saveData->lastNewDay = Data::DayGate::DayOf(_saveData->LastRecordTimeStamp);
  // Only a day later than any the module has had: a clock set back across
  // midnight, or a trip west, brings no second day change.
  if (Data::DayGate::TryStart(_saveData->lastNewDay, today)) {
    RealUtil::Log(Tag, "last=" + RealUtil::FrmatDate(_saveData->LastRecordTimeStamp), "now=" + RealUtil::FrmatDate(t));
    OnNewDay();
  }
  // Written last, because the log and the fallback for a missing lastNewDay above need the
  // previous tick's stamp.
  _saveData->LastRecordTimeStamp = t;
}

void RealMgr::OnNewDay() {
  RealUtil::Log(Tag, "RealMgr OnNewDay");
  for (RealModuleMgr* mgr : _moduleMgrList) mgr->OnNewDay();
}

// The end second already belongs to the next round: with endTime 1000, the round runs at 999 and
// is replaced at 1000. isInActivity stays true, so later rounds follow without another test of the
// dollars.
void RealMgr::CheckActivityRoundCount() {
  const int64_t now = RealUtil::GetCurrentNtpTimeSecond();
  if (now == 0 || !_saveData->isInActivity || now < _saveData->endTime) return;
  RealUtil::Log(Tag, "ResetActivityData ntpTime=" + RealUtil::FrmatDate(now),
                "endTime=" + RealUtil::FrmatDate(_saveData->endTime));
  ResetActivityData();
}

void RealMgr::CheckStartActivity() {
  if (_saveData->fun_switch != 1 || _saveData->isInActivity) return;
  // Must pass before isInActivity is set: ResetActivityData does nothing without network time,
  // which would leave a started activity with no dates of its own.
  if (RealUtil::GetCurrentNtpTimeSecond() == 0) {
    RealUtil::Log(Tag, "ntp time error");
    return;
  }
  if (!FuncController->CanStartActivity()) return;
  RealSdkHelper::LoadRewardAd();
  RealUtil::Log(Tag, "On Activity Start, condition=" + std::to_string(_saveData->saveCondition));
  _saveData->isInActivity = true;
  ResetActivityData();
}

void RealMgr::ResetActivityData() {
  if (RealUtil::GetCurrentNtpTimeSecond() == 0) {
    RealUtil::Log(Tag, "ResetActivityData failed !!!  ntp time error");
    return;
  }
  _saveData->startTime = RealUtil::GetTimeStamp(RealUtil::GetTodayNtpDateTime());
  _saveData->endTime = RealUtil::GetTimeStampEndOfDays(ActivityDays);
  // Chips, bubbles and spin slots last one round. The emptied spin list makes
  // RealSpinMgr::CheckRefreshSpinData deal a new set, while spinRoundCount is kept, so the make-up
  // of the sets does not start over.
  _saveData->rewardDatas.clear();
  _saveData->bubbleDatas.clear();
  _saveData->spinList.clear();
  _saveData->roundCount = Data::SaturatingAdd(_saveData->roundCount, 1);
  RealUtil::Log(Tag, "roundCount=" + std::to_string(_saveData->roundCount),
                "startTime=" + RealUtil::FrmatDate(_saveData->startTime),
                "endTime=" + RealUtil::FrmatDate(_saveData->endTime));
  // Pushed once the dates and the count are complete, since listeners may read them at once.
  PushEvent(RealEventType::OnNewActivityComing, {});
}

// Before CheckInit a listener is dropped, not queued, so owners must register after it.
void RealMgr::AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack) {
  if (EventMgr) EventMgr->AddListener(objKey, eventKey, std::move(callBack));
}
void RealMgr::AddListener(const void* objKey, RealEventType eventKey, RealCallBackArgs callBack) {
  if (EventMgr) EventMgr->AddListener(objKey, eventKey, std::move(callBack));
}
// A UI owner has to be passed as a gui::Object pointer; as a const void* it would take the
// overload above and lose the tie to its disposal.
void RealMgr::AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBack callBack) {
  if (EventMgr) EventMgr->AddListener(objKey, eventKey, std::move(callBack));
}
void RealMgr::AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBackArgs callBack) {
  if (EventMgr) EventMgr->AddListener(objKey, eventKey, std::move(callBack));
}
void RealMgr::RemoveListener(const void* objKey) {
  if (EventMgr) EventMgr->RemoveListener(objKey);
}
void RealMgr::PushEvent(RealEventType eventKey, const std::vector<std::any>& args) {
  if (EventMgr) EventMgr->PushEvent(eventKey, args);
}

std::string RealMgr::GetActivityRunTimeStr() {
  const int64_t now = RealUtil::GetCurrentNtpTimeSecond();
  if (now == 0 || !_saveData) return "time error";
  // Local days: a round ends at a local midnight, whatever DST did between.
  const int64_t left = RealUtil::LocalSecondsBetween(now, _saveData->endTime);
  // A full round of 999 days is 86,313,600 seconds, which fits an int.
  return RealUtil::FormatTime(static_cast<int>(left), "Dd:Hh:Mm");
}

}  // namespace Real
