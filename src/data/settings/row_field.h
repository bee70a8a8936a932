#pragma once
// Cell conversions of the settings tables. An empty cell gives 0, 0.0 or
// the empty text; a non-empty number cell must be a plain decimal number
// of its column's type and range (read the same way on every device,
// whatever its locale).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace AppSettings {

class RowFieldBase {
 public:
  static std::optional<int32_t> ParseInt(std::string_view cell);
  static std::optional<int64_t> ParseLong(std::string_view cell);
  static std::optional<float> ParseFloat(std::string_view cell);
  static std::string ParseString(std::string_view cell) { return std::string(cell); }

  // The conversion picked by the member's type.
  static bool Convert(std::string_view cell, int32_t& out);
  static bool Convert(std::string_view cell, int64_t& out);
  static bool Convert(std::string_view cell, float& out);
  static bool Convert(std::string_view cell, std::string& out);
};

}  // namespace AppSettings
