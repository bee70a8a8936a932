/*
 * Converts table cells to numbers in two steps: a strict scan checks the shape of the text, then
 * std::from_chars computes the value and detects overflow. The Parse functions return nullopt for
 * a refused cell, and the numeric Convert overloads turn that into false. Nothing here throws on
 * bad input, so the caller has to test the result.
 */
#include "data/settings/row_field.h"

#include <charconv>
#include <cmath>

namespace AppSettings {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Optional sign and at least one digit, nothing else. Returns the text
// from_chars accepts (no leading '+').
std::optional<std::string_view> IntegerText(std::string_view cell) {
  std::string_view digits = cell;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  // Just one sign was removed, so "+-5" fails here on the '-'.
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
  }
  if (cell[0] == '+') cell.remove_prefix(1);
  return cell;
}

// Optional sign, digits, optionally '.' and digits, optionally an exponent.
std::optional<std::string_view> FloatText(std::string_view cell) {
  size_t i = 0;
  const size_t n = cell.size();
  // Moves pos past a run of digits and returns false when the run is empty, which is what refuses
  // ".5", "5." and "1e".
  auto digitsFrom = [&](size_t& pos) {
    size_t start = pos;
    while (pos < n && IsDigit(cell[pos])) ++pos;
    return pos > start;
  };
  if (i < n && (cell[i] == '+' || cell[i] == '-')) ++i;
  if (!digitsFrom(i)) return std::nullopt;
  if (i < n && cell[i] == '.') {
    ++i;
    if (!digitsFrom(i)) return std::nullopt;
  }
  if (i < n && (cell[i] == 'e' || cell[i] == 'E')) {
    ++i;
    if (i < n && (cell[i] == '+' || cell[i] == '-')) ++i;
    if (!digitsFrom(i)) return std::nullopt;
  }
  // Leftover characters refuse the cell: "1.5f" stops at i = 3 while n is 4.
  if (i != n) return std::nullopt;
  if (cell[0] == '+') cell.remove_prefix(1);
  return cell;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view cell) {
  // Must come before the scan, which refuses an empty text.
  if (cell.empty()) return T{0};
  auto text = IntegerText(cell);
  if (!text) return std::nullopt;
  T value{};
  auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The scan does not check the range: "2147483648" passes it, but from_chars reports out of range
  // for int32_t.
  if (ec != std::errc() || ptr != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> RowFieldBase::ParseInt(std::string_view cell) { return ParseInteger<int32_t>(cell); }

std::optional<int64_t> RowFieldBase::ParseLong(std::string_view cell) { return ParseInteger<int64_t>(cell); }

std::optional<float> RowFieldBase::ParseFloat(std::string_view cell) {
  if (cell.empty()) return 0.0f;
  auto text = FloatText(cell);
  if (!text) return std::nullopt;
  float value = 0;
  auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The scan has already refused "inf" and "nan", which from_chars would accept; a value too large
  // for a float, such as "1e99", fails here.
  if (ec != std::errc() || ptr != text->data() + text->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// On failure out keeps its earlier value; the int64_t and float overloads do the same.
bool RowFieldBase::Convert(std::string_view cell, int32_t& out) {
  auto v = ParseInt(cell);
  if (v) out = *v;
  return v.has_value();
}

bool RowFieldBase::Convert(std::string_view cell, int64_t& out) {
  auto v = ParseLong(cell);
  if (v) out = *v;
  return v.has_value();
}

bool RowFieldBase::Convert(std::string_view cell, float& out) {
  auto v = ParseFloat(cell);
  if (v) out = *v;
  return v.has_value();
}

bool RowFieldBase::Convert(std::string_view cell, std::string& out) {
  out = ParseString(cell);
  return true;
}

}  // namespace AppSettings
