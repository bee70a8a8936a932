#pragma once
// The prize module's log, clock, date and text helpers, its weighted pick
// and its package sounds. Time is the SDK's network time (0 = none), read
// through the engine's clock and zone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/wall_clock.h"

namespace Real {

using DateTime = engine::WallClock::LocalTime;

class RealUtil {
 public:
  // tag + ": " + the arguments joined by ", ", only while the SDK log
  // switch is on.
  template <typename... A>
  static void Log(std::string_view tag, const A&... args) {
    if (!LogOn()) return;
    std::string line;
    ((line += (line.empty() ? "" : ", ") + Text(args)), ...);
    Write(tag, line);
  }

  // The module's clock in ms; 0 when there is no network time.
  static int64_t GetCurrentNtpTimeStamb();
  static int64_t GetCurrentNtpTimeSecond();
  // Local date-time of a timestamp of 13 digits (ms) or 10 digits (s);
  // any other length gives 0001-01-01 00:00.
  static DateTime GetDateTime(int64_t timeStamp);
  // Unix seconds of a local date-time.
  static int64_t GetTimeStamp(const DateTime& dateTime);
  static DateTime GetTodayNtpDateTime();
  static int64_t GetTimeStampStartOfToday();
  // Local midnight `day` calendar days after today's, in s.
  static int64_t GetTimeStampEndOfDays(int day);
  // "yyyy-MM-dd HH:mm:ss".
  static std::string FrmatDate(int64_t time);
  // Seconds from one instant to another as the local wall clock counts
  // them: a day that DST makes 23 or 25 hours long counts as 24.
  static int64_t LocalSecondsBetween(int64_t fromSecond, int64_t toSecond);

  static std::string FormatTime(int second, const std::string& format);
  static std::string FormatSeconds(int second, const std::string& format);
  static std::string int_string_2(int v);
  // A chip count as "0.##" (at most two decimals, none trailing).
  static std::string FormatCount(float value);
  // Chips in whole hundredths: every win is a multiple of 0.01, so this is
  // the count without the float sum's drift (30 x 0.1 is 300).
  static int64_t ChipHundredths(float chips);

  // Index of a weighted draw (running sum reaches a uniform 1..total), or
  // -1 when the weights sum to 0 or less.
  static int GetRandomWeightIndex(const std::vector<int>& weights, const std::string& logTag);

  // The item resName of package pkgName played once, when the sound is on
  // and it is a loaded audio clip.
  static void PlayFGuiSound(const std::string& pkgName, const std::string& resName);

 private:
  static bool LogOn();
  static void Write(std::string_view tag, const std::string& line);
  static std::string Text(const char* s) { return s ? std::string(s) : std::string("null"); }
  static std::string Text(const std::string& s) { return s; }
  static std::string Text(std::string_view s) { return std::string(s); }
  static std::string Text(bool b) { return b ? "True" : "False"; }
  template <typename T>
  static std::string Text(const T& v) {
    return fmt::format("{}", v);
  }
};

}  // namespace Real
