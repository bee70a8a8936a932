#pragma once
// Listens to one event of the game's event bus while alive: counts its
// raises, keeps their objects and may hand each to a callback as it comes.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/event_manager.h"

namespace testsupport {

class EventLog {
 public:
  explicit EventLog(std::string key, std::function<void(const std::any&)> onEvent = {})
      : key_(std::move(key)), onEvent_(std::move(onEvent)) {
    Tavel::EventManager::AddListener(key_, Tavel::CallBackFunc(this, &EventLog::On));
  }
  ~EventLog() { Tavel::EventManager::RemoveListenersOf(this); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  int count() const { return static_cast<int>(objects_.size()); }
  const std::vector<std::any>& objects() const { return objects_; }
  // The object of the latest raise; empty before the first.
  const std::any& last() const { return objects_.empty() ? none_ : objects_.back(); }

  void On(const std::any& obj) {
    objects_.push_back(obj);
    if (onEvent_) onEvent_(obj);
  }

 private:
  std::string key_;
  std::function<void(const std::any&)> onEvent_;
  std::vector<std::any> objects_;
  std::any none_;
};

}  // namespace testsupport
