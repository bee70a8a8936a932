#pragma once
// The string-keyed event bus. Dispatch is synchronous, on the caller's
// thread (the main thread), in registration order.
//
// The object an event carries is a std::any: empty for "none", otherwise the
// value the raiser passes; framework/constant_event.h names it beside each
// event. EventArg<T>(obj) reads it whether the raiser stored a T or a
// pointer to one.
#include <any>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/constant_event.h"
#include "framework/singleton.h"

namespace Tavel {

// The object of an event as T, or null when it holds neither a T nor a
// pointer to one.
template <typename T>
const T* EventArg(const std::any& obj) {
  if (const T* v = std::any_cast<T>(&obj)) return v;
  if (T* const* p = std::any_cast<T*>(&obj)) return *p;
  if (const T* const* p = std::any_cast<const T*>(&obj)) return *p;
  return nullptr;
}

namespace detail {
// The identity of an owner: its most-derived address, so a pointer through
// any base names the same object.
template <typename C>
const void* OwnerAddress(const C* owner) {
  if constexpr (std::is_polymorphic_v<C>)
    return dynamic_cast<const void*>(owner);
  else
    return static_cast<const void*>(owner);
}
}  // namespace detail

// A callback of one object argument. Two callbacks are equal when they call
// the same method on the same object (made from (owner, &Class::Method)), or
// when they carry the same owner and key (the lambda form), or the same free
// function. An empty callback converts to false.
class CallBackFunc {
 public:
  using Fn = std::function<void(const std::any&)>;

  CallBackFunc() = default;
  CallBackFunc(std::nullptr_t) {}

  // A method of an object (its own or one of a base class), taking the
  // event's object or nothing.
  template <typename O, typename C, typename = std::enable_if_t<std::is_base_of_v<C, O>>>
  CallBackFunc(O* owner, void (C::*method)(const std::any&)) {
    if (!owner || !method) return;
    SetMember(owner, method);
    _fn = [owner, method](const std::any& obj) { (owner->*method)(obj); };
  }
  template <typename O, typename C, typename = std::enable_if_t<std::is_base_of_v<C, O>>>
  CallBackFunc(O* owner, void (C::*method)()) {
    if (!owner || !method) return;
    SetMember(owner, method);
    _fn = [owner, method](const std::any&) { (owner->*method)(); };
  }
  // A free function; its address is its identity.
  CallBackFunc(void (*fn)(const std::any&));
  // Any callable under an explicit identity: equal to another with the same
  // owner (may be null) and key. The owner is what RemoveListenersOf matches.
  template <typename C>
  CallBackFunc(const C* owner, std::string key, Fn fn)
      : _fn(std::move(fn)), _owner(owner ? detail::OwnerAddress(owner) : nullptr),
        _kind(Kind::Keyed), _key(std::move(key)) {
    if (!_fn) _kind = Kind::None;
  }
  CallBackFunc(std::nullptr_t, std::string key, Fn fn)
      : CallBackFunc(static_cast<const void*>(nullptr), std::move(key), std::move(fn)) {}

  explicit operator bool() const { return _kind != Kind::None && static_cast<bool>(_fn); }
  void operator()(const std::any& obj) const { _fn(obj); }
  bool operator==(const CallBackFunc& other) const;
  // The object whose method this calls (null for free functions).
  const void* owner() const { return _owner; }

 private:
  enum class Kind { None, Member, Free, Keyed };
  static constexpr size_t kMaxMemberSize = 2 * sizeof(void*);

  template <typename M, typename C>
  void SetMember(C* owner, M method) {
    static_assert(sizeof(M) <= kMaxMemberSize, "member pointer too large");
    _kind = Kind::Member;
    _owner = detail::OwnerAddress(owner);
    _methodType = std::type_index(typeid(M));
    std::memcpy(_method, &method, sizeof(M));
    _methodSize = sizeof(M);
  }

  Fn _fn;
  const void* _owner = nullptr;
  Kind _kind = Kind::None;
  std::type_index _methodType = std::type_index(typeid(void));
  unsigned char _method[kMaxMemberSize] = {};
  size_t _methodSize = 0;
  void (*_free)(const std::any&) = nullptr;
  std::string _key;
};

class EventManager : public Singleton<EventManager> {
 public:
  // Static forms act on Singleton<EventManager>::Instance().
  static void AddListener(const std::string& key, CallBackFunc callBack);
  static void RemoveListener(const std::string& key, const CallBackFunc& callBack);
  static void RemoveListener(const std::string& key);
  static void RemoveAllListener();
  static void TriggerEvent(const std::string& key, const std::any& obj = {});
  // Drops every callback whose owner is `owner`, under every key (a round's
  // screens leave the bus in one call).
  template <typename C>
  static void RemoveListenersOf(const C* owner) {
    if (owner) Instance().RemoveOwner(detail::OwnerAddress(owner));
  }

  void Add(const std::string& key, CallBackFunc callBack);
  void Remove(const std::string& key, const CallBackFunc& callBack);
  void RemoveKey(const std::string& key);
  void Clear();
  void Trigger(const std::string& key, const std::any& obj);
  void RemoveOwner(const void* owner);

  // Registered callbacks of a key (0 when it has no list).
  size_t ListenerCount(const std::string& key) const;
  bool HasKey(const std::string& key) const;

 private:
  struct Entry {
    CallBackFunc callBack;
    bool removed = false;
  };
  struct List {
    std::deque<Entry> entries;  // stays put while a dispatch appends
    int dispatching = 0;  // dispatches walking this list now
    bool dirty = false;   // entries marked removed, to drop after them
    void Compact();
  };
  void Drop(List& list, size_t index);

  std::unordered_map<std::string, std::shared_ptr<List>> eventDic;
};

}  // namespace Tavel
