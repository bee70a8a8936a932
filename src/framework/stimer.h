#pragma once
// A keyed timer list that its owner (a window) advances from its own update
// hook with a delta time of its choice. Owner's thread only.
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavel {

class STimer {
 public:
  using Listener = std::function<void()>;

  STimer();
  ~STimer();
  STimer(const STimer&) = delete;
  STimer& operator=(const STimer&) = delete;

  // Calls listener after interval seconds, runCount times (below 1 =
  // endless). With a key that already names a timer, that timer is reset
  // and reused (keeping its paused state).
  void SetTimer(float interval, Listener listener, std::optional<std::string> key = std::nullopt,
                int runCount = 1);
  void Update(float delta);
  int Count() const { return _count; }

  void RemoveTimer(const std::string& key);
  void PauseTimerByKey(const std::string& key);
  void ResumeTimerByKey(const std::string& key);
  void ReClock(const std::string& key);
  void SetInterval(const std::string& key, float interval);
  void CallTimer(const std::string& key);
  int GetRunIndex(const std::string& key) const;
  bool HasTimer(const std::string& key) const;
  // Forgets the list and the keys; timers made during a running update stay
  // waiting to be added.
  void Clear();

 private:
  struct TimerNode {
    float _interval = 0;
    float _passTime = 0;
    std::optional<std::string> _key;
    int _runIndex = 0;
    int _runCount = 1;
    Listener _listener;
    bool _disposed = false;
    bool _running = true;
    bool _inList = false;  // counted in _count (not waiting in _delayAddList)
  };
  using NodeList = std::list<std::unique_ptr<TimerNode>>;

  TimerNode* Node(const std::string& key) const;
  void Remove(TimerNode* node);
  void Sweep();

  NodeList _nodes;  // in order; disposed nodes leave it after a walk
  int _count = 0;
  std::unique_ptr<std::unordered_map<std::string, TimerNode*>> _timers;
  std::vector<std::unique_ptr<TimerNode>> _delayAddList;
  bool _isLocked = false;
};

}  // namespace Tavel
