#pragma once
// Money texts in "en-US", Java timestamps, the generators' seed and the
// platform test.
#include <cstdint>
#include <string>

#include "platform/engine/wall_clock.h"

namespace gui {
class Object;
}

namespace Other {

// A date as the game sees it: local calendar fields and the UTC offset of
// that instant.
using DateTime = engine::WallClock::LocalTime;

namespace Utils {

// Coins with group separators, no decimals ("N0"): 1234567 -> "1,234,567".
std::string GoldValueTo3SplitStr(int64_t value);
// Dollars as currency with three decimals ("C3"): 1.5 -> "$1.500";
// negative amounts "-$1.500".
std::string DollarValueToStr(float value);
// The same for an amount in 1/10000 dollar (passed through a float).
std::string DollarValueToStr(int64_t value);
// The hash of a new GUID: the seed of the game's generators.
int32_t GetRandomSeed();
// 1970-01-01 00:00 UTC plus ms, in local time (the offset of that instant).
DateTime JavaTimeStampToDateTime(double ms);
// Milliseconds since 1970 UTC of a local date (its own offset applies).
double DateTimeToJavaTimestamp(const DateTime& date);
// Removes the UI object from its parent and disposes it; nothing when it or
// its parent is missing.
void RemoveFromParent(gui::Object* obj);
// True on the phone (Android).
bool IsRealDevice();

}  // namespace Utils
}  // namespace Other
