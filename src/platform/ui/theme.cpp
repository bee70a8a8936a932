/*
 * Keeps named colours and numbers in one shared table and resolves colour strings against it.
 * Color takes text starting with "#" as hex and anything else as a name, falling back to magenta
 * when neither works. Changes to the table raise a generation number that caches can compare.
 */
#include "platform/ui/theme.h"

#include <map>
#include <set>

#include "platform/ui/internal.h"

namespace gui::Theme {
namespace {
struct ThemeData {
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, Rgba, std::less<>> colors;
  std::map<std::string, float, std::less<>> numbers;
  std::set<std::string, std::less<>> warned;
  uint32_t generation = 1;
};
ThemeData& Data() {
  static ThemeData d;
  return d;
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void SetColor(const std::string& name, Rgba rgba) {
  Data().colors[name] = rgba;
  ++Data().generation;
}

std::optional<Rgba> Find(std::string_view name) {
  auto& c = Data().colors;
  auto it = c.find(name);
  if (it == c.end()) return std::nullopt;
  return it->second;
}

std::optional<Rgba> ParseHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  std::vector<int> d;
  for (char ch : hex) {
    int v = HexDigit(ch);
    if (v < 0) return std::nullopt;
    d.push_back(v);
  }
  // Joins two digits into a byte: in "#FF8000", byte(2) is 8 * 16 + 0 = 128.
  auto byte = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
  // Short form doubles each digit, which is a multiplication by 17: "#F80" gives 255, 136, 0.
  if (d.size() == 3)
    return Rgba{static_cast<uint8_t>(d[0] * 17), static_cast<uint8_t>(d[1] * 17),
                static_cast<uint8_t>(d[2] * 17), 255};
  if (d.size() == 6) return Rgba{byte(0), byte(2), byte(4), 255};
  if (d.size() == 8) return Rgba{byte(0), byte(2), byte(4), byte(6)};
  return std::nullopt;
}

Rgba Color(std::string_view nameOrHex) {
  if (!nameOrHex.empty() && nameOrHex[0] == '#') {
    if (auto c = ParseHex(nameOrHex)) return *c;
  } else if (auto c = Find(nameOrHex)) {
    return *c;
  }
  // Remembering the text keeps a colour resolved repeatedly from flooding the log.
  auto& warned = Data().warned;
  if (warned.find(nameOrHex) == warned.end()) {
    warned.emplace(nameOrHex);
    LogWarning("UI: unknown colour '" + std::string(nameOrHex) + "'");
  }
  return Rgba{255, 0, 255, 255};
}

void SetNumber(const std::string& name, float value) {
  Data().numbers[name] = value;
  ++Data().generation;
}

float Number(std::string_view name, float fallback) {
  auto& n = Data().numbers;
  auto it = n.find(name);
  return it == n.end() ? fallback : it->second;
}

void Clear() {
  Data().colors.clear();
  Data().numbers.clear();
  Data().warned.clear();
  // The number goes on rising instead of restarting, so a cache filled before the clear sees a
  // difference.
  ++Data().generation;
}

uint32_t Generation() { return Data().generation; }

}  // namespace gui::Theme
