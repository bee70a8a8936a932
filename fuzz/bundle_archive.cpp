// Bundle archives are outside input (downloads): any bytes must be read or
// refused without a crash, a hang or a sanitizer report, and what is read
// must hold only safe names within the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

#include "platform/bundles/archive.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;

  const bundles::ArchiveLimits limits{64, 1u << 20};
  std::string error;
  auto entries = bundles::ReadArchive(std::span<const uint8_t>(data, size), &error, limits);
  if (!entries) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::set<std::string> names;
  uint64_t total = 0;
  for (const auto& e : *entries) {
    if (!bundles::IsSafeEntryName(e.name) || !names.insert(e.name).second) std::abort();
    total += e.data.size();
  }
  if (entries->size() > limits.maxEntries || total > limits.maxTotalBytes) std::abort();

  // Every entry made into its asset (templates, scenes, manifests, text).
  auto bundle = bundles::AssetBundle::FromBytes("fuzz.ab", std::span<const uint8_t>(data, size), &error);
  if (bundle)
    for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name, &error);
  return 0;
}
