#include "data/records/game_date_mgr.h"

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/utils.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace Data {

int64_t GameDateMgr::GetSdkNtpTime() { return Sdk::SdkMgr::Instance().GetCurrentNtpTime(); }

engine::WallClock::LocalTime GameDateMgr::GetCurDateTime() const {
  return Other::Utils::JavaTimeStampToDateTime(static_cast<double>(_curTime));
}

void GameDateMgr::Check() {
  _count = 0;
  _curTime = GetSdkNtpTime();
  if (_nextDayTime != 0) return;
  // 00:00 of the local day after _curTime's (wherever that midnight falls
  // in UTC on a day that changes its offset).
  _nextDayTime = engine::WallClock::NextLocalMidnight(_curTime);
  Sdk::DebugUtils::Log("_nextDayTime:{}", _nextDayTime);
}

void GameDateMgr::OnSecondTick() {
  // A tick before the first synchronisation has no midnight to compare
  // with: synchronise instead of announcing a day.
  if (_nextDayTime == 0) {
    Check();
    return;
  }
  _curTime += 1000;
  if (_curTime >= _nextDayTime) {
    OnNewDay();
    return;
  }
  _count += 1;
  if (_count >= _interval) Check();
}

void GameDateMgr::OnNewDay() {
  const int64_t passed = _nextDayTime;
  Tavel::EventManager::TriggerEvent(Constant::Event::OnNewDayComing);
  _nextDayTime = 0;
  Check();
  // Network time may lag the counted ticks by a moment; the midnight just
  // announced must not be announced again.
  if (_nextDayTime <= passed) _nextDayTime = engine::WallClock::NextLocalMidnight(passed);
}

}  // namespace Data
