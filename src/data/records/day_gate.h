#pragma once
// Starting a day once. Each daily consumer keeps, in the record it resets,
// the local day ("yyyy-MM-dd") it last started; a day starts only when
// today is later than that. So a clock set back across midnight, or a trip
// west across zones, never hands out the same day twice, and a crash loses
// a reset together with its date. A stored day more than one day ahead of
// today (a clock that was once set forward) counts as wrong, so nobody is
// locked out for long. The card counters (BingoData) and the day's tasks
// (TaskData) use it; the prize module's day change is to keep its day on a
// member of its own record and pass it through here the same way.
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
// no stored day (or one that does not read), one earlier than today, or one
// more than a day ahead of it. A stored day of today or tomorrow does not.
bool IsNewDay(const std::optional<std::string>& stored, const std::string& today);
// IsNewDay, and when it holds, stores today.
bool TryStart(std::optional<std::string>& stored, const std::string& today);

}  // namespace Data::DayGate
