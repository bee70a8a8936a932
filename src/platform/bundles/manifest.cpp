// The bundle manifest's JSON form.
#include "platform/bundles/manifest.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <set>
#include <unordered_map>

#include "platform/bundles/path_steps.h"
#include "platform/bundles/sha256.h"

namespace bundles {

namespace {
constexpr size_t kMaxBundles = 10000;
constexpr size_t kMaxNameBytes = 200;

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}
}  // namespace

bool IsSafeBundleName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  return detail::AllStepsPlain(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  });
}

std::optional<Manifest> Manifest::Parse(std::string_view json, std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Fail(error, "the manifest is not a JSON object");
    return std::nullopt;
  }
  auto list = doc.find("bundles");
  if (list == doc.end() || !list->is_object()) {
    Fail(error, "the manifest has no \"bundles\" object");
    return std::nullopt;
  }
  if (list->size() > kMaxBundles) {
    Fail(error, "the manifest lists too many bundles");
    return std::nullopt;
  }
  Manifest m;
  for (auto it = list->begin(); it != list->end(); ++it) {
    const std::string& name = it.key();
    const nlohmann::json& e = it.value();
    if (!IsSafeBundleName(name)) {
      Fail(error, "unsafe bundle name \"" + name + "\"");
      return std::nullopt;
    }
    if (!e.is_object() || !e.contains("hash") || !e["hash"].is_string() ||
        !IsSha256Hex(e["hash"].get<std::string>())) {
      Fail(error, "bundle \"" + name + "\" has no SHA-256 hash");
      return std::nullopt;
    }
    std::vector<std::string> deps;
    if (auto d = e.find("dependencies"); d != e.end()) {
      if (!d->is_array()) {
        Fail(error, "the dependencies of \"" + name + "\" are not a list");
        return std::nullopt;
      }
      for (const auto& dep : *d) {
        if (!dep.is_string()) {
          Fail(error, "a dependency of \"" + name + "\" is not a name");
          return std::nullopt;
        }
        deps.push_back(dep.get<std::string>());
      }
    }
    m.bundles_[name] = Entry{e["hash"].get<std::string>(), std::move(deps)};
  }
  for (const auto& [name, entry] : m.bundles_) {
    std::set<std::string> seen;
    for (const std::string& dep : entry.dependencies) {
      if (dep == name || !m.Contains(dep) || !seen.insert(dep).second) {
        Fail(error, "bundle \"" + name + "\" has a bad dependency \"" + dep + "\"");
        return std::nullopt;
      }
    }
  }
  return m;
}

std::string Manifest::ToJson() const {
  nlohmann::json list = nlohmann::json::object();
  for (const auto& [name, entry] : bundles_)
    list[name] = {{"hash", entry.hash}, {"dependencies", entry.dependencies}};
  return nlohmann::json{{"bundles", list}}.dump(2);
}

bool Manifest::Add(const std::string& name, const std::string& sha256, std::vector<std::string> dependencies) {
  if (!IsSafeBundleName(name) || !IsSha256Hex(sha256)) return false;
  for (const std::string& dep : dependencies)
    if (!IsSafeBundleName(dep) || dep == name) return false;
  bundles_[name] = Entry{sha256, std::move(dependencies)};
  indexed_ = false;
  edges_.clear();
  walks_.clear();
  return true;
}

std::vector<std::string> Manifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : bundles_) out.push_back(name);
  return out;
}

std::vector<std::string> Manifest::GetDirectDependencies(const std::string& name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? std::vector<std::string>{} : it->second.dependencies;
}

std::vector<std::string> Manifest::GetAllDependencies(const std::string& name) const {
  if (auto it = walks_.find(name); it != walks_.end()) return it->second;
  std::vector<std::string> out = Walk(name);
  walks_.emplace(name, out);
  return out;
}

void Manifest::Index() const {
  if (indexed_) return;
  std::unordered_map<std::string_view, int> number;
  number.reserve(bundles_.size());
  for (const auto& [name, entry] : bundles_) number.emplace(name, static_cast<int>(number.size()));
  edges_.clear();
  edges_.reserve(bundles_.size());
  for (const auto& [name, entry] : bundles_) {
    std::vector<int>& e = edges_.emplace_back();
    e.reserve(entry.dependencies.size());
    for (const std::string& dep : entry.dependencies) {
      auto it = number.find(dep);
      e.push_back(it == number.end() ? -1 : it->second);
    }
  }
  indexed_ = true;
}

std::vector<std::string> Manifest::Walk(const std::string& name) const {
  std::vector<std::string> out;
  auto self = bundles_.find(name);
  if (self == bundles_.end()) return out;
  Index();
  std::vector<const std::string*> names;
  names.reserve(bundles_.size());
  for (const auto& [n, entry] : bundles_) names.push_back(&n);
  std::vector<char> seen(bundles_.size(), 0);
  std::set<std::string> unlisted;  // only manifests made with Add have them
  const int start = static_cast<int>(std::distance(bundles_.begin(), self));
  seen[static_cast<size_t>(start)] = 1;
  // Depth first without recursion: a long chain cannot exhaust the stack.
  std::vector<std::pair<int, size_t>> stack{{start, 0}};
  while (!stack.empty()) {
    auto& [current, next] = stack.back();
    const std::vector<int>& deps = edges_[static_cast<size_t>(current)];
    if (next >= deps.size()) {
      stack.pop_back();
      continue;
    }
    const size_t at = next++;
    const int dep = deps[at];
    if (dep < 0) {
      const std::string& text = bundles_.at(*names[static_cast<size_t>(current)]).dependencies[at];
      if (text != name && unlisted.insert(text).second) out.push_back(text);
      continue;
    }
    if (seen[static_cast<size_t>(dep)]) continue;
    seen[static_cast<size_t>(dep)] = 1;
    out.push_back(*names[static_cast<size_t>(dep)]);
    stack.emplace_back(dep, 0);
  }
  return out;
}

std::string Manifest::GetAssetBundleHash(const std::string& name) const {
  auto it = bundles_.find(name);
  return it == bundles_.end() ? std::string{} : it->second.hash;
}

}  // namespace bundles
