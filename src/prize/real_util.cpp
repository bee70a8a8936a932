/*
 * Stateless helpers for the prize module. The date functions start from the SDK's clock in
 * milliseconds, turn it into local date fields with the engine's wall clock and hand back whole
 * seconds. A clock value of 0 stands for no time yet, so callers have to expect it. Chip text is
 * built from whole hundredths in integer arithmetic, which keeps float digits out of what the
 * player reads.
 */
#include "prize/real_util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/record_check.h"
#include "framework/sound_manager.h"
#include "game/util/sound_util.h"
#include "platform/audio/effects.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "sdk/sdk_mgr.h"

namespace Real {

namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
}  // namespace

bool RealUtil::LogOn() { return Sdk::SdkMgr::Instance().NeedLog(); }

void RealUtil::Write(std::string_view tag, const std::string& line) {
  engine::Log::Info("{}: {}", tag, line);
}

// In the AB test the SDK's time is returned as it is. Otherwise it counts only once the network
// time has been initialised, and until then the result is 0.
int64_t RealUtil::GetCurrentNtpTimeStamb() {
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  const bool isAbTest = sdk.IsAbTest();
  if (isAbTest) {
    Log("RealUtil Time", std::string("IsAbTest=") + Text(isAbTest), "走本地时间");
    return sdk.GetCurrentNtpTime();
  }
  const bool hadInit = sdk.HadInitNtpTime();
  Log("RealUtil Time", std::string("IsAbTest=") + Text(isAbTest), "走网络时间, HadInitNtpTime=" + Text(hadInit));
  return hadInit ? sdk.GetCurrentNtpTime() : 0;
}

int64_t RealUtil::GetCurrentNtpTimeSecond() { return GetCurrentNtpTimeStamb() / 1000; }

DateTime RealUtil::GetDateTime(int64_t timeStamp) {
  // The unit is told by length alone: 1700000000 has 10 digits and is read as seconds,
  // 1700000000000 has 13 and is read as milliseconds. The 0 of a missing network time has one
  // digit and falls through to the year 1.
  const size_t digits = std::to_string(timeStamp).size();
  if (digits == 13) return engine::WallClock::ToLocal(timeStamp);
  if (digits == 10) return engine::WallClock::ToLocal(timeStamp * 1000);
  DateTime min;
  min.year = 1;
  min.month = 1;
  min.day = 1;
  min.dayOfWeek = 1;
  return min;
}

int64_t RealUtil::GetTimeStamp(const DateTime& d) {
  return engine::WallClock::FromLocal(d.year, d.month, d.day, d.hour, d.minute, d.second) / 1000;
}

DateTime RealUtil::GetTodayNtpDateTime() {
  // The clock is cut to seconds first, which GetDateTime takes as its 10-digit form.
  DateTime today = GetDateTime(GetCurrentNtpTimeStamb() / 1000);
  today.hour = today.minute = today.second = today.millisecond = 0;
  return today;
}

int64_t RealUtil::GetTimeStampStartOfToday() { return GetTimeStamp(GetTodayNtpDateTime()); }

// With day 0 this is today's midnight, with day 1 the midnight that ends today. On 31 January, day
// 1 asks for 32 January and gets 1 February.
int64_t RealUtil::GetTimeStampEndOfDays(int day) {
  const DateTime today = GetTodayNtpDateTime();
  // The zone's own calendar: mktime carries the day past the month's end.
  return engine::WallClock::FromLocal(today.year, today.month, today.day + day, 0, 0, 0) / 1000;
}

