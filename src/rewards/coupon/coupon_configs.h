#pragma once
// The two small values of the coupon rules.
#include <cstdint>
#include <string>

namespace Coupon {

// The thresholds of one activity day: coupons always come while fewer than
// value1 were ever added, with even odds below value2, never from value2 on.
class DayConfig {
 public:
  DayConfig() = default;
  DayConfig(int32_t id, int32_t openDay, float value1, float value2)
      : id(id), openDay(openDay), value1(value1), value2(value2) {}

  int32_t id = 0;
  int32_t openDay = 0;
  float value1 = 0;
  float value2 = 0;

  std::string ToString() const;
};

// One coupon amount and its weight.
class CountConfig {
 public:
  CountConfig() = default;
  CountConfig(int32_t value, float weight) : value(value), weight(weight) {}

  int32_t value = 0;
  float weight = 0;

  std::string ToString() const;
};

}  // namespace Coupon
