#pragma once
// A configuration row as a map from column name to its typed value, in the
// order the keys were entered.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Util {

using ConfigValue = std::variant<int32_t, int64_t, float>;

class ConfigMap {
 public:
  using Entry = std::pair<std::string, ConfigValue>;

  void Add(std::string key, ConfigValue value) { _entries.emplace_back(std::move(key), value); }
  const ConfigValue* Find(std::string_view key) const {
    for (const Entry& e : _entries) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  // The value when the key holds exactly a T.
  template <typename T>
  std::optional<T> TryGet(std::string_view key) const {
    const ConfigValue* v = Find(key);
    if (!v || !std::holds_alternative<T>(*v)) return std::nullopt;
    return std::get<T>(*v);
  }
  // The value, or 0 with an engine-log error when the key is missing (an
  // unknown withdraw version gives an empty map) or holds another type.
  template <typename T>
  T Get(std::string_view key) const {
    if (auto v = TryGet<T>(key)) return *v;
    ReportMissing(key, TypeName<T>());
    return T{};
  }

  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  // "FirstFormGrid=1,SecondFormGrid=1.3," as the configuration log writes it.
  std::string ToLogText() const;

 private:
  template <typename T>
  static const char* TypeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else return "float";
  }
  void ReportMissing(std::string_view key, const char* type) const;

  std::vector<Entry> _entries;
};

}  // namespace Util
