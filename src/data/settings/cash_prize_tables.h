/*
 * Describes the rows of five settings tables and declares a table class for each. A row struct
 * holds typed members that start at zero or empty, and its Columns() pairs each column header with
 * the member it belongs to. BINGO_SETTINGS_TABLE, from game_tables.h, then joins a row struct to
 * its table class and gives the table its name.
 */
#pragma once
// The tables of the cash-out side and the prize activity: coupon amounts and
// days, the withdraw queue, the prize list and the chip ratios.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/settings/game_tables.h"
#include "data/settings/settings_table.h"

namespace AppSettings {

struct CouponAmountConfigSetting : TabRow<CouponAmountConfigSetting> {
  using S = CouponAmountConfigSetting;
  int32_t id = 0;
  int32_t couponAmount = 0;
  float weight1 = 0;
  float weight2 = 0;
  float weight3 = 0;
  float weight4 = 0;
  float weight5 = 0;
  // Headers are written out by hand here, not expanded from a shared list as in the game
  // configuration tables, so a new or renamed member needs its entry changed too.
  static constexpr auto Columns() {
    return std::tuple{Col("id", &S::id),           Col("couponAmount", &S::couponAmount), Col("weight1", &S::weight1),
                      Col("weight2", &S::weight2), Col("weight3", &S::weight3),           Col("weight4", &S::weight4),
                      Col("weight5", &S::weight5)};
  }
};

struct CouponDayConfigSetting : TabRow<CouponDayConfigSetting> {
  using S = CouponDayConfigSetting;
  int32_t id = 0;
  int32_t openDay = 0;
  float value1 = 0;
  float value2 = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("id", &S::id), Col("openDay", &S::openDay), Col("value1", &S::value1),
                      Col("value2", &S::value2)};
  }
};

// Has no id column; day comes first, and rank and rankQuick are two ranks for that same day.
struct QueueConfigSetting : TabRow<QueueConfigSetting> {
  using S = QueueConfigSetting;
  int32_t day = 0;
  int32_t rank = 0;
  int32_t rankQuick = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("day", &S::day), Col("rank", &S::rank), Col("rankQuick", &S::rankQuick)};
  }
};

// One prize of the prize activity; ids run from 1 to the row count.
struct RewardSetting : TabRow<RewardSetting> {
  using S = RewardSetting;
  int32_t id = 0;
  std::string cnName;
  std::string name;
  int32_t needChip = 0;
  // Integer weights numbered from 0, whereas the coupon amounts use float weights numbered from 1.
  int32_t weight0 = 0;
  int32_t weight1 = 0;
  int32_t weight2 = 0;
  int32_t weight3 = 0;
  std::string icon;
  std::string chipIcon;
  int32_t iconCount = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("id", &S::id),           Col("cnName", &S::cnName),   Col("name", &S::name),
                      Col("needChip", &S::needChip), Col("weight0", &S::weight0), Col("weight1", &S::weight1),
                      Col("weight2", &S::weight2), Col("weight3", &S::weight3), Col("icon", &S::icon),
                      Col("chipIcon", &S::chipIcon), Col("iconCount", &S::iconCount)};
  }
};

// Chip amount weights from a prize progress on; the one float-keyed table.
struct RewardRatioSetting : TabRow<RewardRatioSetting> {
  using S = RewardRatioSetting;
  // The lower end of a range, not an exact match: with rows at 0 and 0.5, a progress of 0.3
  // belongs to the row at 0.
  float progress = 0;
  int32_t weight0 = 0;
  int32_t weight1 = 0;
  int32_t weight2 = 0;
  int32_t weight3 = 0;
  int32_t weight4 = 0;
  static constexpr auto Columns() {
    return std::tuple{Col("progress", &S::progress), Col("weight0", &S::weight0), Col("weight1", &S::weight1),
                      Col("weight2", &S::weight2),   Col("weight3", &S::weight3), Col("weight4", &S::weight4)};
  }
};

// The argument is pasted into names: Reward makes the class RewardSettings over RewardSetting,
// with Name "Reward". The row struct must therefore be declared above, and the semicolon closes
// the class definition.
BINGO_SETTINGS_TABLE(CouponAmountConfig);
BINGO_SETTINGS_TABLE(CouponDayConfig);
BINGO_SETTINGS_TABLE(QueueConfig);
BINGO_SETTINGS_TABLE(Reward);
BINGO_SETTINGS_TABLE(RewardRatio);

}  // namespace AppSettings
