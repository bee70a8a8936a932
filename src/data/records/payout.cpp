/*
 * Computes payouts in integer arithmetic. ShortestDecimal splits each float into a whole mantissa
 * and a power of ten, and PayoutUnits multiplies the mantissas with the scale in 128 bits and
 * applies the joint exponent last. Nothing is rounded before that final step.
 */
#include "data/records/payout.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/engine/log.h"

namespace Data {

namespace {

using u128 = unsigned __int128;

// +-mantissa x 10^exponent.
struct Decimal {
  bool negative = false;
  uint64_t mantissa = 0;
  int exponent = 0;
};

// The shortest decimal that reads back as the same float (at most nine
// significant digits).
std::optional<Decimal> ShortestDecimal(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  char buf[48];
  // Without a precision argument, to_chars writes the shortest digits that read back as the same
  // float.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  if (ec != std::errc()) return std::nullopt;
  Decimal d;
  const char* p = buf;
  if (p < end && *p == '-') {
    d.negative = true;
    ++p;
  }
  int fractionDigits = 0;
  bool inFraction = false;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*p - '0');
    if (inFraction) ++fractionDigits;
  }
  int exponent = 0;
  if (p < end && *p == 'e') {
    ++p;
    const bool negativeExponent = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;
  }
  // 1234.6f is written 1.2346e+03, giving mantissa 12346 with four fraction digits, so the
  // exponent is 3 - 4 = -1.
  d.exponent = exponent - fractionDigits;
  return d;
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

int64_t Saturated(bool negative, float value, float multiplier, int64_t scale) {
  engine::Log::Warning("Payout of {} x {} x {} is beyond the 64-bit range; paid at the limit", value, multiplier,
                       scale);
  return negative ? std::numeric_limits<int64_t>::min() : kMax;
}

}  // namespace

int64_t PayoutUnits(float value, float multiplier, int64_t scale) {
  const std::optional<Decimal> v = ShortestDecimal(value);
  const std::optional<Decimal> m = ShortestDecimal(multiplier);
  if (!v || !m) {
    engine::Log::Warning("Payout of {} x {} is not a number; paid 0", value, multiplier);
    return 0;
  }
  // The sign is kept apart so that the arithmetic below can stay unsigned.
  const bool negative = (v->negative != m->negative) != (scale < 0);
  // Below 10^9 each and below 2^63: the product stays far below 2^128.
  u128 units = static_cast<u128>(v->mantissa) * m->mantissa;
  // Widening before negating keeps the lowest 64-bit scale from overflowing.
  units *= static_cast<u128>(scale < 0 ? -static_cast<u128>(scale) : static_cast<u128>(scale));
  if (units == 0) return 0;
  int exponent = v->exponent + m->exponent;
  // $0.01 x 5 gives 1 x 5 x 10000 = 50000 with exponent -2, so two divisions leave 500.
  for (; exponent < 0 && units != 0; ++exponent) units /= 10;  // truncates toward zero
  for (; exponent > 0; --exponent) {
    // Tested before multiplying, so units never passes the limit inside this loop.
    if (units > static_cast<u128>(kMax) / 10) return Saturated(negative, value, multiplier, scale);
    units *= 10;
  }
  // Catches a product that was already too large when no power of ten had to be multiplied in.
  if (units > static_cast<u128>(kMax)) return Saturated(negative, value, multiplier, scale);
  const auto whole = static_cast<int64_t>(units);
  return negative ? -whole : whole;
}

}  // namespace Data
