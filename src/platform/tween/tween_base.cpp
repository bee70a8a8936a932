/*
 * Runs a tween's clock and its end. Advance adds scaled frame time to elapsed_ and hands the sum
 * to Goto, which compares it with pos_, the time last shown, to decide whether to start, draw or
 * complete. An end goes through MarkKilled, which sets killed_ at once and queues the release;
 * Release then drops the callables. Callbacks can kill the tween, so killed_ is checked again
 * after them.
 */
#include "platform/tween/tween_base.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/tween/registry.h"
#include "platform/tween/sequence.h"

namespace tween {

Tween::Tween() = default;
Tween::~Tween() = default;

double Tween::TotalDuration() const { return Span(); }

double Tween::Span() const {
  // Tested first, since a count of -1 would give a negative span. Delay 0.5, body 2 and 3 loops
  // give 6.5.
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + BodyDuration() * loops_;
}

bool Tween::TimingLocked() const {
  return started_ || killed_ || (parent_ != nullptr && parent_->HasStarted());
}

void Tween::DoSetDelay(float seconds) {
  if (TimingLocked()) {
    engine::Log::Warning("tween: delay set after the tween started; ignored");
    return;
  }
  delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

void Tween::DoSetLoops(int count, LoopType type) {
  if (TimingLocked()) {
    engine::Log::Warning("tween: loops set after the tween started; ignored");
    return;
  }
  // Zero runs once, and -5 is stored as -1.
  loops_ = count < 0 ? kInfiniteLoops : std::max(count, 1);
  loopType_ = type;
}

void Tween::DoSetTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

void Tween::DoSetLink(std::weak_ptr<void> lifetime) {
  if (killed_) return;
  alive_ = [w = std::move(lifetime)] { return !w.expired(); };
}

void Tween::DoSetAliveCheck(std::function<bool()> alive) {
  if (!killed_) alive_ = std::move(alive);
}
void Tween::DoOnStart(std::function<void()> fn) {
  if (!killed_) onStart_ = std::move(fn);
}
void Tween::DoOnUpdate(std::function<void()> fn) {
  if (!killed_) onUpdate_ = std::move(fn);
}
void Tween::DoOnComplete(std::function<void()> fn) {
  if (!killed_) onComplete_ = std::move(fn);
}

void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

bool Tween::CheckAlive() {
  if (killed_) return false;
  if (alive_ && !alive_()) {
    MarkKilled();  // its target is gone: no callbacks, no more writes
    return false;
  }
  return true;
}

void Tween::Goto(double t, bool silent) {
  if (!CheckAlive()) return;
  double span = Span();
  bool finite = std::isfinite(span);
  // Summed frame times can stop just short: with a span of 1, 0.999995 becomes 1, so the end state
  // is exact and OnComplete fires.
  if (finite && std::fabs(t - span) < kEpsilon) t = span;
  if (std::fabs(t - delay_) < kEpsilon) t = std::max(t, delay_);
  const double prev = pos_;
  pos_ = t;
  // prev counts too, so a step back into the delay still draws the start state.
  if (std::max(prev, t) < delay_) return;  // still waiting
  if (finite && prev >= span && t >= span) return;  // already shown at its end
  if (started_ && t == prev) return;  // held (time scale 0): nothing to show

  if (!started_) {
    // Stays true through Rewind, so Begin and OnStart run at most once per tween.
    started_ = true;
    Begin();
    if (killed_) return;
    if (onStart_ && !silent) {
      onStart_();
      if (killed_) return;
    }
    // Begin may settle the loops (a zero-length endless tween runs once).
    span = Span();
    finite = std::isfinite(span);
  }
  double local = std::max(t, delay_) - delay_;
  if (finite) local = std::min(local, span - delay_);
  RenderBody(local, silent);
  if (killed_ || silent) return;
  if (onUpdate_) {
    onUpdate_();
    if (killed_) return;
  }
  if (finite && prev < span && t >= span && onComplete_) onComplete_();
}

void Tween::Rewind() {
  if (killed_ || pos_ == kNever) return;
  if (!CheckAlive()) return;
  if (started_) RewindBody();
  // The next Goto can then cross the end afresh and fire OnComplete again.
  pos_ = kNever;
}

void Tween::Advance(double dt) {
  if (killed_ || paused_ || parent_ != nullptr) return;
  elapsed_ += dt * timeScale_;
  const double span = Span();
  double t = elapsed_;
  if (std::isfinite(span) && t > span - kEpsilon) t = span;
  Goto(t, false);
  if (killed_) return;
  const double end = Span();  // settled when it started
  if (std::isfinite(end) && pos_ >= end) {
    completed_ = true;
    MarkKilled();
  }
}

void Tween::CompleteNow() {
  if (loops_ < 0) {
    // Endless: the loop it is in becomes its last.
    const double body = BodyDuration();
    double loop = 0;
    // With delay 1, body 2 and pos_ 6, loop is 2, so loops_ becomes 3 and the span 7.
    if (body > 0 && pos_ > delay_) loop = std::floor((pos_ - delay_) / body);
    loops_ = static_cast<int>(std::min(loop + 1.0, static_cast<double>(std::numeric_limits<int>::max())));
  }
  Goto(Span(), false);
}

void Tween::Kill(bool complete) {
  if (killed_ || killing_) return;
  detail::Registry::BusyScope busy;
  if (complete) {
    // Makes a Kill from a callback on the way return early instead of cutting the completion
    // short.
    killing_ = true;
    CompleteNow();
    killing_ = false;
    if (killed_) return;  // its target went away on the way
    completed_ = true;
  }
  MarkKilled();
}

void Tween::MarkKilled() {
  if (killed_) return;
  killed_ = true;
  MarkChildrenKilled();
  // Deferred because a callback may be what called Kill, and clearing it now would destroy a
  // function that is still running.
  detail::Registry::Get().DeferRelease(shared_from_this());
}

void Tween::Release() {
  if (released_) return;
  released_ = true;
  alive_ = nullptr;
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  ReleaseBody();
}

}  // namespace tween
