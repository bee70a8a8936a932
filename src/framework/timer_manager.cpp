/*
 * Makes timers, advances them each frame and recycles the disposed ones. A create call takes an
 * object from the pool, lists it, prepares it and returns a handle; the caller starts it.
 * Disposing a timer only marks it, and it stays listed until Update() has finished its walk and
 * moves it to the pool. Two flags let Dispose() run inside a callback: _walking tells it to leave
 * the list alone, and _disposedDuringWalk tells Update() to clean up.
 */
#include "framework/timer_manager.h"

namespace Tavel {

// The list owns the timer and the caller gets a plain pointer to fill in. Prepare() must follow,
// since a recycled object is still marked disposed and the next Update() would send it back to the
// pool.
template <typename T>
T* TimerManager::Take() {
  std::unique_ptr<T> t = m_TimerPool.Get<T>();
  T* raw = t.get();
  m_TimerList.push_back(std::move(t));
  return raw;
}

TimerHandle TimerManager::CreateOnceTimer(float delay, std::function<void()> completedCb, bool ignoreScale,
                                          const void* owner) {
  Timer* t = Take<Timer>();
  t->Prepare(delay, std::move(completedCb), ignoreScale, owner);
  // The handle records the current generation, which Dispose() raises and Prepare() leaves alone.
  return TimerHandle(t);
}

TimerHandle TimerManager::CreateRepeatTimer(float delay, float interval, float seconds,
                                            std::function<void(float)> intervalCb,
                                            std::function<void()> completedCb, bool ignoreScale,
                                            const void* owner) {
  RepeatTimer* t = Take<RepeatTimer>();
  t->Prepare(delay, std::move(completedCb), ignoreScale, owner);
  // Set for each use, because the last use's Stop() put the interval back to 1 and the seconds to
  // 0.
  t->SetInterval(interval);
  t->SetSeconds(seconds);
  t->IntervalCb = std::move(intervalCb);
  return TimerHandle(t);
}

TimerHandle TimerManager::CreateFoolishTimer(float delay, float interval, float seconds,
                                             std::function<void(float)> intervalCb,
                                             std::function<void()> completedCb, bool ignoreScale,
                                             const void* owner) {
  FoolishTimer* t = Take<FoolishTimer>();
  t->Prepare(delay, std::move(completedCb), ignoreScale, owner);
  t->SetInterval(interval);
  t->SetSeconds(seconds);
  t->IntervalCb = std::move(intervalCb);
  return TimerHandle(t);
}

void TimerManager::Update() {
  // From the last entry to the first, over the entries present now; timers
  // made by callbacks wait for the next frame. Nothing leaves the list
  // during the walk, so callbacks may create, dispose or cancel freely.
  _walking = true;
  for (size_t i = m_TimerList.size(); i-- > 0;) {
    // After a Dispose() in a callback, the entries not yet visited are skipped for this frame.
    if (_disposedDuringWalk) break;
    m_TimerList[i]->Update();
  }
  _walking = false;

  if (_disposedDuringWalk) {
    // Dispose() ran inside a callback: what it disposed goes, unpooled.
    _disposedDuringWalk = false;
    // Tested one by one instead of clearing the list, so timers the callback made after its
    // Dispose() stay.
    std::erase_if(m_TimerList, [](const std::unique_ptr<Timer>& t) { return t->IsDispose(); });
    return;
  }
  // Going backwards, an erase shifts only entries already looked at, so none is skipped.
  for (size_t i = m_TimerList.size(); i-- > 0;) {
    if (!m_TimerList[i]->IsDispose()) continue;
    std::unique_ptr<Timer> t = std::move(m_TimerList[i]);
    m_TimerList.erase(m_TimerList.begin() + static_cast<std::ptrdiff_t>(i));
    m_TimerPool.Add(std::move(t));  // kept while fewer than 10 of its class wait
  }
}

void TimerManager::Dispose() {
  for (size_t i = m_TimerList.size(); i-- > 0;) m_TimerList[i]->Dispose();
  m_TimerPool.Dispose();
  // Emptying the list now would destroy the timer whose callback is still running.
  if (_walking) {
    _disposedDuringWalk = true;  // the walk is indexing the list: empty it after
    return;
  }
  m_TimerList.clear();
}

void TimerManager::CancelOwnerTimers(const void* owner) {
  // Null is the default tag, so matching it would cancel every timer made without an owner.
  if (!owner) return;
  for (auto& t : m_TimerList)
    if (!t->IsDispose() && t->owner() == owner) t->Dispose();
}

TimerHandle TimerManager::Once(float delay, std::function<void()> completedCb, bool ignoreScale,
                               const void* owner) {
  return Instance()->CreateOnceTimer(delay, std::move(completedCb), ignoreScale, owner);
}

TimerHandle TimerManager::Repeat(float delay, float interval, float seconds, std::function<void(float)> intervalCb,
                                 std::function<void()> completedCb, bool ignoreScale, const void* owner) {
  return Instance()->CreateRepeatTimer(delay, interval, seconds, std::move(intervalCb), std::move(completedCb),
                                       ignoreScale, owner);
}

TimerHandle TimerManager::Foolish(float delay, float interval, float seconds, std::function<void(float)> intervalCb,
                                  std::function<void()> completedCb, bool ignoreScale, const void* owner) {
  return Instance()->CreateFoolishTimer(delay, interval, seconds, std::move(intervalCb), std::move(completedCb),
                                        ignoreScale, owner);
}

void TimerManager::CancelOwner(const void* owner) {
  // Without a manager there are no timers to cancel, and this does nothing.
  if (HasInstance()) Instance()->CancelOwnerTimers(owner);
}

}  // namespace Tavel
