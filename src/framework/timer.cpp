/*
 * Counts a delay down in frame time and then operates: once for a plain timer, on each update for
 * a repeating one until it is stopped or its seconds run out. Update() does nothing before
 * Start(). Handles reach their timer through get(), which compares the generation they were made
 * with. Dispose() raises that number, so old handles let go of an object that is later used again.
 */
#include "framework/timer.h"

#include "platform/engine/time.h"

namespace Tavel {

// ---- Timer ----

void Timer::Prepare(float delay, std::function<void()> completedCb, bool ignoreScale, const void* owner) {
  mDelay = delay;
  CompletedCb = std::move(completedCb);
  _ignoreScale = ignoreScale;
  _owner = owner;
  mIsStart = false;
  // Listed and waiting for Start(), whether it is new or came from the pool.
  isDispose = false;
}

void Timer::Start() {
  isDispose = false;
  mIsStart = true;
}

void Timer::Update() {
  if (!mIsStart) return;
  // The update that uses up the delay does not operate: 0.03 at 0.02 a frame leaves 0.01, then
  // -0.01, and the third update operates.
  if (mDelay > 0) {
    mDelay -= FrameTime();
    return;
  }
  Operate();
}

void Timer::Operate() {
  // A copy: the callback may dispose this timer, which drops CompletedCb.
  if (CompletedCb) {
    auto cb = CompletedCb;
    cb();
  }
  Stop();
}

void Timer::Stop() {
  mIsStart = false;
  mDelay = 0;
}

void Timer::Dispose() {
  // Virtual, so a repeating timer also resets its counters here.
  Stop();
  isDispose = true;
  _ignoreScale = false;
  CompletedCb = nullptr;
  _owner = nullptr;
  ++_generation;
}

float Timer::FrameTime() const { return _ignoreScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

// ---- RepeatTimer ----

void RepeatTimer::Operate() {
  const float dt = OperateTime();
  mCurSeconds += dt;
  mTotalSeconds += dt;
  const uint64_t use = generation();
  auto interval = [this](float total) {
    if (IntervalCb) {
      auto cb = IntervalCb;
      cb(total);
    }
  };
  // The first operate reports at once, with this frame's time already in the total.
  if (!mHadFirstCb) {
    mHadFirstCb = true;
    interval(mTotalSeconds);
    if (generation() != use || !mIsStart) return;  // disposed or stopped by its callback
  }
  if (mCurSeconds >= mInterval) {
    interval(mTotalSeconds);
    if (generation() != use || !mIsStart) return;
    mCurSeconds = 0;  // the excess is dropped
  }
  if (mSeconds > 0 && mSeconds <= mTotalSeconds) {
    if (CompletedCb) {
      auto cb = CompletedCb;
      cb();
    }
    if (generation() != use) return;
    Stop();
  }
}

// Clears the settings too: started again without new ones, the timer repeats at interval 1 with no
// end.
void RepeatTimer::Stop() {
  Timer::Stop();
  mHadFirstCb = false;
  mCurSeconds = 0;
  mTotalSeconds = 0;
  mSeconds = 0;
  mInterval = 1;
}

void RepeatTimer::Dispose() {
  Timer::Dispose();
  IntervalCb = nullptr;
}

float FoolishTimer::OperateTime() const {
  if (_ignoreScale) return engine::Time::unscaledDeltaTime();
  float dt = engine::Time::deltaTime();
  const float scale = engine::Time::timeScale();
  // At scale 2 a frame time of 0.04 counts as 0.02; at scale 0.5 it stays as it is, so slow motion
  // still slows the timer.
  if (scale >= 1) dt /= scale;
  return dt;
}

// ---- TimerHandle ----

Timer* TimerHandle::get() const {
  // The token expires with the timer object, so it is checked before _timer is followed.
  if (!_timer || _alive.expired()) return nullptr;
  return _timer->generation() == _generation ? _timer : nullptr;
}

bool TimerHandle::ignoreScale() const {
  Timer* t = get();
  return t && t->ignoreScale();
}

bool TimerHandle::IsDispose() const {
  Timer* t = get();
  return !t || t->IsDispose();
}

float TimerHandle::Delay() const {
  Timer* t = get();
  return t ? t->Delay() : 0.0f;
}

void TimerHandle::Start() {
  if (Timer* t = get()) t->Start();
}

void TimerHandle::Stop() {
  if (Timer* t = get()) t->Stop();
}

void TimerHandle::Dispose() {
  if (Timer* t = get()) t->Dispose();
}

bool TimerHandle::IsRunning() const {
  Timer* t = get();
  return t && t->IsStarted();
}

}  // namespace Tavel
