/*
 * Implements the waiting side of bundle loading: taking an asset or a scene out of a loaded
 * bundle, and following a download. The asset and level operations ask the bundle manager for
 * their bundle on each Update until it is ready or an error text appears, then start their request
 * once. Update returning false means no more calls are needed, while IsDone is what the awaiting
 * routine tests. For a scene the two differ, as Update finishes when the asynchronous load has
 * merely started.
 */
#include "framework/assets/asset_bundle_load_operation.h"

#include "framework/assets/asset_bundle_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/object_template.h"

namespace Tavel {

namespace {
// The operations' common wait: the bundle once it and its dependencies are
// loaded; null while they load, or when one failed (error then set).
LoadedAssetBundle* ReadyBundle(const std::string& bundleName, std::string& error) {
  return AssetBundleManager::Instance()->GetLoadedAssetBundle(bundleName, &error);
}
}  // namespace

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)) {}

bool AssetBundleLoadAssetOperationFull::Update() {
  if (m_RequestStarted || !m_DownloadingError.empty()) return false;
  LoadedAssetBundle* bundle = ReadyBundle(m_AssetBundleName, m_DownloadingError);
  // A null bundle with no error means it is still loading, so true asks for another call; with an
  // error set, the operation ends.
  if (!bundle) return m_DownloadingError.empty();
  // Set before the outcome is known, so a failed LoadAsset also counts as done and GetAsset then
  // returns null.
  m_RequestStarted = true;
  std::string why;
  m_Request = bundle->assetBundle->LoadAsset(m_AssetName, &why);
  if (!m_Request)
    engine::Log::Error("AssetBundleManager: cannot load {} from {}: {}", m_AssetName, m_AssetBundleName, why);
  return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
  if (!m_RequestStarted && !m_DownloadingError.empty()) return true;
  return m_RequestStarted;
}

std::shared_ptr<bundles::Asset> AssetBundleLoadAssetOperationFull::GetAsset() { return m_Request; }

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
  // m_Request doubles as the started flag, which keeps the scene from being registered and loaded
  // twice.
  if (m_Request || !m_DownloadingError.empty()) return false;
  LoadedAssetBundle* bundle = ReadyBundle(m_AssetBundleName, m_DownloadingError);
  if (!bundle) return m_DownloadingError.empty();
  std::string why;
  // The asset name carries the extension: level "Main" is looked up as "Main.unity".
  auto scene = bundle->assetBundle->LoadAsset<bundles::SceneAsset>(m_LevelName + ".unity", &why);
  if (!scene) {
    // Besides the log, this text is what makes IsDone true when no request exists.
    m_DownloadingError = "no scene " + m_LevelName + " in " + m_AssetBundleName + (why.empty() ? "" : ": " + why);
    engine::Log::Error("AssetBundleManager: {}", m_DownloadingError);
    return false;
  }
  // The scene's objects are built from the bundle's templates when the
  // engine activates it.
  engine::SceneManager::Register(m_LevelName, [scene] {
    // The lambda holds the scene by shared_ptr, so its templates stay alive until the engine runs
    // it.
    for (const engine::ObjectTemplate& root : scene->roots) engine::Templates::Instantiate(root);
  });
  m_Request = engine::SceneManager::LoadSceneAsync(m_LevelName, m_IsAdditive);
  return false;
}

bool AssetBundleLoadLevelOperation::IsDone() {
  if (!m_Request && !m_DownloadingError.empty()) return true;
  return m_Request && m_Request->isDone();
}

void AssetBundleDownloadOperation::Begin(std::string bundleName, std::string address, std::string sha256,
                                         const bundles::Download::Options& options) {
  // Operations are reused, so the flag of an earlier download must be reset or Update would never
  // poll the new request.
  done = false;
  assetBundleName = std::move(bundleName);
  url = std::move(address);
  hash = std::move(sha256);
  // Passes the members, because the parameters have just been moved from.
  request = bundles::BundleDownload::Start(assetBundleName, url, hash, options);
}

bool AssetBundleDownloadOperation::Update() {
  // Polling stops once done is set. Without a request the operation stays unfinished and Update
  // keeps returning true.
  if (!done && request) done = request->Poll();
  return !done;
}

// Returns the operation to its unused state and destroys the request, so anything needed from it
// must be taken first.
void AssetBundleDownloadOperation::Clear() {
  done = false;
  assetBundleName.clear();
  url.clear();
  hash.clear();
  request.reset();
}

}  // namespace Tavel
