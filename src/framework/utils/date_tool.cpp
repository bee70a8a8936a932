#include "framework/utils/date_tool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace Tavel::DateTool {

engine::WallClock::LocalTime GetDateTime(int64_t timeStamp) {
  // The offset the zone had on 1970-01-01, whatever it has at timeStamp.
  const int offset1970 = engine::WallClock::ToLocal(0).utcOffsetSeconds;
  // Kept to the clock's span first, so adding the offset cannot overflow.
  const int64_t ms = std::clamp(timeStamp, engine::WallClock::kMinUtcMs, engine::WallClock::kMaxUtcMs);
  engine::WallClock::LocalTime t = engine::WallClock::ToUtc(ms + static_cast<int64_t>(offset1970) * 1000);
  t.utcOffsetSeconds = offset1970;
  return t;
}

int64_t GetCurTimeStamp() { return engine::WallClock::NowUtcMs(); }

bool IsSameDay(int64_t t1, int64_t t2) {
  // Each instant at its own offset, so daylight saving cannot move a
  // time across midnight.
  const auto a = engine::WallClock::ToLocal(t1);
  const auto b = engine::WallClock::ToLocal(t2);
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string Format(float seconds, int /*format*/) {
  long whole = 0;
  if (std::isfinite(seconds) && seconds > 0) whole = seconds >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<long>(seconds);
  const long minutes = whole / 60;
  const long rest = whole % 60;
  auto two = [](long v) { return v <= 9 ? fmt::format("0{}", v) : fmt::format("{}", v); };
  return two(minutes) + ":" + two(rest);
}

}  // namespace Tavel::DateTool
