#pragma once
// The bundle manifest: every bundle by name with its SHA-256 and the
// bundles it depends on, as JSON:
//   {"bundles": {"ui.ab": {"hash": "<64 hex>", "dependencies": ["common.ab"]}}}
// Names are lower-case relative paths of [a-z0-9._-] steps; a dependency
// must be a listed bundle other than itself. A manifest that breaks any of
// this is refused whole.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bundles {

// A name that is safe as a file path below the bundle folder and as the
// last part of an address.
bool IsSafeBundleName(std::string_view name);

class Manifest {
 public:
  static std::optional<Manifest> Parse(std::string_view json, std::string* error);
  std::string ToJson() const;

  // False (nothing added) for an unsafe name or hash.
  bool Add(const std::string& name, const std::string& sha256, std::vector<std::string> dependencies);

  bool Contains(const std::string& name) const { return bundles_.count(name) != 0; }
  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetDirectDependencies(const std::string& name) const;
  // Direct and indirect dependencies, each once, depth first in listed
  // order, the bundle itself never (a cycle ends where it closes). Each
  // bundle's walk is done once and kept (main thread only).
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  // "" for a bundle that is not listed.
  std::string GetAssetBundleHash(const std::string& name) const;

 private:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };
  void Index() const;
  std::vector<std::string> Walk(const std::string& name) const;

  std::map<std::string, Entry> bundles_;
  // Made on the first walk, dropped by Add: the bundles by number in name
  // order, each dependency as a number (-1: a name not listed).
  mutable std::vector<std::vector<int>> edges_;
  mutable bool indexed_ = false;
  mutable std::map<std::string, std::vector<std::string>> walks_;
};

}  // namespace bundles
