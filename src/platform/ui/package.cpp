/*
 * Keeps the loaded UI packages and the class bindings in one shared registry and turns item URLs
 * into the JSON nodes that objects are built from. Parse indexes a package's items by name and by
 * id, with pointers into the package's own document. Resolve searches those indexes, and the item
 * queries and the binding lookup work from its result. That result holds raw pointers, so it must
 * not outlive the package, which goes away on the last RemovePackage or when a text of the same
 * name replaces it. Bindings are stored apart from packages and survive unloading.
 */
#include "platform/ui/package.h"

#include <set>

#include "platform/resources/resources.h"
#include "platform/ui/internal.h"
#include "platform/ui/package_data.h"

namespace gui {
namespace packages {
namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<PackageData>> byName;
  std::map<std::string, Package::Factory> bindings;  // by URL as bound
  // Messages already logged. Loading a package empties the set, so a miss that remains after the
  // load is reported again.
  std::set<std::string> warned;
};
// The local static is built on the first call, so code that runs during static initialisation can
// already use the registry.
Registry& Reg() {
  static Registry r;
  return r;
}
void WarnOnce(const std::string& text) {
  if (Reg().warned.insert(text).second) LogWarning(text);
}
}  // namespace

float Num(const nlohmann::json& j, const char* key, float def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  return it->get<float>();
}

bool Bool(const nlohmann::json& j, const char* key, bool def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  if (it == j.end() || !it->is_boolean()) return def;
  return it->get<bool>();
}

// Numbers are accepted as text: an id written as 12 reads as "12" and 1.50 as "1.5". Booleans,
// null, arrays and objects give the default.
std::string Str(const nlohmann::json& j, const char* key, const std::string& def) {
  if (!j.is_object()) return def;
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (it->is_string()) return it->get<std::string>();
  // Tested before is_number, which is true for integers as well, so that large ids do not lose
  // digits by passing through a double.
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number()) return FormatNumber(it->get<double>());
  return def;
}

bool Has(const nlohmann::json& j, const char* key) { return j.is_object() && j.contains(key); }

// On a miss the item stays null, which is what callers test; url and type are filled only on
// success.
ResolvedItem Resolve(const std::string& url, bool quiet) {
  ResolvedItem r;
  const std::string prefix = "ui://";
  if (url.rfind(prefix, 0) != 0) {
    if (!quiet) WarnOnce("UI: not a UI URL: '" + url + "'");
    return r;
  }
  std::string rest = url.substr(prefix.size());
  auto& reg = Reg();
  size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    auto pit = reg.byName.find(rest.substr(0, slash));
    if (pit == reg.byName.end()) {
      if (!quiet) WarnOnce("UI: package not loaded for '" + url + "'");
      return r;
    }
    auto iit = pit->second->byName.find(rest.substr(slash + 1));
    if (iit == pit->second->byName.end()) {
      if (!quiet) WarnOnce("UI: no item for '" + url + "'");
      return r;
    }
    r.package = pit->second.get();
    r.item = iit->second;
  } else {
    for (auto& [name, p] : reg.byName) {
      if (p->id.empty() || rest.rfind(p->id, 0) != 0) continue;
      auto iit = p->byId.find(rest.substr(p->id.size()));
      if (iit == p->byId.end()) continue;
      r.package = p.get();
      r.item = iit->second;
      break;
    }
    if (!r.item) {
      if (!quiet) WarnOnce("UI: no item for '" + url + "'");
      return r;
    }
  }
  // Both URL forms end up as the name form here, which lets BindingFor look up one spelling
  // whichever the caller used.
  r.url = prefix + r.package->name + "/" + Str(*r.item, "name");
  r.type = Str(*r.item, "type", "component");
  return r;
}

// Needs a resolved item, as both pointers are dereferenced. The node's address serves as the key,
// since the document is not changed after parsing. The returned reference stays good while other
// items are compiled, but ends with the package.
const Node& CompiledItem(const ResolvedItem& item) {
  auto& slot = item.package->compiled[item.item];
  if (!slot) slot = std::make_unique<Node>(Compile(*item.item));
  return *slot;
}

// Bindings are stored under the URL as it was given, so the name form is tried first and then the
// id form. If both are bound, the name form wins. The pointer leads into the registry and is valid
// until that URL is unbound.
const Package::Factory* BindingFor(const ResolvedItem& item) {
  if (!item.item) return nullptr;
  auto& b = Reg().bindings;
  auto it = b.find(item.url);
  if (it == b.end()) it = b.find("ui://" + item.package->id + Str(*item.item, "id"));
  return it == b.end() ? nullptr : &it->second;
}

}  // namespace packages

namespace Package {
using packages::PackageData;
using packages::Reg;

namespace {
std::unique_ptr<PackageData> Parse(const std::string& text, const std::string& source) {
  // The last argument turns exceptions off; malformed text yields a discarded value instead.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    LogError("UI: package '" + source + "' is not valid JSON");
    return nullptr;
  }
  auto p = std::make_unique<PackageData>();
  // The document has to be in its final place before the indexes are filled, because they point
  // into it. Later moves of the unique_ptr leave the PackageData where it is.
  p->doc = std::move(doc);
  p->name = packages::Str(p->doc, "name");
  p->id = packages::Str(p->doc, "id");
  if (p->name.empty()) {
    LogError("UI: package '" + source + "' has no name");
    return nullptr;
  }
  auto items = p->doc.find("items");
  if (items == p->doc.end() || !items->is_array()) {
    LogError("UI: package '" + p->name + "' has no items");
    return nullptr;
  }
  for (const auto& item : *items) {
    std::string n = packages::Str(item, "name"), id = packages::Str(item, "id");
    if (n.empty()) {
      LogWarning("UI: package '" + p->name + "' has an item without a name");
      continue;
    }
    if (p->byName.count(n)) LogWarning("UI: package '" + p->name + "' has two items named '" + n + "'");
    // With duplicate names the later item takes the name; the earlier one can still be reached
    // through its own id.
    p->byName[n] = &item;
    if (!id.empty()) p->byId[id] = &item;
  }
  return p;
}
}  // namespace

