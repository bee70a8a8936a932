/*
 * Advances a list of timers by the delta handed to Update() and calls the listeners that fall due.
 * A key map, made with the first keyed timer, points at the same nodes so the other calls can
 * reach one by name. While the walk runs, _isLocked keeps the list's shape fixed: new timers wait
 * in _delayAddList and removed ones are only marked. Both are settled once the walk ends.
 */
#include "framework/stimer.h"

#include <algorithm>

namespace Tavel {

STimer::STimer() = default;
STimer::~STimer() = default;

STimer::TimerNode* STimer::Node(const std::string& key) const {
  if (!_timers) return nullptr;
  auto it = _timers->find(key);
  return it == _timers->end() ? nullptr : it->second;
}

void STimer::SetTimer(float interval, Listener listener, std::optional<std::string> key, int runCount) {
  TimerNode* node = key ? Node(*key) : nullptr;
  if (!node) {
    auto made = std::make_unique<TimerNode>();
    node = made.get();
    node->_key = key;
    // Appended straight to _nodes, it would be reached by the walk under way and advanced by that
    // walk's delta.
    if (_isLocked) {
      _delayAddList.push_back(std::move(made));
    } else {
      node->_inList = true;
      _nodes.push_back(std::move(made));
      ++_count;
    }
    if (key) {
      if (!_timers) _timers = std::make_unique<std::unordered_map<std::string, TimerNode*>>();
      (*_timers)[*key] = node;
    }
  }
  // Reset; a reused node keeps its running flag, so a paused one stays paused.
  node->_disposed = false;
  node->_listener = std::move(listener);
  node->_interval = interval;
  node->_runIndex = 0;
  node->_runCount = runCount;
  node->_passTime = 0;
}

void STimer::Update(float delta) {
  // A listener that updates the same list again is ignored: the walk under
  // way owns it.
  if (_count < 1 || _isLocked) return;
  _isLocked = true;
  for (auto& owned : _nodes) {
    TimerNode* node = owned.get();
    if (node->_disposed || !node->_running) continue;
    const float old = node->_passTime;
    node->_passTime += delta;
    // A timer fires at most once per update and time beyond the interval is lost: at interval 1,
    // 0.9 + 0.3 fires and restarts from 0. At interval 0 the first update only lifts the passed
    // time above 0, and the next one fires.
    if (node->_passTime >= node->_interval && !(old <= 0 && node->_interval <= 0)) {
      node->_passTime = 0;
      node->_runIndex += 1;
      Listener listener = node->_listener;  // taken before a removal drops it
      // Removed before the call, so the listener no longer finds its key and can set a new timer
      // under it.
      if (node->_runCount >= 1 && node->_runIndex >= node->_runCount) Remove(node);
      if (listener) listener();
    }
  }
  _isLocked = false;
  Sweep();
  for (auto& node : _delayAddList) {
    if (node->_disposed) continue;
    node->_inList = true;
    _nodes.push_back(std::move(node));
    ++_count;
  }
  _delayAddList.clear();
}

void STimer::Remove(TimerNode* node) {
  if (node->_disposed) return;
  node->_disposed = true;
  node->_listener = nullptr;
  if (node->_key && _timers) {
    auto it = _timers->find(*node->_key);
    // After a Clear() inside a walk, a waiting node has lost its map entry and the key may already
    // name a newer timer.
    if (it != _timers->end() && it->second == node) _timers->erase(it);
  }
  if (node->_inList) {
    --_count;
    if (!_isLocked) Sweep();  // during a walk, it leaves the list after the walk
  }
}

void STimer::Sweep() {
  _nodes.remove_if([](const std::unique_ptr<TimerNode>& n) { return n->_disposed; });
}

void STimer::RemoveTimer(const std::string& key) {
  if (TimerNode* n = Node(key)) Remove(n);
}

void STimer::PauseTimerByKey(const std::string& key) {
  if (TimerNode* n = Node(key)) n->_running = false;
}

void STimer::ResumeTimerByKey(const std::string& key) {
  if (TimerNode* n = Node(key)) n->_running = true;
}

void STimer::ReClock(const std::string& key) {
  if (TimerNode* n = Node(key)) n->_passTime = 0;
}

void STimer::SetInterval(const std::string& key, float interval) {
  if (TimerNode* n = Node(key)) n->_interval = interval;
}

void STimer::CallTimer(const std::string& key) {
  // Makes the timer due without calling it: with a positive interval, the next update that
  // advances it fires.
  if (TimerNode* n = Node(key)) n->_passTime = n->_interval;
}

int STimer::GetRunIndex(const std::string& key) const {
  TimerNode* n = Node(key);
  return n ? n->_runIndex : 0;
}

bool STimer::HasTimer(const std::string& key) const { return Node(key) != nullptr; }

void STimer::Clear() {
  // Forgotten nodes never fire again, also when a walk is under way.
  for (auto& n : _nodes) {
    n->_disposed = true;
    n->_listener = nullptr;
  }
  // The walk still stands on a node of this list, so freeing is left to the Sweep() after it.
  if (!_isLocked) _nodes.clear();
  _count = 0;
  if (_timers) _timers->clear();
}

}  // namespace Tavel
