// The routine scheduler: starts, resumes and ends the coroutines that
// behaviours run.
#include "platform/engine/routine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/engine_core.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
// 240 frames of 1/60 s add up to a hair under 4 s in doubles; a wait must
// still end on frame 240.
constexpr double kTimeTolerance = 1e-9;

// NaN, infinite and negative waits become 0, so they end at the routine's next check and cannot
// hang it.
double SafeSeconds(double s) { return std::isfinite(s) && s > 0 ? s : 0.0; }

// Frees the coroutine frame but leaves the entry in s.routines with a null handle; RunRoutineStage
// drops such entries at its end, so loops over the list have to test the handle.
void Finish(EngineCore::RoutineEntry* e) {
  auto& s = EngineCore::S();
  s.routineById.erase(e->id);
  Routine::Handle h = e->handle;
  e->handle = nullptr;
  e->dead = true;
  // Destroying the frame runs the routine's local destructors, which may
  // call back into the engine; the entry is already unlinked.
  if (h) h.destroy();
}

// The running flag makes StopRoutine only mark the entry while the routine's own code is on the
// stack. Destroying the frame there would pull it from under itself, so a stop from inside takes
// effect here, after the suspend.
void Resume(EngineCore::RoutineEntry* e) {
  e->running = true;
  e->handle.resume();
  e->running = false;
  if (e->dead || e->handle.done()) Finish(e);
}

// Tells whether the routine's current wait is over. A condition that throws sets failed, which
// makes the caller end the routine, as it would otherwise throw again each frame.
bool Ready(EngineCore::RoutineEntry* e, bool& failed) {
  WaitState& w = e->handle.promise().wait;
  if (std::holds_alternative<WaitNextFrame>(w)) return true;
  if (auto* t = std::get_if<WaitScaledUntil>(&w)) return Time::timeAsDouble() + kTimeTolerance >= t->time;
  if (auto* t = std::get_if<WaitUnscaledUntil>(&w))
    return Time::unscaledTimeAsDouble() + kTimeTolerance >= t->time;
  if (auto* p = std::get_if<WaitPredicate>(&w)) {
    // An empty condition counts as met, like a null operation below, so neither can block a
    // routine for good.
    if (!p->ready) return true;
    try {
      return p->ready();
    } catch (const std::exception& ex) {
      Log::Error("engine: routine wait condition failed: {}", ex.what());
    } catch (...) {
      Log::Error("engine: routine wait condition failed");
    }
    failed = true;
    return false;
  }
  if (auto* o = std::get_if<WaitOperation>(&w)) return !o->op || o->op->isDone();
  // A routine that has ended or was never started is not running, so waiting on it is over at
  // once.
  if (auto* r = std::get_if<WaitOtherRoutine>(&w)) return !EngineCore::RoutineRunning(r->id);
  return true;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the current exception to learn its type. It goes no further than the log, and the
    // coroutine then moves to its final suspend point.
    throw;
  } catch (const std::exception& e) {
    Log::Error("engine: routine failed: {}", e.what());
  } catch (...) {
    Log::Error("engine: routine failed with an unknown exception");
  }
}

bool RoutineHandle::IsRunning() const { return id != 0 && EngineCore::RoutineRunning(id); }

detail::WaitAwaiter WaitForSeconds(double seconds) {
  // The end is fixed when this is called, not when it is awaited: a 2 s wait made at time 10 ends
  // at the first check from time 12 on.
  return {WaitScaledUntil{Time::timeAsDouble() + SafeSeconds(seconds)}};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {WaitUnscaledUntil{Time::unscaledTimeAsDouble() + SafeSeconds(seconds)}};
}

bool EngineCore::RoutineRunning(uint64_t id) {
  auto& s = S();
  auto it = s.routineById.find(id);
  // A routine stopped from inside stays in the map until it suspends, but already counts as ended.
  return it != s.routineById.end() && !it->second->dead;
}

RoutineHandle EngineCore::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner || owner->destroyed_ || !owner->gameObject_ || owner->gameObject_->destroyed_) {
    Log::Warning("engine: routine not started: its behaviour is destroyed");
    return {};
  }
  if (!owner->gameObject_->activeInHierarchy()) {
    Log::Warning("engine: routine not started: object '{}' is inactive", owner->gameObject_->name());
    return {};
  }
  auto& s = S();
  auto entry = std::make_unique<RoutineEntry>();
  RoutineEntry* e = entry.get();
  e->id = s.nextRoutineId++;
  e->handle = routine.Release();
  e->owner = owner;
  // RunRoutineStage skips routines started in the current frame, so a first wait never ends in the
  // frame it began.
  e->startFrame = s.frameCount;
  // The entry is held by pointer, so e stays valid when a routine started inside Resume makes the
  // vector grow.
  s.routines.push_back(std::move(entry));
  s.routineById[e->id] = e;
  uint64_t id = e->id;
  Resume(e);
  return {id};
}

void EngineCore::StopRoutine(uint64_t id) {
  auto& s = S();
  auto it = s.routineById.find(id);
  if (it == s.routineById.end()) return;
  RoutineEntry* e = it->second;
  if (e->running) {
    e->dead = true;  // ends when it next suspends
    return;
  }
  Finish(e);
}

void EngineCore::StopRoutinesOf(const Behaviour* owner) {
  auto& s = S();
  if (s.routineById.empty()) return;
  // Ids are gathered first because ending a routine runs its destructors, which may start or stop
  // others and change the list during the loop.
  std::vector<uint64_t> ids;
  for (const auto& e : s.routines)
    if (e->owner == owner && e->handle && !e->dead) ids.push_back(e->id);
  for (uint64_t id : ids) StopRoutine(id);
}

void EngineCore::RunRoutineStage() {
  auto& s = S();
  // Works on a snapshot of ids, since any resumed routine may start or stop others.
  std::vector<uint64_t> ids;
  ids.reserve(s.routines.size());
  for (const auto& e : s.routines)
    if (e->handle && !e->dead && e->startFrame != s.frameCount) ids.push_back(e->id);
  for (uint64_t id : ids) {
    // Looked up again by id because an earlier routine in this pass may have ended this one.
    auto it = s.routineById.find(id);
    if (it == s.routineById.end()) continue;
    RoutineEntry* e = it->second;
    if (e->dead || e->running) continue;
    bool failed = false;
    bool ready = Ready(e, failed);
    if (failed) {
      Finish(e);
      continue;
    }
    if (ready) Resume(e);
  }
  // Drop the entries of routines that ended.
  std::erase_if(s.routines, [](const auto& e) { return !e->handle; });
}

void EngineCore::DestroyAllRoutines() {
  auto& s = S();
  // Each batch is swapped out before it is finished, so a destructor that starts a routine adds to
  // the fresh list, and the loop repeats until none are left. The handle test skips entries that
  // another's destructor has already stopped.
  while (!s.routines.empty()) {
    std::vector<std::unique_ptr<RoutineEntry>> batch;
    batch.swap(s.routines);
    for (auto& e : batch)
      if (e->handle) Finish(e.get());
  }
  s.routineById.clear();
}

}  // namespace engine