// Parsing comes before the registry is touched, so a bad text leaves a loaded package of that name
// as it was.
bool AddPackageFromText(const std::string& json, const std::string& sourceName) {
  auto p = Parse(json, sourceName.empty() ? "(text)" : sourceName);
  if (!p) return false;
  auto& slot = Reg().byName[p->name];
  // The old count must be read before the next line destroys the old package. A package held 3
  // times stays at 3, so its holders' RemovePackage calls still balance.
  p->refs = slot ? std::max(1, slot->refs) : 1;
  slot = std::move(p);
  Reg().warned.clear();
  return true;
}

bool AddPackage(const std::string& name) {
  auto& reg = Reg();
  auto it = reg.byName.find(name);
  if (it != reg.byName.end()) {
    ++it->second->refs;
    return true;
  }
  auto text = resources::LoadText("ui/" + name);
  if (!text) {
    LogError("UI: package '" + name + "' not found (ui/" + name + ".json)");
    return false;
  }
  auto p = Parse(*text, name);
  if (!p) return false;
  // The registry key and the declared name must agree, because Resolve finds packages by key but
  // builds URLs from the name.
  if (p->name != name) {
    LogError("UI: package file 'ui/" + name + "' names itself '" + p->name + "'");
    return false;
  }
  p->refs = 1;
  reg.byName[name] = std::move(p);
  reg.warned.clear();
  return true;
}

// After two AddPackage calls the first removal takes the count from 2 to 1 and the second erases
// the package, along with its document and compiled items. An unknown name is ignored.
void RemovePackage(const std::string& name) {
  auto& reg = Reg();
  auto it = reg.byName.find(name);
  if (it == reg.byName.end()) return;
  if (--it->second->refs <= 0) reg.byName.erase(it);
}

// Ignores the reference counts and leaves the bindings in place.
void RemoveAllPackages() { Reg().byName.clear(); }

bool IsLoaded(const std::string& name) { return Reg().byName.count(name) > 0; }

int RefCount(const std::string& name) {
  auto it = Reg().byName.find(name);
  return it == Reg().byName.end() ? 0 : it->second->refs;
}

std::vector<std::string> ItemNames(const std::string& package) {
  std::vector<std::string> out;
  auto it = Reg().byName.find(package);
  if (it == Reg().byName.end()) return out;
  // The at call finds its key because Parse rejects a document without an "items" array. Duplicate
  // names are listed once per item.
  for (const auto& item : it->second->doc.at("items")) {
    std::string n = packages::Str(item, "name");
    if (!n.empty()) out.push_back(n);
  }
  return out;
}

std::vector<std::string> LoadedPackages() {
  std::vector<std::string> out;
  for (auto& [n, p] : Reg().byName) out.push_back(n);
  return out;
}

std::string GetItemURL(const std::string& package, const std::string& item) {
  auto r = packages::Resolve("ui://" + package + "/" + item, true);
  return r.item ? r.url : std::string();
}

std::string NormalizeURL(const std::string& url) {
  auto r = packages::Resolve(url, true);
  return r.item ? r.url : std::string();
}

std::string ItemType(const std::string& url) {
  auto r = packages::Resolve(url, true);
  return r.item ? r.type : std::string();
}

std::optional<Size> ItemSize(const std::string& url) {
  auto r = packages::Resolve(url, true);
  if (!r.item) return std::nullopt;
  return Size{packages::Num(*r.item, "width", 0), packages::Num(*r.item, "height", 0)};
}

// Each output pointer may be null, and none is written unless the URL is an image.
bool ImageInfo(const std::string& url, std::string* icon, ColorValue* color, ColorValue* accent) {
  auto r = packages::Resolve(url, true);
  if (!r.item || r.type != "image") return false;
  if (icon) *icon = packages::Str(*r.item, "icon");
  if (color) *color = ColorValue(packages::Str(*r.item, "color", "#FFFFFF"));
  if (accent) *accent = ColorValue(packages::Str(*r.item, "accent"));
  return true;
}

// An empty factory removes the binding, so the map holds only callable ones.
void Bind(const std::string& url, Factory factory) {
  if (!factory) {
    Unbind(url);
    return;
  }
  Reg().bindings[url] = std::move(factory);
}

void Unbind(const std::string& url) { Reg().bindings.erase(url); }
void ClearBindings() { Reg().bindings.clear(); }

Owned<Object> CreateObject(const std::string& package, const std::string& item) {
  return CreateObjectFromURL("ui://" + package + "/" + item);
}

Owned<Object> CreateObjectFromURL(const std::string& url) { return builder::BuildURL(url, nullptr); }

Owned<Object> CreateObjectWith(const std::string& url, Factory factory) {
  if (!factory) return CreateObjectFromURL(url);
  // The builder gets a pointer to this parameter, which lives only until the call returns.
  return builder::BuildURL(url, &factory);
}

namespace detail {
// An unknown URL counts as unbound, since BindingFor gives null for an unresolved item.
bool IsBound(const std::string& url) {
  auto r = packages::Resolve(url, true);
  return packages::BindingFor(r) != nullptr;
}
void LogCastFailure(const std::string& url, const char* wanted) {
  LogError(std::string("UI: '") + url + "' is not built as the class asked for (" + wanted + ")");
}
}  // namespace detail

}  // namespace Package
}  // namespace gui
