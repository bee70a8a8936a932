#pragma once
// Loads and reference-counts bundles, synchronously from the bundle folder
// or by download, with the manifest's dependencies; a behaviour on
// "TavelFramework" that advances the downloads and operations each frame.
// Every load (synchronous or not) takes one reference on the bundle and one
// on each of its dependencies, as far as they load; UnloadAssetBundle ends
// one load and gives back exactly what it took (see BundleRecords).
// Downloaded and read bundles must match the manifest's SHA-256; a download
// is fetched, checked and opened off the main thread.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/asset_bundle_load_operation.h"
#include "framework/assets/bundle_records.h"
#include "framework/assets/resource_items.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "platform/bundles/manifest.h"

namespace Tavel {

class AssetBundleManager : public BehaviourSingletonAutoInstance<AssetBundleManager> {
 public:
  static constexpr int kPoolCount = 50;
  static constexpr const char* kManifestAssetName = "AssetBundleManifest";

  AssetBundleManager();
  // Loads the manifest: the bundle named after the platform in the bundle
  // folder, asset "AssetBundleManifest".
  void Awake() override;
  void Update() override;

  static const bundles::Manifest* AssetBundleManifestObject() { return m_AssetBundleManifest.get(); }

  // Where downloads come from: the bundle folder as a file address unless
  // set (an http server, or another folder).
  const std::string& BaseDownloadingURL() const { return m_BaseDownloadingURL; }
  void SetBaseDownloadingURL(const std::string& url) { m_BaseDownloadingURL = url; }
  // The limits of the downloads started from now on (tests shorten them).
  void SetDownloadOptions(const bundles::Download::Options& options) { m_DownloadOptions = options; }

  // The bundle and its dependencies from the bundle folder; null (logged,
  // nothing taken) when the bundle cannot be read. A dependency that cannot
  // be read is logged and holds nothing.
  LoadedAssetBundle* LoadAssetBundle(const std::string& assetBundleName);
  // Ends one load of the bundle (synchronous or not, failed or not); a
  // bundle with no load left to end is logged and nothing changes.
  void UnloadAssetBundle(const std::string& assetBundleName);
  // The loaded bundle, only once all its recorded dependencies are loaded
  // too; null otherwise, with *error set when it can no longer come: the
  // bundle or a dependency is neither loaded nor downloading (the failed
  // download's error when there was one).
  LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string* error = nullptr);
  std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                const std::string& assetName);
  std::shared_ptr<AssetBundleLoadOperation> LoadSceneAsync(const std::string& assetBundleName,
                                                           const std::string& sceneName, bool isAdditive);
  bool IsAssetBundleDownloaded(const std::string& assetBundleName) const;

  // For tests and tools: the references a loaded bundle holds (0 when not
  // loaded), and whether it is being downloaded.
  int RefCount(const std::string& assetBundleName) const;
  bool IsDownloading(const std::string& assetBundleName) const;
  size_t InProgressCount() const { return m_InProgressOperations.size(); }
  const BundleRecords& Records() const { return m_Dependencies; }

 private:
  bool LoadAssetBundleInternal(const std::string& name);
  void LoadDependencies(const std::string& name);
  void LoadAssetBundleAsync(const std::string& name);
  void LoadAssetBundleInternalAsync(const std::string& owner, const std::string& name);
  void UnloadAssetBundleInternal(const std::string& name);
  void FinishDownload(AssetBundleDownloadOperation& op);
  void Enter(const std::string& name, std::unique_ptr<bundles::AssetBundle> bundle, int refs);
  std::string WhyNotLoaded(const std::string& name) const;

  static inline std::shared_ptr<bundles::Manifest> m_AssetBundleManifest;
  std::string m_BaseDownloadingURL;
  bundles::Download::Options m_DownloadOptions;
  std::unordered_map<std::string, std::unique_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
  // The loads of each bundle: its dependencies and what the loads hold.
  BundleRecords m_Dependencies;
  std::unordered_map<std::string, std::unique_ptr<AssetBundleDownloadOperation>> m_DownloadingBundles;
  // The last failed download of a bundle not loaded since.
  std::unordered_map<std::string, std::string> m_DownloadingErrors;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
  ClassObjectPool<LoadedAssetBundle>* m_LoadedAssetBundlePool = nullptr;
  ClassObjectPool<AssetBundleDownloadOperation>* m_DownloadOperationPool = nullptr;
};

}  // namespace Tavel
