#pragma once
// The day clock: network time advanced by the one-second tick, re-synced
// every 30 ticks, announcing each local midnight with "OnNewDayComing".
#include <cstdint>

#include "framework/singleton.h"
#include "platform/engine/wall_clock.h"

namespace Data {

class GameDateMgr : public Tavel::Singleton<GameDateMgr> {
 public:
  // Takes network time now; computes the next local midnight when none is
  // pending. Called at load, on resume and by the clock itself.
  void Check();
  // One second has passed (first step of the main scene's tick).
  void OnSecondTick();
  int64_t GetCurTime() const { return _curTime; }
  // _curTime as local date and time.
  engine::WallClock::LocalTime GetCurDateTime() const;
  // The SDK's network time in ms.
  static int64_t GetSdkNtpTime();

  int64_t nextDayTime() const { return _nextDayTime; }

 private:
  void OnNewDay();

  int64_t _curTime = 0;
  int64_t _nextDayTime = 0;
  int32_t _count = 0;
  int32_t _interval = 30;
};

}  // namespace Data
