/*
 * Turns a configuration row into log text and reports failed typed lookups, telling an absent key
 * from one that holds another type.
 */
#include "data/records/config_map.h"

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace Util {

std::string ConfigMap::ToLogText() const {
  std::string text;
  for (const Entry& e : _entries) {
    text += e.first;
    text += '=';
    std::visit([&](auto v) { text += fmt::format("{}", v); }, e.second);
    text += ',';
  }
  return text;
}

void ConfigMap::ReportMissing(std::string_view key, const char* type) const {
  // Looks the key up again, since TryGet returns nullopt for both causes.
  const ConfigValue* v = Find(key);
  if (!v) {
    engine::Log::Error("GameValueUtil: no configuration value {} ({} keys held)", key, _entries.size());
  } else {
    engine::Log::Error("GameValueUtil: configuration value {} is not a {}", key, type);
  }
}

}  // namespace Util
