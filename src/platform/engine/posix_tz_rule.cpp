/*
 * Turns a POSIX TZ text into two UTC offsets and two yearly dates, then answers which offset holds
 * at a given instant. Parse walks the text once with a shared index that each helper moves past
 * what it accepted, and gives up at the first mismatch. At works out the concrete changes for the
 * years around the instant through Transition, sorts them and picks the stretch between two of
 * them. Offsets are kept as seconds east of UTC, the opposite sign to the text. A parsed rule is
 * not changed by lookups.
 */
#include "platform/engine/posix_tz_rule.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kDay = 86400;

// Rounds down, where plain division rounds towards zero. FloorDiv(-1, 86400) is 0 - 1 = -1, so the
// second before 1970 falls on 31 December 1969 and not on 1 January 1970.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
  using namespace std::chrono;
  return sys_days(year_month_day(std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                 std::chrono::day(day)))
      .time_since_epoch()
      .count();
}

int64_t YearOf(int64_t seconds) {
  using namespace std::chrono;
  const year_month_day date{sys_days(days(FloorDiv(seconds, kDay)))};
  return static_cast<int>(date.year());
}

bool IsLeap(int64_t year) { return std::chrono::year(static_cast<int>(year)).is_leap(); }

// A zone name: <...> quoted, or three or more letters.
bool ParseName(std::string_view text, size_t& i) {
  if (i < text.size() && text[i] == '<') {
    const size_t close = text.find('>', i + 1);
    // An empty "<>" is refused; what stands between the brackets is not checked, as the name
    // itself is not kept.
    if (close == std::string_view::npos || close - i - 1 < 1) return false;
    i = close + 1;
    return true;
  }
  const size_t first = i;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  return i - first >= 3;
}

// Reads up to maxDigits digits and leaves i on the first character not taken. Longer numbers are
// not refused here: with a limit of 3, "1234" gives 123 and the leftover "4" fails the caller's
// next check. The small limits also keep value from overflowing.
bool ParseNumber(std::string_view text, size_t& i, int maxDigits, int& value) {
  const size_t first = i;
  value = 0;
  while (i < text.size() && i - first < static_cast<size_t>(maxDigits) &&
         std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  return i > first;
}

// [+-]hh[:mm[:ss]], hours up to 167 (the extension zone files use).
bool ParseTime(std::string_view text, size_t& i, int32_t& seconds) {
  int sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
  int hours = 0, minutes = 0, secs = 0;
  if (!ParseNumber(text, i, 3, hours) || hours > 167) return false;
  if (i < text.size() && text[i] == ':') {
    ++i;
    if (!ParseNumber(text, i, 2, minutes) || minutes > 59) return false;
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (!ParseNumber(text, i, 2, secs) || secs > 59) return false;
    }
  }
  // The sign covers the minutes and seconds too: "-1:30" is -(3600 + 1800) = -5400.
  seconds = sign * (hours * 3600 + minutes * 60 + secs);
  return true;
}

}  // namespace

// On false, i and rule may be left half changed, so a caller has to drop the whole parse.
bool PosixTzRule::ParseDate(std::string_view text, size_t& i, DateRule& rule) {
  if (i >= text.size()) return false;
  if (text[i] == 'M') {
    ++i;
    rule.kind = DateRule::Kind::kMonthWeekDay;
    if (!ParseNumber(text, i, 2, rule.month) || rule.month < 1 || rule.month > 12) return false;
    if (i >= text.size() || text[i++] != '.') return false;
    if (!ParseNumber(text, i, 1, rule.week) || rule.week < 1 || rule.week > 5) return false;
    if (i >= text.size() || text[i++] != '.') return false;
    if (!ParseNumber(text, i, 1, rule.weekday) || rule.weekday > 6) return false;
  } else if (text[i] == 'J') {
    ++i;
    rule.kind = DateRule::Kind::kJulianNoLeap;
    if (!ParseNumber(text, i, 3, rule.number) || rule.number < 1 || rule.number > 365) return false;
  } else {
    rule.kind = DateRule::Kind::kJulianZero;
    if (!ParseNumber(text, i, 3, rule.number) || rule.number > 365) return false;
  }
  rule.time = 7200;
  if (i < text.size() && text[i] == '/') {
    ++i;
    if (!ParseTime(text, i, rule.time)) return false;
  }
  return true;
}