std::string RealUtil::FrmatDate(int64_t time) {
  const DateTime d = GetDateTime(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

int64_t RealUtil::LocalSecondsBetween(int64_t fromSecond, int64_t toSecond) {
  // Instants a record can hold: 1970 to the year 9999 (beyond, * 1000
  // leaves 64 bits).
  fromSecond = std::clamp<int64_t>(fromSecond, 0, Tavel::RecordCheck::kLatestSeconds);
  toSecond = std::clamp<int64_t>(toSecond, 0, Tavel::RecordCheck::kLatestSeconds);
  // Each instant takes the offset in force at that instant. From midnight to midnight over a
  // 23-hour day 82800 seconds pass, the offset grows by 3600, and the result is 86400.
  const int64_t fromOffset = engine::WallClock::ToLocal(fromSecond * 1000).utcOffsetSeconds;
  const int64_t toOffset = engine::WallClock::ToLocal(toSecond * 1000).utcOffsetSeconds;
  return (toSecond + toOffset) - (fromSecond + fromOffset);
}

std::string RealUtil::FormatTime(int second, const std::string& format) {
  std::string text = format;
  const bool hasD = format.find('D') != std::string::npos;
  if (hasD && format.find('h') != std::string::npos) {
    ReplaceAll(text, "D", std::to_string(second / 86400));
    ReplaceAll(text, "H", std::to_string((second % 86400) / 3600));
    ReplaceAll(text, "M", int_string_2((second % 3600) / 60));
    ReplaceAll(text, "S", int_string_2(second % 60));
  } else if (hasD) {
    ReplaceAll(text, "m", int_string_2(second / 60));
    ReplaceAll(text, "s", int_string_2(second % 60));
  } else {
    ReplaceAll(text, "s", int_string_2(second));
  }
  return text;
}

std::string RealUtil::FormatSeconds(int second, const std::string& format) {
  // Without "{m}" the format is ignored and the bare number comes back. With "{m}:{s}", 125
  // seconds give "02:05".
  if (format.find("{m}") == std::string::npos) return std::to_string(second);
  std::string text = format;
  ReplaceAll(text, "{m}", int_string_2(second / 60));
  ReplaceAll(text, "{s}", int_string_2(second % 60));
  return text;
}

// Pads to two digits but does not cut longer numbers: 7 gives "07", 125 stays "125".
std::string RealUtil::int_string_2(int v) { return v > 9 ? std::to_string(v) : "0" + std::to_string(v); }

int64_t RealUtil::ChipHundredths(float chips) {
  // llround has no answer beyond 64 bits (it gives INT64_MIN, which cannot
  // be negated): counts that large stop at the limit, a NaN counts 0.
  constexpr double kLimit = 9.2e18;
  const double h = static_cast<double>(chips) * 100.0;
  if (std::isnan(h)) return 0;
  if (h >= kLimit) return INT64_MAX;
  if (h <= -kLimit) return -INT64_MAX;
  return std::llround(h);
}

// The sign is taken from the hundredths, because -0.5 has a whole part of 0 that would lose it.
// 1.5 is 150 hundredths and gives "1.5", 1.05 gives "1.05", and 0.004 rounds to "0".
std::string RealUtil::FormatCount(float value) {
  const int64_t h = ChipHundredths(value);
  const int64_t mag = h < 0 ? -h : h;
  std::string text = (h < 0 ? "-" : "") + std::to_string(mag / 100);
  const int64_t frac = mag % 100;
  if (frac != 0) {
    text += "." + std::to_string(frac / 10);
    if (frac % 10 != 0) text += std::to_string(frac % 10);
  }
  return text;
}

int RealUtil::GetRandomWeightIndex(const std::vector<int>& weights, const std::string& logTag) {
  int64_t total = 0;
  for (int w : weights) total += w;
  if (total <= 0) {
    Log("GetRandomWeightIndex", "Error totalKey = " + std::to_string(total));
    return -1;
  }
  const int r = engine::Random::Range(1, static_cast<int>(total) + 1);
  Log("GetRandomWeightIndex", "randomKey = " + std::to_string(r), logTag);
  // With weights 1, 3, 2 the running sums are 1, 4, 6: a draw of 1 picks index 0, 2 to 4 pick
  // index 1, 5 and 6 pick index 2. An entry of weight 0 is not picked.
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (weights[i] > 0 && sum >= r) return static_cast<int>(i);
  }
  return -1;
}

void RealUtil::PlayFGuiSound(const std::string& pkgName, const std::string& resName) {
  if (Util::SoundUtil::CheckSound()) return;  // true while the sound is off
  // A package's sounds are the clips under Audio/<package>/.
  const std::string path = "Audio/" + pkgName + "/" + resName;
  if (audio::ClipPtr clip = Tavel::SoundManager::Instance()->LoadAudioClip(path)) audio::Effects::Play(clip, 1.0f);
}

}  // namespace Real
