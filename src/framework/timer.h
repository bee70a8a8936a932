#pragma once
// Frame timers run by TimerManager: a one-shot Timer, and RepeatTimer and
// FoolishTimer that also call back at an interval.
#include <cstdint>
#include <functional>
#include <memory>

namespace Tavel {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual bool ignoreScale() const = 0;
  virtual bool IsDispose() const = 0;
  virtual float Delay() const = 0;
  virtual void Start() = 0;
  virtual void Update() = 0;
  virtual void Stop() = 0;
  virtual void Dispose() = 0;
};

class Timer : public ITimer {
 public:
  Timer() : _alive(std::make_shared<int>(0)) {}

  bool ignoreScale() const override { return _ignoreScale; }
  void SetIgnoreScale(bool v) { _ignoreScale = v; }
  bool IsDispose() const override { return isDispose; }
  float Delay() const override { return mDelay; }
  void SetDelay(float d) { mDelay = d; }
  bool IsStarted() const { return mIsStart; }

  void Start() override;
  // Waits out the delay on the frame time, then operates.
  void Update() override;
  void Stop() override;
  // Stops, forgets the callback and ends this use of the timer: handles of
  // this use go stale.
  void Dispose() override;

  std::function<void()> CompletedCb;

  // Which use of the object this is; handles compare it.
  uint64_t generation() const { return _generation; }
  std::weak_ptr<int> aliveToken() const { return _alive; }
  const void* owner() const { return _owner; }
  // Made ready for a new use by TimerManager.
  void Prepare(float delay, std::function<void()> completedCb, bool ignoreScale, const void* owner);

 protected:
  virtual void Operate();
  // The frame time this timer counts: scaled, or unscaled with ignoreScale.
  float FrameTime() const;

  bool mIsStart = false;
  float mDelay = 0;
  bool _ignoreScale = false;
  bool isDispose = false;

 private:
  uint64_t _generation = 1;
  const void* _owner = nullptr;
  std::shared_ptr<int> _alive;
};

// Calls IntervalCb every Interval seconds (and once at the first operate),
// and CompletedCb after Seconds (0 = endless).
class RepeatTimer : public Timer {
 public:
  std::function<void(float totalSeconds)> IntervalCb;
  float Interval() const { return mInterval; }
  void SetInterval(float v) { mInterval = v; }
  float Seconds() const { return mSeconds; }
  void SetSeconds(float v) { mSeconds = v; }
  float TotalSeconds() const { return mTotalSeconds; }
  void Stop() override;
  void Dispose() override;

 protected:
  void Operate() override;
  virtual float OperateTime() const { return FrameTime(); }

  float mCurSeconds = 0;
  float mTotalSeconds = 0;
  float mInterval = 1;
  float mSeconds = 0;
  bool mHadFirstCb = false;
};

// A repeat timer that a faster game does not speed up: on scaled time the
// frame time is divided by the time scale whenever the scale is at least 1.
class FoolishTimer : public RepeatTimer {
 protected:
  float OperateTime() const override;
};

// What callers keep of a timer. It only acts on the use of the timer it was
// made for: once that timer is disposed (by its owner, by the manager's
// Dispose or CancelOwner) the handle is stale, does nothing and reports
// IsDispose, even when the pool hands the same object to someone else.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(Timer* t) : _timer(t), _alive(t->aliveToken()), _generation(t->generation()) {}

  bool ignoreScale() const;
  bool IsDispose() const;
  float Delay() const;
  void Start();
  void Stop();
  void Dispose();
  bool IsRunning() const;
  // The timer of this use, or null when stale.
  Timer* get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  Timer* _timer = nullptr;
  std::weak_ptr<int> _alive;
  uint64_t _generation = 0;
};

}  // namespace Tavel