std::optional<PosixTzRule> PosixTzRule::Parse(std::string_view text) {
  PosixTzRule r;
  size_t i = 0;
  int32_t west = 0;
  if (!ParseName(text, i) || !ParseTime(text, i, west)) return std::nullopt;
  // The text counts hours west of UTC as positive. "CET-1" gives west = -3600 and so an offset of
  // +3600.
  r.stdOffset_ = -west;
  if (i == text.size()) return r;
  if (!ParseName(text, i)) return std::nullopt;
  r.hasDst_ = true;
  // Daylight time without its own offset is one hour ahead of standard time: for "CET-1CEST" that
  // is 3600 + 3600 = 7200.
  r.dstOffset_ = r.stdOffset_ + 3600;
  if (i < text.size() && text[i] != ',') {
    if (!ParseTime(text, i, west)) return std::nullopt;
    r.dstOffset_ = -west;
  }
  // The dates filled in are those of the United States: second Sunday of March to first Sunday of
  // November, both at 02:00 local time.
  if (i == text.size()) {
    // No dates: the rule POSIX leaves to the system; the usual choice.
    r.start_ = DateRule{DateRule::Kind::kMonthWeekDay, 0, 3, 2, 0, 7200};
    r.end_ = DateRule{DateRule::Kind::kMonthWeekDay, 0, 11, 1, 0, 7200};
    return r;
  }
  if (text[i++] != ',' || !ParseDate(text, i, r.start_)) return std::nullopt;
  if (i >= text.size() || text[i++] != ',' || !ParseDate(text, i, r.end_)) return std::nullopt;
  if (i != text.size()) return std::nullopt;
  return r;
}

int64_t PosixTzRule::Transition(int64_t year, const DateRule& rule, int32_t offsetBefore) {
  int64_t day = 0;
  switch (rule.kind) {
    case DateRule::Kind::kJulianNoLeap:
      // Jn never counts 29 February, so J60 is 1 March in every year. In a leap year the 60th day
      // is 29 February, hence the extra day from 60 on.
      day = DaysFromCivil(year, 1, 1) + rule.number - 1 + (IsLeap(year) && rule.number >= 60 ? 1 : 0);
      break;
    case DateRule::Kind::kJulianZero:
      // This form counts from 0 and includes 29 February; 365 in a common year lands on 1 January
      // of the next.
      day = DaysFromCivil(year, 1, 1) + rule.number;
      break;
    case DateRule::Kind::kMonthWeekDay: {
      const int64_t first = DaysFromCivil(year, static_cast<unsigned>(rule.month), 1);
      const int64_t firstWeekday = std::chrono::weekday(std::chrono::sys_days(std::chrono::days(first))).c_encoding();
      // Finds the first such weekday (0 is Sunday), then adds whole weeks. For M10.5.0 in 2025, 1
      // October is a Wednesday: (0 - 3 + 7) % 7 = 4 gives the 5th, and four weeks more give 2
      // November, which the loop below takes back to 26 October.
      day = first + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.week - 1);
      const int64_t nextMonth = rule.month == 12 ? DaysFromCivil(year + 1, 1, 1)
                                                 : DaysFromCivil(year, static_cast<unsigned>(rule.month + 1), 1);
      while (day >= nextMonth) day -= 7;  // week 5: the last such weekday
      break;
    }
  }
  // Local time minus the offset in force gives UTC: 02:00 on a clock at +3600 is 01:00 UTC.
  return day * kDay + rule.time - offsetBefore;
}

ZoneInterval PosixTzRule::At(int64_t utcSeconds) const {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  if (!hasDst_) return ZoneInterval{kMin, kMax, stdOffset_};
  struct Change {
    int64_t at;
    int32_t offset;  // from `at` on
  };
  // The changes of the year around the instant, in order; of two at the
  // same instant the later one holds (a year-round DST rule).
  Change changes[6];
  int n = 0;
  const int64_t year = YearOf(utcSeconds + stdOffset_);
  // The years on either side supply the change before and after an instant near New Year, and
  // cover zones whose daylight time runs across it.
  for (int64_t y = year - 1; y <= year + 1; ++y) {
    // The start is read on the standard clock and the end on the daylight clock, since each is the
    // clock showing just before the change.
    changes[n++] = {Transition(y, start_, stdOffset_), dstOffset_};
    changes[n++] = {Transition(y, end_, dstOffset_), stdOffset_};
  }
  // Must be stable: when one year's end meets the next year's start at the same instant, the start
  // was added later, stays later and wins.
  std::stable_sort(changes, changes + n, [](const Change& a, const Change& b) { return a.at < b.at; });
  int last = -1;
  for (int k = 0; k < n; ++k)
    if (changes[k].at <= utcSeconds) last = k;
  if (last < 0) return ZoneInterval{kMin, changes[0].at, stdOffset_};
  int64_t end = kMax;
  for (int k = last + 1; k < n; ++k) {
    // Skips changes at the same instant as the chosen one, so the interval is never empty.
    if (changes[k].at > changes[last].at) {
      end = changes[k].at;
      break;
    }
  }
  return ZoneInterval{changes[last].at, end, changes[last].offset};
}

}  // namespace engine
