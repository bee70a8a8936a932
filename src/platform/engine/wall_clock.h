#pragma once
// The device clock (UTC milliseconds) and local calendar conversions
// through the local time zone. Both can be replaced, so tests can move the
// device clock and change the zone.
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

int64_t NowUtcMs();
// Virtual device clock: from now on NowUtcMs() starts at ms and advances
// with the engine's unscaled frame time. Real(): back to the system clock.
void SetVirtual(int64_t ms);
void UseReal();
bool IsVirtual();
void AdvanceVirtual(double seconds);  // called by the engine each frame

// IANA name ("Europe/Berlin", "UTC"); empty = the system's zone.
void SetTimeZone(const std::string& name);
const std::string& TimeZone();

LocalTime ToLocal(int64_t utcMs);
LocalTime ToUtc(int64_t utcMs);
// Local wall time to UTC ms (a non-existent or repeated DST time takes the
// system's usual choice).
int64_t FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// UTC ms of the next local midnight strictly after utcMs.
int64_t NextLocalMidnight(int64_t utcMs);

}  // namespace engine::WallClock
