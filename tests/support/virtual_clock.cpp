/*
 * Steps the engine frame by frame while its wall clock is virtual. StepFrames, Advance and
 * RunUntil all run their frames through Step, and the last two measure unscaled engine time, so
 * moving the device clock does not change how long they wait.
 */
#include "support/virtual_clock.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"

namespace testsupport {

VirtualClock::VirtualClock(int64_t startUtcMs, double frameSeconds)
    : frame_(frameSeconds), previousZone_(engine::WallClock::TimeZone()) {
  engine::WallClock::SetVirtual(startUtcMs);
}

VirtualClock::~VirtualClock() {
  engine::WallClock::UseReal();
  if (engine::WallClock::TimeZone() != previousZone_) engine::WallClock::SetTimeZone(previousZone_);
}

void VirtualClock::Step(double dt) { engine::Engine::Step(dt > 0 ? dt : frame_); }

void VirtualClock::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void VirtualClock::Advance(double seconds) {
  // The tiny allowance absorbs rounding: one second of 1/60 s frames takes 60 steps even if their
  // sum falls just short of 1.
  const double end = engine::Time::unscaledTimeAsDouble() + seconds - 1e-9;
  while (engine::Time::unscaledTimeAsDouble() < end) Step();
}

bool VirtualClock::RunUntil(const std::function<bool()>& ready, double maxSeconds) {
  const double end = engine::Time::unscaledTimeAsDouble() + maxSeconds - 1e-9;
  // ready is asked before the deadline is checked, so a condition already true runs no frame and
  // the last frame's result still counts.
  while (!ready()) {
    if (engine::Time::unscaledTimeAsDouble() >= end) return false;
    Step();
  }
  return true;
}

void VirtualClock::SetDeviceTime(int64_t utcMs) { engine::WallClock::SetVirtual(utcMs); }

void VirtualClock::MoveDeviceTime(int64_t deltaMs) {
  engine::WallClock::SetVirtual(engine::WallClock::NowUtcMs() + deltaMs);
}

void VirtualClock::SetTimeZone(const std::string& zone) { engine::WallClock::SetTimeZone(zone); }

}  // namespace testsupport
