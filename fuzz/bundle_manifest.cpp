// The manifest and object templates are outside input: any text must be
// read or refused without a crash, and a manifest that is read must hold
// only safe names, real hashes and dependencies that are listed bundles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/bundles/manifest.h"
#include "platform/bundles/sha256.h"
#include "platform/bundles/template_reader.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto m = bundles::Manifest::Parse(text, &error)) {
    for (const std::string& name : m->GetAllAssetBundles()) {
      if (!bundles::IsSafeBundleName(name) || !bundles::IsSha256Hex(m->GetAssetBundleHash(name))) std::abort();
      for (const std::string& dep : m->GetAllDependencies(name))
        if (dep == name || !m->Contains(dep)) std::abort();
    }
    // What is written reads back the same.
    auto back = bundles::Manifest::Parse(m->ToJson(), &error);
    if (!back || back->GetAllAssetBundles() != m->GetAllAssetBundles()) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  bundles::ReadTemplate(text, &error);
  bundles::ReadScene(text, &error);
  return 0;
}
