#pragma once
// The device clock (UTC milliseconds) and local calendar conversions
// through the local time zone. Both can be replaced, so tests can move the
// device clock and change the zone. Every conversion takes any int64:
// instants are kept to the years 1 to 9999 (kMinUtcMs..kMaxUtcMs), and
// one outside is read as the nearest end of that range.
#include <cstdint>
#include <string>

namespace engine::WallClock {

struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1..12
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;                    // 0 Sunday .. 6 Saturday
  int dayOfYear = 1;                    // 1..366
  int utcOffsetSeconds = 0;             // at this instant (DST included)
};

// 0001-01-02 00:00 and 9999-12-30 23:59:59.999 UTC: a day inside the
// calendar's ends, so every zone's local date stays within years 1..9999.
inline constexpr int64_t kMinUtcMs = -62135510400000LL;
inline constexpr int64_t kMaxUtcMs = 253402214399999LL;

// Kept within kMinUtcMs..kMaxUtcMs.
int64_t NowUtcMs();
// Virtual device clock: from now on NowUtcMs() starts at ms and advances
// with the engine's unscaled frame time. Real(): back to the system clock.
void SetVirtual(int64_t ms);
void UseReal();
bool IsVirtual();
void AdvanceVirtual(double seconds);  // called by the engine each frame

// IANA name ("Europe/Berlin", "UTC") of the system's tz database; empty =
// the system's zone. A name the database does not have is refused with an
// error in the log, and the zone stays as it was.
void SetTimeZone(const std::string& name);
const std::string& TimeZone();

LocalTime ToLocal(int64_t utcMs);
LocalTime ToUtc(int64_t utcMs);
// Local wall time to UTC ms. Fields past their range carry over (day 32 of
// January is February 1st). A wall time that happens twice (clocks set
// back) gives its earlier instant; one that is skipped (clocks set forward)
// gives the first instant after the gap. Always the same answer for the
// same zone and fields.
int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// UTC ms of the next local midnight strictly after utcMs (on a day whose
// midnight is skipped, the day's first instant); past kMaxUtcMs, a day on.
int64_t NextLocalMidnight(int64_t utcMs);

}  // namespace engine::WallClock
