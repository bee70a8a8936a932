#include "framework/json_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Tavel {
namespace detail {

double FloatForJson(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return static_cast<double>(v);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

bool RoundsToFiniteFloat(double d) {
  constexpr int kFloatMaxExponent = std::numeric_limits<float>::max_exponent;  // 2^128 overflows
  constexpr int kFloatDigits = std::numeric_limits<float>::digits;
  // FLT_MAX + half of its last unit; exactly halfway rounds to even, which
  // is the infinity above.
  static const double kHalfwayToOverflow = static_cast<double>(std::numeric_limits<float>::max()) +
                                           std::ldexp(1.0, kFloatMaxExponent - kFloatDigits - 1);
  return std::isfinite(d) && std::fabs(d) < kHalfwayToOverflow;
}

float NearestFloat(double d) {
  // The language leaves converting a value beyond FLT_MAX undefined, even
  // one that would round down to it: clamp those by hand.
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  if (d > kMax) return std::numeric_limits<float>::max();
  if (d < -kMax) return std::numeric_limits<float>::lowest();
  return static_cast<float>(d);
}

std::string DumpCompact(const Json& j, bool* replaced) {
  if (replaced) *replaced = false;
  try {
    return j.dump();
  } catch (const Json::type_error& e) {
    // 316: a string that is not valid UTF-8. Anything else is not ours to
    // mend.
    if (e.id != 316) throw;
  }
  if (replaced) *replaced = true;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Fail(JsonError& err, const std::string& what) {
  err.path.clear();
  err.what = what;
  return false;
}

std::string Describe(const Json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(j.type_name()) + " " + text;
}

}  // namespace detail

bool JsonCodec<std::string>::Read(const Json& j, std::string& v, JsonError& err) {
  if (j.is_string()) {
    v = j.get<std::string>();
    return true;
  }
  if (j.is_null()) {
    v.clear();
    return true;
  }
  if (j.is_number() || j.is_boolean()) {
    v = j.dump();
    return true;
  }
  return detail::Fail(err, "expected a string, found " + detail::Describe(j));
}

}  // namespace Tavel
