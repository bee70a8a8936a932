#pragma once
// The frame loop. One frame, in this order: time advances; behaviours'
// Update in execution order; the UI stage; the tween stage; the routines;
// the draw stage; end of frame (destroyed objects are freed, a pending scene
// switch happens).
#include <cstdint>
#include <functional>

namespace engine {

enum class Stage { Ui, Tween, Draw };

namespace Engine {

// Resets all engine state (scenes, objects, time, routines, application
// and screen state, stage hooks but the persistent ones): tests start from
// a clean engine. Objects are freed without their hooks. Never call it from
// inside a hook or a routine.
void Reset();
// Runs one frame that took dtSeconds of unscaled time.
void Step(double dtSeconds);
// Adds a stage hook; returns an id for RemoveStageHook. Reset removes it.
// Hooks of one stage run in the order they were added.
uint64_t AddStageHook(Stage stage, std::function<void()> fn);
// The same, kept through Reset: for modules (UI toolkit, tweens) that hook
// themselves in once per process.
uint64_t AddPersistentStageHook(Stage stage, std::function<void()> fn);
void RemoveStageHook(uint64_t id);
// Calls OnApplicationQuit on every behaviour (once), then destroys every
// object (OnDisable, OnDestroy) and stops the run. A second call does
// nothing.
void Shutdown();

}  // namespace Engine

// Drives frames: real time sleeps to the target frame rate; the virtual
// clock steps a fixed 1/targetFrameRate as fast as it can.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Waits as needed and returns the unscaled seconds of the next frame.
  virtual double NextFrame() = 0;
};
class RealTimeDriver : public FrameDriver {
 public:
  double NextFrame() override;  // at most 1/3 s after a stall
 private:
  int64_t lastNs_ = 0;
  int64_t deadlineNs_ = 0;
};
class VirtualDriver : public FrameDriver {
 public:
  explicit VirtualDriver(double step = 0) : step_(step) {}
  double NextFrame() override;  // step, or 1/targetFrameRate when 0
 private:
  double step_;
};

}  // namespace engine
