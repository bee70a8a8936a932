#pragma once
// Loaded packages as the builder sees them; internal to the toolkit.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/ui/item_template.h"
#include "platform/ui/package.h"

namespace gui::packages {

struct PackageData {
  std::string name, id;
  nlohmann::json doc;
  std::map<std::string, const nlohmann::json*> byName, byId;
  int refs = 0;
  // Items compiled on their first build, kept while the package is loaded.
  std::unordered_map<const nlohmann::json*, std::unique_ptr<Node>> compiled;
};

struct ResolvedItem {
  PackageData* package = nullptr;
  const nlohmann::json* item = nullptr;
  std::string url;  // "ui://pkg/item"
  std::string type;
};

// Resolves either URL form; quiet: no log line for a miss.
ResolvedItem Resolve(const std::string& url, bool quiet = false);
// The item compiled (on its first call) from its JSON in the package.
const Node& CompiledItem(const ResolvedItem& item);
// The binding for a resolved item (null when unbound).
const Package::Factory* BindingFor(const ResolvedItem& item);

// Safe readers of JSON values: a missing key or a wrong type gives the default.
float Num(const nlohmann::json& j, const char* key, float def);
bool Bool(const nlohmann::json& j, const char* key, bool def);
std::string Str(const nlohmann::json& j, const char* key, const std::string& def = "");
bool Has(const nlohmann::json& j, const char* key);

}  // namespace gui::packages
