#include "framework/event_manager.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace Tavel {

// ---- CallBackFunc ----

CallBackFunc::CallBackFunc(void (*fn)(const std::any&)) {
  if (!fn) return;
  _kind = Kind::Free;
  _free = fn;
  _fn = fn;
}

bool CallBackFunc::operator==(const CallBackFunc& other) const {
  if (_kind != other._kind) return false;
  switch (_kind) {
    case Kind::None:
      return true;
    case Kind::Member:
      return _owner == other._owner && _methodType == other._methodType && _methodSize == other._methodSize &&
             std::memcmp(_method, other._method, _methodSize) == 0;
    case Kind::Free:
      return _free == other._free;
    case Kind::Keyed:
      return _owner == other._owner && _key == other._key;
  }
  return false;
}

// ---- EventManager ----

void EventManager::List::Compact() {
  if (!dirty || dispatching > 0) return;
  std::erase_if(entries, [](const Entry& e) { return e.removed; });
  dirty = false;
}

void EventManager::Drop(List& list, size_t index) {
  if (list.dispatching > 0) {
    // A dispatch walks this list by position: mark now, drop after it, so
    // no other listener is skipped and the removed one is not called.
    list.entries[index].removed = true;
    list.dirty = true;
  } else {
    list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void EventManager::AddListener(const std::string& key, CallBackFunc callBack) {
  Instance().Add(key, std::move(callBack));
}
void EventManager::RemoveListener(const std::string& key, const CallBackFunc& callBack) {
  Instance().Remove(key, callBack);
}
void EventManager::RemoveListener(const std::string& key) { Instance().RemoveKey(key); }
void EventManager::RemoveAllListener() { Instance().Clear(); }
void EventManager::TriggerEvent(const std::string& key, const std::any& obj) { Instance().Trigger(key, obj); }

void EventManager::Add(const std::string& key, CallBackFunc callBack) {
  if (!callBack) {
    engine::Log::Warning("事件callBack为空: key： " + key);
    return;
  }
  auto& slot = eventDic[key];
  if (!slot) slot = std::make_shared<List>();
  for (const Entry& e : slot->entries) {
    if (!e.removed && e.callBack == callBack) {
      engine::Log::Warning("事件重复添加: key： " + key);
      return;
    }
  }
  slot->entries.push_back(Entry{std::move(callBack), false});
}

void EventManager::Remove(const std::string& key, const CallBackFunc& callBack) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return;
  List& list = *it->second;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    if (!list.entries[i].removed && list.entries[i].callBack == callBack) {
      Drop(list, i);
      return;
    }
  }
}

void EventManager::RemoveKey(const std::string& key) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return;
  // A dispatch still walking this list sees every entry removed.
  for (Entry& e : it->second->entries) e.removed = true;
  it->second->dirty = true;
  eventDic.erase(it);
}

void EventManager::Clear() {
  for (auto& [key, list] : eventDic) {
    for (Entry& e : list->entries) e.removed = true;
    list->dirty = true;
  }
  eventDic.clear();
}

void EventManager::RemoveOwner(const void* owner) {
  if (!owner) return;
  for (auto& [key, list] : eventDic) {
    for (size_t i = list->entries.size(); i-- > 0;) {
      if (!list->entries[i].removed && list->entries[i].callBack.owner() == owner) Drop(*list, i);
    }
  }
}

void EventManager::Trigger(const std::string& key, const std::any& obj) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return;
  // Keeps the list alive even if a listener drops the key meanwhile.
  std::shared_ptr<List> list = it->second;
  struct Guard {
    List& l;
    explicit Guard(List& x) : l(x) { ++l.dispatching; }
    ~Guard() {
      --l.dispatching;
      l.Compact();
    }
  } guard(*list);
  // By position, reading the length again before each call: a listener
  // added during the dispatch is called in it too.
  for (size_t i = 0; i < list->entries.size(); ++i) {
    if (list->entries[i].removed) continue;
    // A reference stays valid: the deque only grows at the back, and
    // nothing leaves it while a dispatch walks it.
    const CallBackFunc& cb = list->entries[i].callBack;
    cb(obj);
  }
}

size_t EventManager::ListenerCount(const std::string& key) const {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second->entries.begin(), it->second->entries.end(),
                                           [](const Entry& e) { return !e.removed; }));
}

bool EventManager::HasKey(const std::string& key) const { return eventDic.count(key) != 0; }

}  // namespace Tavel
