#pragma once
// The main-thread queue: code on other threads (the Java SDK's callbacks)
// hands work to the engine's main thread through QueueOnMainThread. The
// queued actions run in the next frame, in queued order, outside any lock.
//
// Frame order: Loom runs at ExecutionOrder -100, after TimerManager (-200)
// and before the scene behaviours (0).
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/object.h"

namespace Tavel {

class Loom : public engine::Behaviour {
 public:
  static constexpr const char* kName = "Loom";
  static constexpr int kExecutionOrder = -100;
  static constexpr int maxThreads = 8;

  struct DelayedQueueItem {
    double time = 0;  // game time (seconds) at which it falls due
    std::function<void()> action;
    // Queued off the main thread: time is fixed by the next frame runner as
    // its game time + delay.
    bool timeFixed = true;
    float delay = 0;
  };

  // The queue in use. On first read (main thread, while the engine runs)
  // makes the "Loom" object, marked to survive scene changes. Null when no
  // queue exists and none can be made.
  static Loom* Current();
  static bool initialized();

  // Callable from any thread; returns at once. A null action is not
  // queued; with no queue (the app is quitting) the action is dropped.
  // With time > 0 the action runs in the first frame whose game time is at
  // or past now + time (queued off the main thread, "now" is the game time
  // of the frame that first sees it).
  static void QueueOnMainThread(std::function<void()> action);
  static void QueueOnMainThread(std::function<void()> action, float time);

  // Runs the action on a background thread, at most maxThreads at once
  // (waits 1 ms at a time for a free slot). What it throws is swallowed.
  static void RunAsync(std::function<void()> action);
  static int numThreads();

  Loom();
  ~Loom() override;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // Actions waiting for the next frame (tests and diagnostics).
  size_t PendingCount() const;

 private:
  struct Queue;
  void Register();
  void Unregister();

  std::shared_ptr<Queue> _queue;
  // Working copies of one frame; only the frame runner touches them.
  std::vector<std::function<void()>> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace Tavel
