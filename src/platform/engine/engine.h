#pragma once
//------------------------------------------------------------------------------
// engine - scene objects, behaviours, routines, scenes, time and the frame loop
//
// The stand-in for the phone engine the game runs on. Every other platform
// module stands on it; it stands on no other module of ours.
//
// HEADERS:
//   engine.h        the frame loop, stage hooks, frame drivers (this file)
//   object.h        scene objects, behaviours and their hooks, Ref<T> handles
//   routine.h       resumable routines (C++20 coroutines) and their waits
//   scene.h         scenes by name, asynchronous scene loading
//   time.h          scaled and unscaled frame time
//   application.h   run state, pause, quit, platform, screen and safe area
//   wall_clock.h    the device clock, the local time zone
//   random.h        randomness with one deterministic switch, GUIDs
//   log.h, paths.h  the engine log; the data and asset folders
//   canvas.h        state-only canvas components (screen fitting, canvas
//                   windows, buttons) and canvas pointer input
//   object_template.h  object templates, instantiated by a component registry
//   engine_core.h   internal to the engine's sources
//
// DEPENDENCIES:
//   fmt, spdlog     formatting and the engine log (stderr and a log file)
//   Threads         the real-time driver's sleep; locks in the log and GUIDs
//   tzdata          the system's zone database, for local time
//
// NOTES:
//   Main thread only, except the log and Random::NewGuid, which any thread
//   may call; other threads hand their work to the framework's main-thread
//   queue. Scene objects are owned by their parent or their scene; Destroy
//   turns Ref<T> handles null at once, stops the object's routines, and
//   frees it at the end of the frame after OnDisable and OnDestroy. A hook
//   that throws is logged and the frame goes on. State is process-wide:
//   Engine::Reset() gives tests a clean engine (persistent stage hooks stay).
//   The engine knows nothing of the game: the app registers names such as
//   the data folder's (Paths::SetAppFolderName).
//------------------------------------------------------------------------------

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
