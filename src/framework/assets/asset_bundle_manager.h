#pragma once
// Loads and reference-counts bundles, synchronously from the bundle folder
// or by download, with the manifest's dependencies; a behaviour on
// "TavelFramework" that advances the downloads and operations each frame.
// Every load (synchronous or not) takes one reference on the bundle and one
// on each of its dependencies; UnloadAssetBundle gives one of each back.
// Downloaded and read bundles must match the manifest's SHA-256.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/asset_bundle_load_operation.h"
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

  // The bundle and its dependencies from the bundle folder; null (logged)
  // when the bundle cannot be read.
  LoadedAssetBundle* LoadAssetBundle(const std::string& assetBundleName);
  void UnloadAssetBundle(const std::string& assetBundleName);
  // The loaded bundle, only once all its dependencies are loaded too; null
  // otherwise, with *error set when a download of it or of a dependency
  // failed.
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

 private:
  bool LoadAssetBundleInternal(const std::string& name);
  void LoadDependencies(const std::string& name);
  void LoadAssetBundleAsync(const std::string& name);
  void LoadAssetBundleInternalAsync(const std::string& name);
  void UnloadAssetBundleInternal(const std::string& name);
  void FinishDownload(AssetBundleDownloadOperation& op);
  void Enter(const std::string& name, std::unique_ptr<bundles::AssetBundle> bundle, int refs);

  static inline std::shared_ptr<bundles::Manifest> m_AssetBundleManifest;
  std::string m_BaseDownloadingURL;
  std::unordered_map<std::string, std::unique_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
  std::unordered_map<std::string, std::vector<std::string>> m_Dependencies;
  std::unordered_map<std::string, std::unique_ptr<AssetBundleDownloadOperation>> m_DownloadingBundles;
  // References asked for while the bundle was still downloading.
  std::unordered_map<std::string, int> m_PendingReferences;
  std::unordered_map<std::string, std::string> m_DownloadingErrors;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
  ClassObjectPool<LoadedAssetBundle>* m_LoadedAssetBundlePool = nullptr;
  ClassObjectPool<AssetBundleDownloadOperation>* m_DownloadOperationPool = nullptr;
};

}  // namespace Tavel
