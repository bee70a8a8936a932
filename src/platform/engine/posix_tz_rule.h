#pragma once
// A POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3". A compiled zone
// file lists its transitions only up to some year (2037 for most) and ends
// with such a rule for the time after them; the zone library this engine
// uses stops at the list, so the rule carries the zone on from there.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A stretch of UTC seconds [begin, end) with one offset (seconds east of UTC).
struct ZoneInterval {
  int64_t begin = 0;
  int64_t end = 0;
  int32_t offset = 0;
};

class PosixTzRule {
 public:
  // Nothing when the text is not a rule (or one this parser cannot follow).
  static std::optional<PosixTzRule> Parse(std::string_view text);

  // The interval holding utcSeconds; meant for years 1 to 9999.
  ZoneInterval At(int64_t utcSeconds) const;
  bool HasDst() const { return hasDst_; }

 private:
  struct DateRule {
    enum class Kind { kJulianNoLeap, kJulianZero, kMonthWeekDay } kind = Kind::kMonthWeekDay;
    int number = 0;  // Jn: 1..365; n: 0..365
    int month = 0, week = 0, weekday = 0;  // Mm.w.d
    int32_t time = 7200;  // local seconds after the day's start (may be negative or past 24 h)
  };

  // UTC seconds at which the rule's date and time of that year occur, read
  // on a clock that is `offsetBefore` east of UTC.
  static int64_t Transition(int64_t year, const DateRule& rule, int32_t offsetBefore);
  static bool ParseDate(std::string_view text, size_t& i, DateRule& rule);

  int32_t stdOffset_ = 0;
  int32_t dstOffset_ = 0;
  bool hasDst_ = false;
  DateRule start_, end_;
};

}  // namespace engine
