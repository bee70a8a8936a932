#pragma once
// The process-wide frame timer, a behaviour on "TavelFramework". Each frame
// it advances every timer it made, from the last made to the first, and
// recycles disposed timers (at most 10 kept per timer class).
//
// Frame order: ExecutionOrder -200, before Loom (-100) and the scene
// behaviours (0).
//
//   auto t = TimerManager::Once(0.8f, [this] { ... }, false, this);
//   t.Start();                       // callers start at once
//   TimerManager::CancelOwner(this); // when the owner goes away
#include <functional>
#include <memory>
#include <vector>

#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "framework/stimer.h"
#include "framework/timer.h"

namespace Tavel {

class TimerManager : public BehaviourSingletonAutoInstance<TimerManager> {
 public:
  static constexpr int kExecutionOrder = -200;
  static constexpr int kPoolMaxPerClass = 10;

  // A one-shot timer, listed but not running until Start(). `owner` tags it
  // for CancelOwner (may be null).
  TimerHandle CreateOnceTimer(float delay, std::function<void()> completedCb, bool ignoreScale = false,
                              const void* owner = nullptr);
  TimerHandle CreateRepeatTimer(float delay, float interval, float seconds,
                                std::function<void(float)> intervalCb, std::function<void()> completedCb,
                                bool ignoreScale = false, const void* owner = nullptr);
  TimerHandle CreateFoolishTimer(float delay, float interval, float seconds,
                                 std::function<void(float)> intervalCb, std::function<void()> completedCb,
                                 bool ignoreScale = false, const void* owner = nullptr);
  // Disposes every timer (no callbacks), empties the list and forgets the
  // pooled timers: every handle held anywhere goes stale.
  void Dispose();
  // Disposes the timers tagged with `owner` (no callbacks).
  void CancelOwnerTimers(const void* owner);

  // Static forms on Instance().
  static TimerHandle Once(float delay, std::function<void()> completedCb, bool ignoreScale = false,
                          const void* owner = nullptr);
  static TimerHandle Repeat(float delay, float interval, float seconds, std::function<void(float)> intervalCb,
                            std::function<void()> completedCb, bool ignoreScale = false,
                            const void* owner = nullptr);
  static TimerHandle Foolish(float delay, float interval, float seconds, std::function<void(float)> intervalCb,
                             std::function<void()> completedCb, bool ignoreScale = false,
                             const void* owner = nullptr);
  static void CancelOwner(const void* owner);

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Update() override;

  // Timers listed now, and timers of class T waiting in the pool.
  size_t TimerCount() const { return m_TimerList.size(); }
  template <typename T>
  int PooledCount() const { return m_TimerPool.CountOf<T>(); }

 private:
  template <typename T>
  T* Take();

  std::vector<std::unique_ptr<Timer>> m_TimerList;
  ObjectPool<ITimer> m_TimerPool{kPoolMaxPerClass};
  bool _walking = false;
  bool _disposedDuringWalk = false;
};

}  // namespace Tavel
