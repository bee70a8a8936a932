#pragma once
// Packs bundles from a folder: every sub-folder of `source` becomes one
// bundle archive named after it (its files, by path below it), written to
// `out`; an optional `dependencies.json` in `source` maps a bundle's name
// to the names it depends on. Last the manifest (every bundle with its
// SHA-256 and dependencies) is written as the asset "AssetBundleManifest"
// of the bundle named `platform`.
#include <filesystem>
#include <string>

namespace bundles {

bool PackFolder(const std::filesystem::path& source, const std::filesystem::path& out,
                const std::string& platform, std::string* error);

}  // namespace bundles
