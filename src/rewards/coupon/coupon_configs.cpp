#include "rewards/coupon/coupon_configs.h"

#include <fmt/format.h>

namespace Coupon {

std::string DayConfig::ToString() const {
  return fmt::format("id={}, openDay={}, value1={}, value2={}", id, openDay, value1, value2);
}

std::string CountConfig::ToString() const { return fmt::format("value={} weight={}", value, weight); }

}  // namespace Coupon
