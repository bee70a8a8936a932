/*
 * Shortens large numbers for display by cutting them to whole thousands or millions.
 */
#include "framework/utils/number_format.h"

#include <cmath>
#include <fmt/format.h>

namespace Tavel::NumberFormat {

std::string Format(float value) {
  // Whole millions or thousands, truncated.
  if (value > 1000000.0f) return fmt::format("{:.0f}M", std::floor(value / 1000000.0f));
  // 1999 gives "1K", and exactly 1000000 gives "1000K".
  if (value > 1000.0f) return fmt::format("{:.0f}K", std::floor(value / 1000.0f));
  return fmt::format("{}", value);
}

}  // namespace Tavel::NumberFormat
