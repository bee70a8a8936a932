/*
 * Formats numbers with fmt, then adjusts exponents and non-finite values.
 */
#include "sdk/text_format.h"

#include <cmath>

#include <fmt/format.h>

namespace Sdk::TextFormat {

namespace {

std::string Fix(std::string text) {
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  if (text == "inf") return "Infinity";
  if (text == "-inf") return "-Infinity";
  if (text == "nan" || text == "-nan") return "NaN";
  return text;
}

}  // namespace

const char* Bool(bool value) { return value ? "True" : "False"; }

std::string Number(double value) { return Fix(fmt::format("{}", value)); }

// Kept apart from the double overload, since 0.1f widened to double would print as
// "0.10000000149011612".
std::string Number(float value) { return Fix(fmt::format("{}", value)); }

}  // namespace Sdk::TextFormat
