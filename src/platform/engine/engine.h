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

// Resets all engine state (scenes, objects, time, routines): tests start
// from a clean engine. Also makes the empty root of the first scene.
void Reset();
// Runs one frame that took dtSeconds of unscaled time.
void Step(double dtSeconds);
// Adds a stage hook; returns an id for RemoveStageHook.
uint64_t AddStageHook(Stage stage, std::function<void()> fn);
void RemoveStageHook(uint64_t id);
// Calls OnApplicationQuit on every behaviour (once) and stops the run.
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
  double NextFrame() override;
 private:
  int64_t lastNs_ = 0;
};
class VirtualDriver : public FrameDriver {
 public:
  explicit VirtualDriver(double step = 0) : step_(step) {}
  double NextFrame() override;  // step, or 1/targetFrameRate when 0
 private:
  double step_;
};

}  // namespace engine
