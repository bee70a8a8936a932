// The device clock and local calendar conversions. The zone goes through
// TZ and the C library, so the offset is the one in force at each instant.
#include "platform/engine/wall_clock.h"

#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/engine/log.h"

namespace engine::WallClock {

namespace {
struct ClockState {
  bool isVirtual = false;
  int64_t virtualBaseMs = 0;
  double virtualSeconds = 0;  // advanced by frames since SetVirtual
  std::string zone;
  bool savedTz = false;
  std::optional<std::string> originalTz;
};
ClockState& C() {
  static ClockState c;
  return c;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

LocalTime FromTm(const std::tm& tm, int ms) {
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.millisecond = ms;
  t.dayOfWeek = tm.tm_wday;
  t.dayOfYear = tm.tm_yday + 1;
  t.utcOffsetSeconds = static_cast<int>(tm.tm_gmtoff);
  return t;
}

// A zone name becomes a path below the zone database: refuse anything that
// could point elsewhere.
bool PlausibleZone(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char ch : name)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '_' || ch == '-' || ch == '+'))
      return false;
  return true;
}
}  // namespace

int64_t NowUtcMs() {
  auto& c = C();
  if (c.isVirtual) return c.virtualBaseMs + static_cast<int64_t>(std::floor(c.virtualSeconds * 1000.0 + 1e-6));
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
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
  if (!c.savedTz) {
    const char* tz = std::getenv("TZ");
    if (tz) c.originalTz = tz;
    c.savedTz = true;
  }
  if (name.empty()) {
    if (c.originalTz)
      setenv("TZ", c.originalTz->c_str(), 1);
    else
      unsetenv("TZ");
    c.zone.clear();
    tzset();
    return;
  }
  if (!PlausibleZone(name)) {
    Log::Error("engine: '{}' is not a time zone name; zone unchanged", name);
    return;
  }
  if (name != "UTC" && !std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / name)) {
    // The C library would quietly take UTC.
    Log::Warning("engine: time zone '{}' is not installed (tzdata); local time may be UTC", name);
  }
  setenv("TZ", name.c_str(), 1);
  tzset();
  c.zone = name;
}

const std::string& TimeZone() { return C().zone; }

LocalTime ToLocal(int64_t utcMs) {
  std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
  int ms = static_cast<int>(utcMs - static_cast<int64_t>(secs) * 1000);
  std::tm tm{};
  if (!localtime_r(&secs, &tm)) return LocalTime{};
  return FromTm(tm, ms);
}

LocalTime ToUtc(int64_t utcMs) {
  std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
  int ms = static_cast<int>(utcMs - static_cast<int64_t>(secs) * 1000);
  std::tm tm{};
  if (!gmtime_r(&secs, &tm)) return LocalTime{};
  LocalTime t = FromTm(tm, ms);
  t.utcOffsetSeconds = 0;
  return t;
}

int64_t FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // let the zone decide whether DST is in force
  std::time_t t = std::mktime(&tm);
  return static_cast<int64_t>(t) * 1000;
}

int64_t NextLocalMidnight(int64_t utcMs) {
  LocalTime now = ToLocal(utcMs);
  // mktime normalises day + 1 past the month's end. Where a zone skips
  // midnight itself, mktime lands on the first valid time after it.
  for (int add = 1; add <= 3; ++add) {
    int64_t m = FromLocal(now.year, now.month, now.day + add, 0, 0, 0);
    if (m > utcMs) return m;
  }
  return utcMs + 24LL * 3600 * 1000;
}

}  // namespace engine::WallClock
