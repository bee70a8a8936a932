#pragma once
// Operations of the bundle manager, each awaited by a routine:
//   while (op->MoveNext()) co_await engine::NextFrame();
// The manager calls Update() each frame while it returns true (work
// remains); IsDone() says when the result can be taken.
#include <memory>
#include <string>

#include "platform/bundles/asset.h"
#include "platform/bundles/bundle_download.h"
#include "platform/engine/scene.h"

namespace Tavel {

class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;
  // The enumerator face: no current value, a step reports whether the
  // operation is not done yet, reset does nothing, progress is 0.
  const void* Current() const { return nullptr; }
  bool MoveNext() { return !IsDone(); }
  void Reset() {}
  float Progress() const { return 0; }

  virtual bool Update() = 0;
  virtual bool IsDone() = 0;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  virtual std::shared_ptr<bundles::Asset> GetAsset() = 0;
  // Null when the load failed or the asset is not a T.
  template <typename T>
  std::shared_ptr<T> GetAsset() {
    return std::dynamic_pointer_cast<T>(GetAsset());
  }
};

// An asset already at hand: never updates, always done.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
 public:
  explicit AssetBundleLoadAssetOperationSimulation(std::shared_ptr<bundles::Asset> obj)
      : m_SimulatedObject(std::move(obj)) {}
  bool Update() override { return false; }
  bool IsDone() override { return true; }
  std::shared_ptr<bundles::Asset> GetAsset() override { return m_SimulatedObject; }

 private:
  std::shared_ptr<bundles::Asset> m_SimulatedObject;
};

// Takes the asset out of its bundle once the bundle and its dependencies are
// loaded; done at once when a download of them failed (the error is kept).
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName);
  bool Update() override;
  bool IsDone() override;
  std::shared_ptr<bundles::Asset> GetAsset() override;
  const std::string& DownloadingError() const { return m_DownloadingError; }

 private:
  std::string m_AssetBundleName;
  std::string m_AssetName;
  std::string m_DownloadingError;
  bool m_RequestStarted = false;
  std::shared_ptr<bundles::Asset> m_Request;
};

// Loads a scene out of its bundle once the bundle is loaded: the scene's
// root templates are built by the engine's scene loader.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);
  bool Update() override;
  bool IsDone() override;
  const std::string& DownloadingError() const { return m_DownloadingError; }

 private:
  std::string m_AssetBundleName;
  std::string m_LevelName;
  bool m_IsAdditive;
  std::string m_DownloadingError;
  std::shared_ptr<engine::AsyncOperation> m_Request;
};

// One bundle download; pooled by the manager. The request fetches, checks
// and opens the bundle off the main thread; the operation is done once it
// has, and the manager then enters the bundle as loaded.
class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
 public:
  void Begin(std::string bundleName, std::string url, std::string hash, const bundles::Download::Options& options);
  bool Update() override;
  bool IsDone() override { return done; }
  void Clear();

  bool done = false;
  std::string assetBundleName;
  std::string url;
  std::string hash;  // the manifest's SHA-256 of the bundle
  std::unique_ptr<bundles::BundleDownload> request;
};

}  // namespace Tavel
