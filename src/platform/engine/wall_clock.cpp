// The device clock and local calendar conversions. Zones come from the
// system's tz database through LocalZone; the calendar arithmetic is
// std::chrono's on instants kept within years 1..9999, so no input can
// overflow it.
#include "platform/engine/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/local_zone.h"
#include "platform/engine/log.h"

namespace engine::WallClock {

namespace {

using std::chrono::sys_days;

constexpr int64_t kDaySeconds = 86400;
static_assert(kMinUtcMs == sys_days(std::chrono::year(1) / 1 / 2).time_since_epoch().count() * kDaySeconds * 1000);
static_assert(kMaxUtcMs + 1 == sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count() * kDaySeconds * 1000);
// Local wall times as seconds: the whole of years 1..9999, which holds the
// local time of every instant of the span in any zone.
constexpr int64_t kMinLocalSeconds = kMinUtcMs / 1000 - kDaySeconds;
constexpr int64_t kMaxLocalSeconds = (kMaxUtcMs + 1) / 1000 + kDaySeconds - 1;

struct ClockState {
  bool isVirtual = false;
  int64_t virtualBaseMs = 0;
  double virtualSeconds = 0;  // advanced by frames since SetVirtual
  std::string zone;
  std::optional<LocalZone> local;  // resolved on first use
  std::optional<int64_t> lastOutOfRange;
};
ClockState& C() {
  static ClockState c;
  return c;
}

const LocalZone& Zone() {
  auto& c = C();
  if (!c.local) c.local = c.zone.empty() ? LocalZone::System() : LocalZone::Find(c.zone).value_or(LocalZone::Utc());
  return *c.local;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A value outside the supported span is read as its nearest end. A
// damaged value is usually read again and again: said once for each value.
int64_t Clamp(int64_t value, int64_t lo, int64_t hi, const char* what) {
  if (value >= lo && value <= hi) return value;
  auto& c = C();
  if (c.lastOutOfRange != value) {
    c.lastOutOfRange = value;
    Log::Warning("engine: {} {} is outside the years 1 to 9999; the nearest end is used", what, value);
  }
  return std::clamp(value, lo, hi);
}

LocalTime Calendar(int64_t localSeconds, int millisecond, int offsetSeconds) {
  using namespace std::chrono;
  const int64_t dayNumber = FloorDiv(localSeconds, kDaySeconds);
  const int64_t secondOfDay = localSeconds - dayNumber * kDaySeconds;
  const sys_days day{days(dayNumber)};
  const year_month_day date{day};
  LocalTime t;
  t.year = static_cast<int>(date.year());
  t.month = static_cast<int>(static_cast<unsigned>(date.month()));
  t.day = static_cast<int>(static_cast<unsigned>(date.day()));
  t.hour = static_cast<int>(secondOfDay / 3600);
  t.minute = static_cast<int>(secondOfDay / 60 % 60);
  t.second = static_cast<int>(secondOfDay % 60);
  t.millisecond = millisecond;
  t.dayOfWeek = static_cast<int>(weekday(day).c_encoding());
  t.dayOfYear = static_cast<int>((day - sys_days(date.year() / January / 1)).count()) + 1;
  t.utcOffsetSeconds = offsetSeconds;
  return t;
}

LocalTime Convert(int64_t utcMs, bool local) {
  const int64_t ms = Clamp(utcMs, kMinUtcMs, kMaxUtcMs, "time");
  const int64_t secs = FloorDiv(ms, 1000);
  const int millisecond = static_cast<int>(ms - secs * 1000);
  const int32_t offset = local ? Zone().At(secs).offset : 0;
  return Calendar(secs + offset, millisecond, offset);
}

}  // namespace

int64_t NowUtcMs() {
  auto& c = C();
  if (!c.isVirtual) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  // Frame time only moves forward; the sum stays within the supported span.
  const double advanced = std::floor(c.virtualSeconds * 1000.0 + 1e-6);
  const int64_t base = std::clamp(c.virtualBaseMs, kMinUtcMs, kMaxUtcMs);
  if (!(advanced < static_cast<double>(kMaxUtcMs - base))) return kMaxUtcMs;
  return base + static_cast<int64_t>(advanced);
}

void SetVirtual(int64_t ms) {
  auto& c = C();
  c.isVirtual = true;
  c.virtualBaseMs = ms;
  c.virtualSeconds = 0;
}

void UseReal() { C().isVirtual = false; }
bool IsVirtual() { return C().isVirtual; }

void AdvanceVirtual(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return;
  C().virtualSeconds += seconds;
}

void SetTimeZone(const std::string& name) {
  auto& c = C();
  if (name.empty()) {
    c.zone.clear();
    c.local = LocalZone::System();
    return;
  }
  if (!PlausibleZoneName(name)) {
    Log::Error("engine: '{}' is not a time zone name; zone unchanged", name);
    return;
  }
  std::optional<LocalZone> zone = LocalZone::Find(name);
  if (!zone) {
    Log::Error("engine: time zone '{}' is not in the tz database (tzdata); zone unchanged", name);
    return;
  }
  c.local = std::move(zone);
  c.zone = name;
}

const std::string& TimeZone() { return C().zone; }

LocalTime ToLocal(int64_t utcMs) { return Convert(utcMs, true); }

LocalTime ToUtc(int64_t utcMs) { return Convert(utcMs, false); }

int64_t FromLocal(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  // Months past 12 carry into years; the rest carries as plain seconds.
  // Years beyond what the calendar holds are cut first, so nothing below
  // can overflow; the clamp then keeps the span.
  const int64_t monthIndex = static_cast<int64_t>(month) - 1;
  const int64_t y = std::clamp<int64_t>(static_cast<int64_t>(year) + FloorDiv(monthIndex, 12), -30000, 30000);
  const unsigned m = static_cast<unsigned>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  const int64_t monthStart = sys_days(std::chrono::year(static_cast<int>(y)) / std::chrono::month(m) / 1)
                                 .time_since_epoch()
                                 .count();
  const int64_t local = (monthStart + static_cast<int64_t>(day) - 1) * kDaySeconds + static_cast<int64_t>(hour) * 3600 +
                        static_cast<int64_t>(minute) * 60 + second;
  const int64_t wall = Clamp(local, kMinLocalSeconds, kMaxLocalSeconds, "local time (s)");
  return Zone().ToUtc(wall) * 1000;
}

int64_t NextLocalMidnight(int64_t utcMs) {
  const LocalTime now = ToLocal(utcMs);
  for (int add = 1; add <= 3; ++add) {
    const int64_t m = FromLocal(now.year, now.month, now.day + add, 0, 0, 0);
    if (m > utcMs) return m;
  }
  constexpr int64_t kDayMs = kDaySeconds * 1000;
  return utcMs > std::numeric_limits<int64_t>::max() - kDayMs ? std::numeric_limits<int64_t>::max() : utcMs + kDayMs;
}

}  // namespace engine::WallClock
