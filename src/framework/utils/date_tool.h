#pragma once
// Timestamps (milliseconds since 1970 UTC) and local dates.
#include <cstdint>
#include <string>

#include "platform/engine/wall_clock.h"

namespace Tavel::DateTool {

// 1970-01-01 00:00 converted with the local zone's offset of that date,
// plus timeStamp ms. Where the zone's offset at the instant differs (DST),
// the result differs from the instant's local time by that difference.
engine::WallClock::LocalTime GetDateTime(int64_t timeStamp);
// The device clock now, whole milliseconds since 1970 UTC.
int64_t GetCurTimeStamp();
// True when both instants fall on the same local calendar day, each at its
// own instant's offset.
bool IsSameDay(int64_t t1, int64_t t2);
// "mm:ss" of the whole part of seconds (format is ignored).
std::string Format(float seconds, int format);

}  // namespace Tavel::DateTool
