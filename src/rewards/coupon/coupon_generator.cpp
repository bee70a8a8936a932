#include "rewards/coupon/coupon_generator.h"

#include <array>

#include "data/records/data_mgr.h"
#include "framework/utils/ienumerable_extensions.h"
#include "rewards/coupon/coupon_util.h"
#include "sdk/debug_utils.h"

namespace Coupon {

namespace {
template <typename Table>
std::vector<typename Table::RowType> Rows() {
  std::vector<typename Table::RowType> rows;
  for (const auto& row : Table::GetAll()) rows.push_back(row);
  return rows;
}

int32_t CouponCalCount() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  return reward ? reward->couponCalCount : 0;
}
}  // namespace

int CouponGenerator::GetFinalCouponAddCount() {
  if (!CouponUtil::Instance().isCouponOpen) return 0;
  return FinalCountOf(GetDayConfig(), CouponCalCount(), Rows<AppSettings::CouponAmountConfigSettings>());
}

DayConfig CouponGenerator::GetDayConfig() {
  return DayConfigOf(CouponUtil::Instance().GetCurrentDayProgress(), Rows<AppSettings::CouponDayConfigSettings>());
}

int CouponGenerator::GenerateCouponCount() {
  return CouponCountOf(CouponCalCount(), Rows<AppSettings::CouponAmountConfigSettings>());
}

int CouponGenerator::GetRandomValue() {
  const std::array<CountConfig, 2> odds{CountConfig(0, 1), CountConfig(1, 1)};
  return Other::IEnumerableExtensions::RandomElementByWeight(odds, [](const CountConfig& c) { return c.weight; })
      .value;
}

DayConfig CouponGenerator::DayConfigOf(int day, const std::vector<AppSettings::CouponDayConfigSetting>& rows) {
  DayConfig config(4, 4, 99, 999);
  for (const auto& row : rows) {
    if (row.openDay == day) config = DayConfig(row.id, day, row.value1, row.value2);
  }
  Sdk::DebugUtils::Log("{}day {}: {}", LOG_TAG, day, config.ToString());
  return config;
}

int CouponGenerator::CouponCountOf(int32_t couponCalCount,
                                   const std::vector<AppSettings::CouponAmountConfigSetting>& rows) {
  std::array<CountConfig, 5> slots{CountConfig(-1, 0), CountConfig(-1, 0), CountConfig(-1, 0), CountConfig(-1, 0),
                                   CountConfig(-1, 0)};
  for (const auto& row : rows) {
    if (row.couponAmount <= couponCalCount) {
      slots = {CountConfig(1, row.weight1), CountConfig(2, row.weight2), CountConfig(3, row.weight3),
               CountConfig(4, row.weight4), CountConfig(5, row.weight5)};
    }
  }
  if (slots[0].value == -1) return 0;
  // A pick that finds no slot gives CountConfig's default, 0 coupons.
  const CountConfig picked =
      Other::IEnumerableExtensions::RandomElementByWeight(slots, [](const CountConfig& c) { return c.weight; });
  Sdk::DebugUtils::Log("{}count {} for {} ever added", LOG_TAG, picked.value, couponCalCount);
  return picked.value;
}

int CouponGenerator::FinalCountOf(const DayConfig& day, int32_t couponCalCount,
                                  const std::vector<AppSettings::CouponAmountConfigSetting>& rows) {
  const float c = static_cast<float>(couponCalCount);
  if (day.value1 > c) return CouponCountOf(couponCalCount, rows);
  if (day.value2 > c) return GetRandomValue() == 1 ? CouponCountOf(couponCalCount, rows) : 0;
  return 0;
}

}  // namespace Coupon
