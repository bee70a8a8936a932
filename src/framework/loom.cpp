#include "framework/loom.h"

#include <chrono>
#include <exception>
#include <thread>

#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace Tavel {

// The lists other threads append to. Held by shared pointer so a thread
// that is appending keeps them alive even if the behaviour goes meanwhile.
struct Loom::Queue {
  std::mutex actionsLock;
  std::vector<std::function<void()>> _actions;
  std::mutex delayedLock;
  std::vector<DelayedQueueItem> _delayed;
};

namespace {

// False once the statics below are gone at process exit, when the engine
// may still free a Loom behaviour.
std::atomic<bool> g_sharedAlive{false};

struct Shared {
  Shared() { g_sharedAlive = true; }
  ~Shared() { g_sharedAlive = false; }
  std::mutex lock;  // guards current and queue
  Loom* current = nullptr;
  std::shared_ptr<void> queue;  // Loom::Queue of current
  std::thread::id mainThread;
  bool initialized = false;
};
Shared& S() {
  static Shared s;
  return s;
}

std::atomic<int> g_numThreads{0};

void RunLogged(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error("Loom: queued action failed: {}", e.what());
  } catch (...) {
    engine::Log::Error("Loom: queued action failed: unknown exception");
  }
}

}  // namespace

Loom::Loom() : _queue(std::make_shared<Queue>()) {}

Loom::~Loom() { Unregister(); }

Loom* Loom::Current() {
  {
    std::lock_guard lock(S().lock);
    if (S().current) return S().current;
  }
  if (!engine::Application::isPlaying()) return nullptr;
  engine::GameObject* obj = engine::GameObject::Create(kName);
  obj->DontDestroyOnLoad();
  obj->AddComponent<Loom>();  // registers itself in Awake
  std::lock_guard lock(S().lock);
  return S().current;
}

bool Loom::initialized() {
  std::lock_guard lock(S().lock);
  return S().initialized;
}

void Loom::Awake() { Register(); }

void Loom::OnDisable() { Unregister(); }

void Loom::Register() {
  std::lock_guard lock(S().lock);
  S().current = this;
  S().queue = _queue;
  S().mainThread = std::this_thread::get_id();
  S().initialized = true;
}

void Loom::Unregister() {
  if (!g_sharedAlive) return;
  std::lock_guard lock(S().lock);
  if (S().current != this) return;
  S().current = nullptr;
  S().queue.reset();
}

void Loom::QueueOnMainThread(std::function<void()> action) { QueueOnMainThread(std::move(action), 0.0f); }

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
  if (!action) return;
  std::shared_ptr<Queue> queue;
  bool onMain = false;
  {
    std::lock_guard lock(S().lock);
    queue = std::static_pointer_cast<Queue>(S().queue);
    onMain = S().mainThread == std::this_thread::get_id();
  }
  if (!queue) return;  // no queue any more: the app is quitting
  if (time == 0) {
    std::lock_guard lock(queue->actionsLock);
    queue->_actions.push_back(std::move(action));
    return;
  }
  // Game time is the main thread's: off it, the first frame runner that
  // sees the item fixes its due time.
  DelayedQueueItem item;
  item.action = std::move(action);
  if (onMain) {
    item.time = engine::Time::timeAsDouble() + static_cast<double>(time);
  } else {
    item.timeFixed = false;
    item.delay = time;
  }
  std::lock_guard lock(queue->delayedLock);
  queue->_delayed.push_back(std::move(item));
}

void Loom::Update() {
  // 1-2: this frame's batch, copied under the lock, run outside it.
  _currentActions.clear();
  {
    std::lock_guard lock(_queue->actionsLock);
    _currentActions.swap(_queue->_actions);
  }
  for (const auto& a : _currentActions) RunLogged(a);
  _currentActions.clear();

  // 3-4: the delayed items now due, in list order.
  const double now = engine::Time::timeAsDouble();
  _currentDelayed.clear();
  {
    std::lock_guard lock(_queue->delayedLock);
    auto& delayed = _queue->_delayed;
    for (auto it = delayed.begin(); it != delayed.end();) {
      if (!it->timeFixed) {
        it->time = now + static_cast<double>(it->delay);
        it->timeFixed = true;
      }
      if (it->time <= now) {
        _currentDelayed.push_back(std::move(*it));
        it = delayed.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const auto& d : _currentDelayed) RunLogged(d.action);
  _currentDelayed.clear();
}

size_t Loom::PendingCount() const {
  std::lock_guard lock(_queue->actionsLock);
  return _queue->_actions.size();
}

void Loom::RunAsync(std::function<void()> action) {
  if (!action) return;
  while (g_numThreads.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  g_numThreads.fetch_add(1);
  std::thread([a = std::move(action)] {
    try {
      a();
    } catch (...) {
    }
    g_numThreads.fetch_sub(1);
  }).detach();
}

int Loom::numThreads() { return g_numThreads.load(); }

}  // namespace Tavel
