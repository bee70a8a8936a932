#pragma once
// What every tween and sequence shares: timing (delay, loops, time scale),
// the clock it follows, its target and owner for bulk kills, a liveness
// check, callbacks, and kill / pause / play.
//
// Tweens are made by the factory functions (factory.h, target.h) and held
// through std::shared_ptr; they start running on the next tween update
// without a Play() call. A handle to a finished or killed tween stays valid:
// its calls do nothing. Callbacks and getters are dropped when a tween ends,
// so a callback that captures its own tween does not keep it alive.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/ease.h"

namespace tween {

class Sequence;
namespace detail {
class Registry;
}

enum class LoopType {
  Restart,  // every loop runs from the start again
  Yoyo,     // every second loop runs backwards
};

inline constexpr int kInfiniteLoops = -1;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Not yet finished nor killed.
  bool IsActive() const { return !killed_; }
  // Active and advancing (not paused).
  bool IsPlaying() const { return !killed_ && !paused_; }
  // Ran to its end, or was killed with completing.
  bool IsComplete() const { return completed_; }
  // Its delay is over and its start values are read.
  bool HasStarted() const { return started_; }
  // Inside a sequence, which drives it from then on.
  bool IsNested() const { return parent_ != nullptr; }

  // Seconds of its own clock so far, delay included (top-level tweens).
  double Elapsed() const { return elapsed_; }
  float Delay() const { return static_cast<float>(delay_); }
  // One loop, without the delay.
  float Duration() const { return static_cast<float>(BodyDuration()); }
  // Delay plus every loop; infinity for endless loops.
  double TotalDuration() const;
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  Ease GetEase() const { return ease_; }
  float TimeScale() const { return timeScale_; }
  bool IsUnscaled() const { return unscaled_; }
  const void* Target() const { return target_; }
  uint64_t Owner() const { return owner_; }

  // Stops the tween. With complete, it first jumps to its end (an endless
  // one to the end of its current loop): end values are written and the
  // callbacks on the way fire, OnComplete last. Killing a tween inside a
  // sequence stops only that tween; the sequence runs on.
  void Kill(bool complete = false);
  // A paused top-level tween keeps its place; nested ones follow their
  // sequence and ignore these.
  void Pause();
  void Play();

 protected:
  Tween();

  // One loop, delay excluded.
  virtual double BodyDuration() const = 0;
  // Called once, when the delay is over: read start values, fix the layout.
  virtual void Begin() = 0;
  // Shows the state at local seconds into the body (0 .. loops x duration).
  virtual void RenderBody(double local, bool silent) = 0;
  // Writes the start state back (a restarting loop of the parent).
  virtual void RewindBody() = 0;
  virtual void MarkChildrenKilled() {}
  // Drops callbacks, getters and setters, and children.
  virtual void ReleaseBody() {}
  // Calls fn on every nested tween, depth first.
  virtual void VisitChildren(const std::function<void(const std::shared_ptr<Tween>&)>& /*fn*/) {}

  void DoSetDelay(float seconds);
  void DoSetLoops(int count, LoopType type);
  void DoSetEase(Ease ease) { ease_ = ease; }
  void DoSetUnscaled(bool on) { unscaled_ = on; }
  void DoSetTimeScale(float scale);
  void DoSetTarget(const void* key) { target_ = key; }
  void DoSetOwner(uint64_t id) { owner_ = id; }
  void DoSetLink(std::weak_ptr<void> lifetime);
  void DoSetAliveCheck(std::function<bool()> alive);
  void DoOnStart(std::function<void()> fn);
  void DoOnUpdate(std::function<void()> fn);
  void DoOnComplete(std::function<void()> fn);

  // Timing can change until the tween starts or its sequence starts.
  bool TimingLocked() const;

  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  // Frame times add up in float steps: a tween this close to a boundary
  // counts as on it.
  static constexpr double kEpsilon = 1e-5;

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;

 private:
  friend class Sequence;
  friend class detail::Registry;

  double Span() const;  // delay + loops x duration, infinity when endless
  // Shows the tween at t seconds of its own time (delay included), firing
  // the callbacks crossed since the last call unless silent.
  void Goto(double t, bool silent);
  void Rewind();
  // Top level: adds dt of its clock and shows the result.
  void Advance(double dt);
  void CompleteNow();
  void MarkKilled();
  bool CheckAlive();
  void Release();

  bool unscaled_ = false;
  float timeScale_ = 1.0f;
  const void* target_ = nullptr;
  uint64_t owner_ = 0;
  std::function<bool()> alive_;
  std::function<void()> onStart_, onUpdate_, onComplete_;

  double elapsed_ = 0;
  double pos_ = kNever;  // last position shown, delay included
  bool started_ = false;
  bool killed_ = false;
  bool killing_ = false;  // completing inside Kill(true)
  bool completed_ = false;
  bool paused_ = false;
  bool released_ = false;
  Sequence* parent_ = nullptr;
};

// The chainable settings, returning the concrete type:
//   tween::To(...)->SetEase(tween::Ease::OutQuart).SetDelay(0.2f).OnComplete(fn);
template <typename Self>
class Chain : public Tween {
 public:
  // Seconds before it starts; inside a sequence the delay is part of its
  // span there.
  Self& SetDelay(float seconds) { DoSetDelay(seconds); return self(); }
  // count: total runs (1 = once); kInfiniteLoops (or any negative) runs
  // until killed. Endless loops are not allowed inside a sequence.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) { DoSetLoops(count, type); return self(); }
  // A sequence's ease reshapes its whole timeline.
  Self& SetEase(Ease ease) { DoSetEase(ease); return self(); }
  // Runs on real time, so it moves while the game's time scale is 0.
  Self& SetUnscaled(bool on = true) { DoSetUnscaled(on); return self(); }
  // Speed of its own clock (top-level tweens); 0 holds it. May change while
  // it runs.
  Self& SetTimeScale(float scale) { DoSetTimeScale(scale); return self(); }
  // The key Manager::KillTarget matches, usually the animated object.
  Self& SetTarget(const void* key) { DoSetTarget(key); return self(); }
  // The key Manager::KillOwner matches (NewOwnerId()), e.g. a window.
  Self& SetOwner(uint64_t id) { DoSetOwner(id); return self(); }
  // Once lifetime expires the tween is killed silently before it would
  // touch its target again.
  Self& SetLink(std::weak_ptr<void> lifetime) { DoSetLink(std::move(lifetime)); return self(); }
  // The same with a check of the caller's own.
  Self& SetAliveCheck(std::function<bool()> alive) { DoSetAliveCheck(std::move(alive)); return self(); }
  // When the delay is over, after the start values are read.
  Self& OnStart(std::function<void()> fn) { DoOnStart(std::move(fn)); return self(); }
  // After every step that showed a new state.
  Self& OnUpdate(std::function<void()> fn) { DoOnUpdate(std::move(fn)); return self(); }
  // Once, at its end; inside a restarting sequence, at its end in every
  // loop of the sequence.
  Self& OnComplete(std::function<void()> fn) { DoOnComplete(std::move(fn)); return self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace tween
