#pragma once
// Whole units paid for a reward amount: coins, or dollars in 1/10000. The
// slot machine's claims and the daily tasks pay through these.
//
// Amounts are floats. Multiplying the float as it is and truncating pays
// one unit too little for many ordinary amounts: 0.01f x 5 x 10000 is
// 499.99997 in single precision, so $0.01 x 5 would pay 499 units instead
// of 500. Every payout therefore reads the amount as the shortest decimal
// that gives back the same float (0.01f reads 0.01, 1234.6f reads 1234.6),
// multiplies that exactly and truncates toward zero: $0.01 x 5 pays 500,
// 1234.6 x 3 pays 3703 (3703.8), $0.12345 pays 1234 (1234.5).
#include <cstdint>

namespace Data {

inline constexpr int64_t kCoinScale = 1;
inline constexpr int64_t kDollarScale = 10000;

// value x multiplier x scale in whole units, truncated toward zero. A value
// or multiplier that is not finite pays 0; a result beyond 64 bits stops at
// the limit. Both are logged.
int64_t PayoutUnits(float value, float multiplier, int64_t scale);

// Coins for a coin reward of `value`, multiplied.
inline int64_t GoldPayout(float value, int multiplier) {
  return PayoutUnits(value, static_cast<float>(multiplier), kCoinScale);
}
// 1/10000 dollars for a reward of `value` whole dollars, multiplied.
inline int64_t DollarPayout(float value, int multiplier) {
  return PayoutUnits(value, static_cast<float>(multiplier), kDollarScale);
}

}  // namespace Data
