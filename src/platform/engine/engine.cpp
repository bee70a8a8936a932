// The frame loop and the frame drivers.
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/engine_core.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/wall_clock.h"

namespace engine {

EngineCore::State& EngineCore::S() {
  static State state;
  return state;
}

EngineCore::State::~State() {
  DestroyAllRoutines();
  std::vector<std::unique_ptr<GameObject>> doomed;
  doomed.swap(roots);
  doomed.clear();
  DestroyAllRoutines();
}

namespace {

void RunStage(Stage stage) {
  auto& s = EngineCore::S();
  // Hooks added during the stage wait for the next frame; removed ones are
  // skipped.
  std::vector<uint64_t> ids;
  for (const auto& h : s.hooks)
    if (h.stage == stage) ids.push_back(h.id);
  for (uint64_t id : ids) {
    auto it = std::find_if(s.hooks.begin(), s.hooks.end(), [id](const auto& h) { return h.id == id; });
    if (it == s.hooks.end() || !it->fn) continue;
    std::function<void()> fn = it->fn;  // the hook may remove itself
    EngineCore::Call("stage hook", fn);
  }
}

}  // namespace

void EngineCore::RunBehaviourStage() {
  std::vector<Behaviour*> list = SortedBehaviours();
  // Start runs before the first Update, for every behaviour due this frame.
  for (Behaviour* b : list) {
    if (b->IsDestroyed() || b->started_ || !IsLive(b)) continue;
    b->started_ = true;
    Call("Start", [b] { b->Start(); });
  }
  for (Behaviour* b : list) {
    if (b->IsDestroyed() || !b->started_ || !IsLive(b)) continue;
    Call("Update", [b] { b->Update(); });
  }
}

bool EngineCore::IsLive(const Behaviour* b) { return !b->destroyed_ && b->enableCalled_; }

namespace Engine {

void Reset() {
  auto& s = EngineCore::S();
  EngineCore::DestroyAllRoutines();
  // Freed without hooks: a test's leftovers must not call into what the
  // test already tore down.
  {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.swap(s.roots);
    roots.clear();
  }
  EngineCore::DestroyAllRoutines();  // any started by destructors
  s.behaviours.clear();
  s.behavioursSorted = true;
  s.anyDestroyed = false;
  s.deltaTime = s.unscaledDeltaTime = s.time = s.unscaledTime = 0;
  s.timeScale = 1.0f;
  s.frameCount = 0;
  s.targetFrameRate = 60;
  s.playing = true;
  s.paused = false;
  s.quitRequested = false;
  s.shutDown = false;
  s.platform = RuntimePlatform::Desktop;
  s.screenWidth = 720;
  s.screenHeight = 1280;
  s.safeAreaSet = false;
  s.safeArea = Rect{};
  s.sleepTimeout = -2;
  std::erase_if(s.hooks, [](const auto& h) { return !h.persistent; });
  s.scenes.clear();
  s.activeScene.clear();
  s.pendingLoad.reset();
}

void Step(double dtSeconds) {
  auto& s = EngineCore::S();
  if (!std::isfinite(dtSeconds) || dtSeconds < 0) dtSeconds = 0;
  // Time advances.
  ++s.frameCount;
  s.unscaledDeltaTime = dtSeconds;
  s.deltaTime = dtSeconds * static_cast<double>(s.timeScale);
  s.unscaledTime += dtSeconds;
  s.time += s.deltaTime;
  if (WallClock::IsVirtual()) WallClock::AdvanceVirtual(dtSeconds);

  EngineCore::RunBehaviourStage();
  RunStage(Stage::Ui);
  RunStage(Stage::Tween);
  EngineCore::RunRoutineStage();
  RunStage(Stage::Draw);

  // End of frame.
  EngineCore::SweepDestroyed();
  EngineCore::AdvanceSceneLoad();
}

uint64_t AddStageHook(Stage stage, std::function<void()> fn) {
  auto& s = EngineCore::S();
  uint64_t id = s.nextHookId++;
  s.hooks.push_back({id, stage, std::move(fn), false});
  return id;
}

uint64_t AddPersistentStageHook(Stage stage, std::function<void()> fn) {
  auto& s = EngineCore::S();
  uint64_t id = s.nextHookId++;
  s.hooks.push_back({id, stage, std::move(fn), true});
  return id;
}

void RemoveStageHook(uint64_t id) {
  auto& s = EngineCore::S();
  std::erase_if(s.hooks, [id](const auto& h) { return h.id == id; });
}

void Shutdown() {
  auto& s = EngineCore::S();
  if (s.shutDown) return;
  s.shutDown = true;
  for (Behaviour* b : EngineCore::SortedBehaviours()) {
    if (b->IsDestroyed() || !EngineCore::IsAwoken(b)) continue;
    EngineCore::Call("OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
  // Everything goes, surviving objects too, with their hooks.
  EngineCore::DestroySceneRoots(false);
  EngineCore::DestroyAllRoutines();
  s.pendingLoad.reset();
  s.playing = false;
}

}  // namespace Engine

bool EngineCore::IsAwoken(const Behaviour* b) { return b->awoken_; }

// ---- Frame drivers ----

namespace {
int EffectiveFrameRate() {
  int fps = Time::targetFrameRate();
  return fps > 0 ? fps : 60;
}
int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
// A frame after a long stall (debugger, suspended laptop) counts as this
// much, so timers do not all fire at once.
constexpr double kMaxDelta = 1.0 / 3.0;
}  // namespace

double RealTimeDriver::NextFrame() {
  const int64_t period = 1'000'000'000LL / EffectiveFrameRate();
  int64_t now = NowNs();
  if (lastNs_ == 0) {
    lastNs_ = now;
    deadlineNs_ = now + period;
    return static_cast<double>(period) / 1e9;
  }
  if (now < deadlineNs_) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(deadlineNs_ - now));
    now = NowNs();
  }
  // Keep a steady cadence; after falling behind by more than a frame,
  // start over from now instead of rushing to catch up.
  deadlineNs_ += period;
  if (deadlineNs_ < now) deadlineNs_ = now + period;
  double dt = static_cast<double>(now - lastNs_) / 1e9;
  lastNs_ = now;
  return std::min(dt, kMaxDelta);
}

double VirtualDriver::NextFrame() {
  if (step_ > 0) return step_;
  return 1.0 / EffectiveFrameRate();
}

}  // namespace engine
