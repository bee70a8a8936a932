/*
 * Turns amounts into grouped money text, converts between Java millisecond timestamps and local
 * calendar dates, and wraps a few engine and UI calls. Both money formats share one digit grouper,
 * and the integer dollar form goes through the float one.
 */
#include "framework/utils/utils.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/random.h"
#include "platform/ui/object.h"

namespace Other::Utils {

namespace {

// Groups the digits of a non-negative whole number by thousands.
std::string Grouped(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  // The first group holds one to three digits: seven digits give lead 1 and "1,234,567". A
  // remainder of 0 becomes 3, or the text would begin with a comma.
  size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i >= lead && (i - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, with January and February as months 10 and 11 of the year
  // before, so a leap day comes last and shifts no other month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

std::string GoldValueTo3SplitStr(int64_t value) {
  // The magnitude as unsigned, so INT64_MIN is safe.
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = Grouped(std::to_string(mag));
  return value < 0 ? "-" + text : text;
}

std::string DollarValueToStr(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  // Rounded from the float's exact value to three decimals.
  std::string fixed = fmt::format("{:.3f}", std::fabs(static_cast<double>(value)));
  size_t dot = fixed.find('.');
  std::string text = "$" + Grouped(fixed.substr(0, dot)) + fixed.substr(dot);
  // An amount that rounds to zero loses its sign: -0.0004 gives "$0.000".
  bool negative = std::signbit(value) && fixed.find_first_not_of("0.") != std::string::npos;
  return negative ? "-" + text : text;
}

std::string DollarValueToStr(int64_t value) {
  return DollarValueToStr(static_cast<float>(value) / 10000.0f);
}

int32_t GetRandomSeed() { return engine::Random::GuidHashSeed(); }

DateTime JavaTimeStampToDateTime(double ms) {
  if (!std::isfinite(ms)) ms = 0;
  // Within the clock's span before the cast: a double beyond int64 has no
  // integer to become.
  ms = std::clamp(ms, static_cast<double>(engine::WallClock::kMinUtcMs), static_cast<double>(engine::WallClock::kMaxUtcMs));
  // Floor rather than the cast's truncation, so times before 1970 also go to the earlier
  // millisecond: -0.5 becomes -1.
  return engine::WallClock::ToLocal(static_cast<int64_t>(std::floor(ms)));
}

double DateTimeToJavaTimestamp(const DateTime& date) {
  int64_t days = DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day));
  int64_t ms = days * 86400000LL + date.hour * 3600000LL + date.minute * 60000LL + date.second * 1000LL +
               date.millisecond - static_cast<int64_t>(date.utcOffsetSeconds) * 1000LL;
  return static_cast<double>(ms);
}

void RemoveFromParent(gui::Object* obj) {
  if (!obj || !obj->parent()) return;
  gui::Owned<gui::Object> removed = obj->RemoveFromParent();
  removed.reset();  // disposes
}

bool IsRealDevice() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace Other::Utils
