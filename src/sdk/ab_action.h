#pragma once
// AbAction: the listener of one A/B group, run with isCache (whether the SDK
// answered from its cache). Two actions are equal when they call the same
// method on the same object (or the same free function), so the listener
// registry can refuse a second registration of the same listener. An action
// made from a lambda is equal only to its own copies.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Sdk {

class AbAction {
 public:
  AbAction() = default;

  // A free function; identity is the function.
  AbAction(void (*function)(bool)) : _fn(function) {  // NOLINT: implicit like a delegate
    if (function) {
      std::memcpy(_method.data(), &function, sizeof(function));
      _methodType = &typeid(function);
    }
  }

  // A method of an object; identity is the object and the method.
  template <typename T>
  AbAction(T* target, void (T::*method)(bool)) {
    if (!target || !method) return;
    _fn = [target, method](bool isCache) { (target->*method)(isCache); };
    _target = target;
    static_assert(sizeof(method) <= sizeof(MethodBytes), "method pointer too large");
    std::memcpy(_method.data(), &method, sizeof(method));
    _methodType = &typeid(method);
  }

  // Any callable; identity is this action and its copies.
  template <typename F,
            typename = std::enable_if_t<std::is_invocable_v<F&, bool> &&
                                        !std::is_same_v<std::decay_t<F>, AbAction> &&
                                        !std::is_pointer_v<std::decay_t<F>>>>
  AbAction(F&& callable) : _fn(std::forward<F>(callable)) {  // NOLINT: implicit like a delegate
    if (_fn) _uniqueId = NextId();
  }

  void operator()(bool isCache) const {
    if (_fn) _fn(isCache);
  }
  explicit operator bool() const { return static_cast<bool>(_fn); }

  bool operator==(const AbAction& other) const {
    if (!_fn || !other._fn) return !_fn && !other._fn;
    if (_uniqueId != 0 || other._uniqueId != 0) return _uniqueId == other._uniqueId;
    bool sameType = _methodType == other._methodType ||
                    (_methodType && other._methodType && *_methodType == *other._methodType);
    return sameType && _target == other._target && _method == other._method;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  static uint64_t NextId();

  std::function<void(bool)> _fn;
  const void* _target = nullptr;
  MethodBytes _method{};
  const std::type_info* _methodType = nullptr;
  uint64_t _uniqueId = 0;
};

}  // namespace Sdk
