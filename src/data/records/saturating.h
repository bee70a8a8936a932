#pragma once
// Balance arithmetic that stops at the type's limits instead of wrapping.
#include <limits>
#include <type_traits>

namespace Data {

template <typename T>
T SaturatingAdd(T a, T b) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
  T out;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <typename T>
T SaturatingSub(T a, T b) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
  T out;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace Data
