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
  AbAction(void (*function)(bool)) : fn_(function) {  // NOLINT: implicit like a delegate
    if (function) {
      std::memcpy(method_.data(), &function, sizeof(function));
      methodType_ = &typeid(function);
    }
  }

  // A method of an object; identity is the object and the method.
  template <typename T>
  AbAction(T* target, void (T::*method)(bool)) {
    if (!target || !method) return;
    fn_ = [target, method](bool isCache) { (target->*method)(isCache); };
    target_ = target;
    static_assert(sizeof(method) <= sizeof(MethodBytes), "method pointer too large");
    std::memcpy(method_.data(), &method, sizeof(method));
    methodType_ = &typeid(method);
  }

  // Any callable; identity is this action and its copies.
  template <typename F,
            typename = std::enable_if_t<std::is_invocable_v<F&, bool> &&
                                        !std::is_same_v<std::decay_t<F>, AbAction> &&
                                        !std::is_pointer_v<std::decay_t<F>>>>
  AbAction(F&& callable) : fn_(std::forward<F>(callable)) {  // NOLINT: implicit like a delegate
    if (fn_) uniqueId_ = NextId();
  }

  void operator()(bool isCache) const {
    if (fn_) fn_(isCache);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  bool operator==(const AbAction& other) const {
    if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
    if (uniqueId_ != 0 || other.uniqueId_ != 0) return uniqueId_ == other.uniqueId_;
    bool sameType = methodType_ == other.methodType_ ||
                    (methodType_ && other.methodType_ && *methodType_ == *other.methodType_);
    return sameType && target_ == other.target_ && method_ == other.method_;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  static uint64_t NextId();

  std::function<void(bool)> fn_;
  const void* target_ = nullptr;
  MethodBytes method_{};
  const std::type_info* methodType_ = nullptr;
  uint64_t uniqueId_ = 0;
};

}  // namespace Sdk
