#pragma once
// Starting a day once. Each daily consumer keeps, in the record it resets,
// the latest local day ("yyyy-MM-dd") it has started; a day starts only
// when today is later than that. So a clock set back across midnight, a
// trip west across zones, or a clock moved back and forth between two
// dates never hands out the same day twice: a clock moved back waits until
// the real date passes the day it once reached. A crash loses a reset
// together with its date. The card counters (BingoData), the day's tasks
// (TaskData) and the prize module's day change (RewardSaveData) use it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Data::DayGate {

// "yyyy-MM-dd" of the local calendar day of ms (network ms since 1970 UTC).
std::string DayOf(int64_t ms);
// Days since 1970-01-01 of a "yyyy-MM-dd" text; nothing when the text is
// not exactly a valid date in that form.
std::optional<int64_t> DayNumber(std::string_view day);
// Whether a consumer whose stored day is `stored` starts a new day `today`:
// no stored day (or one that does not read), or one earlier than today. A
// stored day of today or any later day does not.
bool IsNewDay(const std::optional<std::string>& stored, const std::string& today);
// IsNewDay, and when it holds, stores today: the stored day only grows.
bool TryStart(std::optional<std::string>& stored, const std::string& today);

}  // namespace Data::DayGate
