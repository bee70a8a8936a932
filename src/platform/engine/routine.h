#pragma once
// Resumable routines as C++20 coroutines. A routine is started on a
// behaviour (Behaviour::StartCoroutine), runs at once to its first wait and
// is then resumed by the engine in the routine stage of a later frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

class AsyncOperation;

// What a suspended routine waits for.
struct WaitNextFrame {};
struct WaitScaledUntil { double time; };      // Time::timeAsDouble() >= time
struct WaitUnscaledUntil { double time; };    // Time::unscaledTimeAsDouble() >= time
struct WaitPredicate { std::function<bool()> ready; };
struct WaitOperation { std::shared_ptr<AsyncOperation> op; };
struct WaitOtherRoutine { uint64_t id; };
using WaitState = std::variant<WaitNextFrame, WaitScaledUntil, WaitUnscaledUntil, WaitPredicate,
                               WaitOperation, WaitOtherRoutine>;

class Routine {
 public:
  struct promise_type {
    WaitState wait = WaitNextFrame{};
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = nullptr; }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { Handle h = h_; h_ = nullptr; return h; }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  void Reset() { if (h_) { h_.destroy(); h_ = nullptr; } }
  Handle h_;
};

// Identifies a started routine; empty when the start failed.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool IsRunning() const;  // false once it ended or was stopped
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame();
inline detail::WaitAwaiter NextFrame() { return {WaitNextFrame{}}; }
// co_await WaitForSeconds(4): resumes in the first frame whose scaled time
// is at or past now + seconds.
detail::WaitAwaiter WaitForSeconds(double seconds);
// The same on unscaled time: runs on at time scale 0.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// Checked once a frame in the routine stage.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> ready) { return {WaitPredicate{std::move(ready)}}; }
inline detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> op) { return {WaitOperation{std::move(op)}}; }
inline detail::WaitAwaiter WaitFor(RoutineHandle other) { return {WaitOtherRoutine{other.id}}; }

}  // namespace engine
