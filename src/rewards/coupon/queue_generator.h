#pragma once
// The queue position shown after a small withdraw: a straight line through
// each day from the table's position of that day to the next day's, the
// days counted in whole 1,440 minutes from the withdraw.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/settings/cash_prize_tables.h"

namespace Coupon {

class QueueGenerator {
 public:
  static constexpr const char* LOG_TAG = "QueueGenerator ";
  // The position cannot be computed: the clock ran back behind the
  // withdraw, or the queue table is empty.
  static constexpr int kNoRank = -99;

  // The position now, from GameData's withdraw time and first rank.
  static int GetRank();
  // The table's position for a day (the last row beyond the table); kNoRank
  // for an empty table.
  static int GetRankByDay(int day);

  // The same on explicit inputs.
  static int RankAt(int64_t nowMs, int64_t withdrawMs, int32_t queueRank0, bool quick,
                    const std::vector<AppSettings::QueueConfigSetting>& rows);
  static std::optional<int> RankByDayOf(int day, bool quick, const std::vector<AppSettings::QueueConfigSetting>& rows);
};

}  // namespace Coupon
