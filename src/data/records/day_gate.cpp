#include "data/records/day_gate.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"

namespace Data::DayGate {

namespace {

bool ReadNumber(std::string_view text, int& value) {
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return !text.empty();
}

}  // namespace

std::string DayOf(int64_t ms) {
  const engine::WallClock::LocalTime local = engine::WallClock::ToLocal(ms);
  return fmt::format("{:04}-{:02}-{:02}", local.year, local.month, local.day);
}

std::optional<int64_t> DayNumber(std::string_view day) {
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
  int year = 0, month = 0, dayOfMonth = 0;
  if (!ReadNumber(day.substr(0, 4), year) || !ReadNumber(day.substr(5, 2), month) ||
      !ReadNumber(day.substr(8, 2), dayOfMonth)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(dayOfMonth))};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch().count();
}

bool IsNewDay(const std::optional<std::string>& stored, const std::string& today) {
  const std::optional<int64_t> now = DayNumber(today);
  if (!now) {
    engine::Log::Error("DayGate: today '{}' is not a date; no new day", today);
    return false;
  }
  const std::optional<int64_t> last = stored ? DayNumber(*stored) : std::nullopt;
  if (!last) return true;
  // A stored day of today or later has started already (a clock set back,
  // a zone further west, or a clock once set forward): granting it again
  // would let a clock moved back and forth reset without end.
  return *last < *now;
}

bool TryStart(std::optional<std::string>& stored, const std::string& today) {
  if (!IsNewDay(stored, today)) return false;
  stored = today;
  return true;
}

}  // namespace Data::DayGate
