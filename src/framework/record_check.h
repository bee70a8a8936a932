#pragma once
// Range checks for the members of a loaded record. The store takes any
// number of the member's type, but a record is outside input: a value that
// the game cannot mean (a negative count, an instant thousands of years
// away, 2^63 coins) is read as the member's default, or as the nearest
// value the member's own rule allows, with one engine-log warning naming
// the record and member. So no stored number reaches the game's time and
// integer arithmetic beyond what the game itself could have written.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace Tavel::RecordCheck {

// The latest instant a record may hold: the last millisecond of the year
// 9999 (UTC), the last one a "yyyy" date can show. The earliest is 0, which
// the records use for "none".
inline constexpr int64_t kLatestMs = 253402300799999;
inline constexpr int64_t kLatestSeconds = kLatestMs / 1000;

// The warning: "<record>.<member> = <value> is outside <range>; read as <readAs>".
void Report(std::string_view record, std::string_view member, const std::string& value, const std::string& range,
            const std::string& readAs);

// Keeps value when lo <= value <= hi (and, for floating point, when it is
// finite); otherwise reports it and sets it to readAs. Returns whether the
// value was kept.
template <typename T>
bool InRange(std::string_view record, std::string_view member, T& value, T lo, T hi, T readAs) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  bool ok = value >= lo && value <= hi;
  if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
  if (ok) return true;
  Report(record, member, fmt::format("{}", value), fmt::format("{}..{}", lo, hi), fmt::format("{}", readAs));
  value = readAs;
  return false;
}

// Keeps value when it is one of `allowed`; otherwise reports it and sets it
// to readAs.
template <typename T>
bool OneOf(std::string_view record, std::string_view member, T& value, std::initializer_list<T> allowed, T readAs) {
  for (T a : allowed) {
    if (value == a) return true;
  }
  const std::string set = fmt::format("{{{}}}", fmt::join(allowed.begin(), allowed.end(), ", "));
  Report(record, member, fmt::format("{}", value), set, fmt::format("{}", readAs));
  value = readAs;
  return false;
}

// An instant in ms (0 none .. kLatestMs), read as 0 when outside.
inline bool Instant(std::string_view record, std::string_view member, int64_t& ms) {
  return InRange<int64_t>(record, member, ms, 0, kLatestMs, 0);
}
// The same in whole seconds.
inline bool InstantSeconds(std::string_view record, std::string_view member, int64_t& seconds) {
  return InRange<int64_t>(record, member, seconds, 0, kLatestSeconds, 0);
}

}  // namespace Tavel::RecordCheck
