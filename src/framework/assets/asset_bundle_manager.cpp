#include "framework/assets/asset_bundle_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/assets/utility.h"
#include "platform/bundles/sha256.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace Tavel {

namespace {

std::string BundlePath(const std::string& name) { return Utility::AssetBundleOutPutPath() + "/" + name; }

void LogLoadFailure(const std::string& path, const std::string& why) {
  engine::Log::Error("assetbundle加载失败， 加载路径：" + path);
  engine::Log::Error("AssetBundleManager: " + why);
}

void LogDownloadFailure(const std::string& name, const std::string& url, const std::string& why) {
  engine::Log::Error(fmt::format("Failed downloading bundle {0} from {1}: {2}", name, url, why));
}

}  // namespace

AssetBundleManager::AssetBundleManager()
    : m_LoadedAssetBundlePool(PoolManager::Instance().GetClassObjectPool<LoadedAssetBundle>(kPoolCount)),
      m_DownloadOperationPool(PoolManager::Instance().GetClassObjectPool<AssetBundleDownloadOperation>(kPoolCount)) {
}

void AssetBundleManager::Awake() {
  m_BaseDownloadingURL = engine::Application::platform() == engine::RuntimePlatform::Android
                             ? Utility::AssetBundleOutPutPath()
                             : Utility::GetFileProtocol() + Utility::AssetBundleOutPutPath();
  m_AssetBundleManifest.reset();
  const std::string path = BundlePath(Utility::BuildPlatformName());
  std::string error;
  auto bundle = bundles::AssetBundle::FromFile(Utility::BuildPlatformName(), path, &error);
  auto asset = bundle ? bundle->LoadAsset<bundles::ManifestAsset>(kManifestAssetName, &error) : nullptr;
  if (!asset) {
    LogLoadFailure(path, error.empty() ? "no manifest in the bundle" : error);
    return;
  }
  m_AssetBundleManifest = std::make_shared<bundles::Manifest>(asset->manifest);
  bundle->Unload(true);
}

void AssetBundleManager::Update() {
  std::vector<std::string> finished;
  for (auto& [name, op] : m_DownloadingBundles)
    if (!op->Update()) finished.push_back(name);
  std::sort(finished.begin(), finished.end());
  for (const std::string& name : finished) {
    auto it = m_DownloadingBundles.find(name);
    std::unique_ptr<AssetBundleDownloadOperation> op = std::move(it->second);
    m_DownloadingBundles.erase(it);
    FinishDownload(*op);
    op->Clear();
    m_DownloadOperationPool->Add(std::move(op));
  }
  // An operation may start others while it updates: walk by index.
  for (size_t i = 0; i < m_InProgressOperations.size();) {
    std::shared_ptr<AssetBundleLoadOperation> op = m_InProgressOperations[i];
    if (op->Update())
      ++i;
    else
      m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

LoadedAssetBundle* AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  if (!m_AssetBundleManifest) {
    engine::Log::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
    return nullptr;
  }
  if (!LoadAssetBundleInternal(name)) return nullptr;
  LoadDependencies(name);
  return m_LoadedAssetBundles[name].get();
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name) {
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    ++it->second->refCount;
    return true;
  }
  const std::string path = BundlePath(name);
  if (!bundles::IsSafeBundleName(name)) {
    LogLoadFailure(path, "not a bundle name");
    return false;
  }
  const std::string hash = m_AssetBundleManifest->GetAssetBundleHash(name);
  if (hash.empty()) {
    LogLoadFailure(path, name + " is not listed in the manifest");
    return false;
  }
  std::string error;
  auto bytes = bundles::ReadBundleFile(path, &error);
  if (!bytes) {
    LogLoadFailure(path, error);
    return false;
  }
  const std::string actual = bundles::Sha256Hex(*bytes);
  if (actual != hash) {
    LogLoadFailure(path, "SHA-256 " + actual + " does not match the manifest's " + hash);
    return false;
  }
  auto bundle = bundles::AssetBundle::FromBytes(name, *bytes, &error);
  if (!bundle) {
    LogLoadFailure(path, error);
    return false;
  }
  Enter(name, std::move(bundle), 1);
  return true;
}

void AssetBundleManager::Enter(const std::string& name, std::unique_ptr<bundles::AssetBundle> bundle, int refs) {
  std::unique_ptr<LoadedAssetBundle> loaded = m_LoadedAssetBundlePool->Get();
  loaded->assetBundle = std::move(bundle);
  loaded->refCount = refs;
  m_LoadedAssetBundles[name] = std::move(loaded);
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
  std::vector<std::string> deps = m_AssetBundleManifest->GetAllDependencies(name);
  if (deps.empty()) return;
  for (const std::string& dep : deps) LoadAssetBundleInternal(dep);
  m_Dependencies[name] = std::move(deps);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  UnloadAssetBundleInternal(name);
  auto it = m_Dependencies.find(name);
  if (it == m_Dependencies.end()) return;
  std::vector<std::string> deps = it->second;
  for (const std::string& dep : deps) UnloadAssetBundleInternal(dep);
  // The record goes with the bundle's last reference.
  if (!m_LoadedAssetBundles.count(name) && !m_DownloadingBundles.count(name)) m_Dependencies.erase(name);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
  auto it = m_LoadedAssetBundles.find(name);
  if (it == m_LoadedAssetBundles.end()) return;
  if (--it->second->refCount > 0) return;
  std::unique_ptr<LoadedAssetBundle> loaded = std::move(it->second);
  m_LoadedAssetBundles.erase(it);
  loaded->assetBundle->Unload(true);
  loaded->Reset();
  m_LoadedAssetBundlePool->Add(std::move(loaded));
  engine::Log::Info(name + " has been unloaded successfully");
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string* error) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  if (auto e = m_DownloadingErrors.find(name); e != m_DownloadingErrors.end()) {
    if (error) *error = e->second;
    return nullptr;
  }
  auto it = m_LoadedAssetBundles.find(name);
  if (it == m_LoadedAssetBundles.end()) return nullptr;
  if (auto deps = m_Dependencies.find(name); deps != m_Dependencies.end()) {
    for (const std::string& dep : deps->second) {
      if (auto e = m_DownloadingErrors.find(dep); e != m_DownloadingErrors.end()) {
        if (error) *error = e->second;
        return nullptr;
      }
      if (!m_LoadedAssetBundles.count(dep)) return nullptr;
    }
  }
  return it->second.get();
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                  const std::string& assetName) {
  engine::Log::Info("Loading " + assetName + " from " + assetBundleName + " bundle");
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  LoadAssetBundleAsync(name);
  auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(name, assetName);
  m_InProgressOperations.push_back(op);
  return op;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadSceneAsync(const std::string& assetBundleName,
                                                                            const std::string& sceneName,
                                                                            bool isAdditive) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  LoadAssetBundleAsync(name);
  auto op = std::make_shared<AssetBundleLoadLevelOperation>(name, sceneName, isAdditive);
  m_InProgressOperations.push_back(op);
  return op;
}

void AssetBundleManager::LoadAssetBundleAsync(const std::string& name) {
  if (!m_AssetBundleManifest) {
    engine::Log::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Init()");
    // The operation waiting on it ends with this instead of waiting forever.
    m_DownloadingErrors[name] = "no manifest";
    return;
  }
  LoadAssetBundleInternalAsync(name);
  std::vector<std::string> deps = m_AssetBundleManifest->GetAllDependencies(name);
  if (deps.empty()) return;
  for (const std::string& dep : deps) LoadAssetBundleInternalAsync(dep);
  m_Dependencies[name] = std::move(deps);
}

void AssetBundleManager::LoadAssetBundleInternalAsync(const std::string& name) {
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    ++it->second->refCount;
    return;
  }
  if (m_DownloadingBundles.count(name)) {
    ++m_PendingReferences[name];
    return;
  }
  m_DownloadingErrors.erase(name);  // a new request tries again
  std::string url = m_BaseDownloadingURL;
  if (url.empty() || url.back() != '/') url += "/";
  url += name;
  const std::string hash = bundles::IsSafeBundleName(name) ? m_AssetBundleManifest->GetAssetBundleHash(name) : "";
  if (hash.empty()) {
    // Nothing is fetched that the manifest does not vouch for.
    m_DownloadingErrors[name] = name + " is not listed in the manifest";
    LogDownloadFailure(name, url, m_DownloadingErrors[name]);
    return;
  }
  std::unique_ptr<AssetBundleDownloadOperation> op = m_DownloadOperationPool->Get();
  op->Begin(name, url, hash);
  m_DownloadingBundles[name] = std::move(op);
}

void AssetBundleManager::FinishDownload(AssetBundleDownloadOperation& op) {
  const std::string& name = op.assetBundleName;
  int refs = 1;
  if (auto p = m_PendingReferences.find(name); p != m_PendingReferences.end()) {
    refs += p->second;
    m_PendingReferences.erase(p);
  }
  std::string error = op.request ? op.request->error() : "no request";
  std::unique_ptr<bundles::AssetBundle> bundle;
  if (error.empty()) {
    std::vector<uint8_t> bytes = op.request->TakeData();
    const std::string actual = bundles::Sha256Hex(bytes);
    if (actual != op.hash)
      error = "SHA-256 " + actual + " does not match the manifest's " + op.hash;
    else
      bundle = bundles::AssetBundle::FromBytes(name, bytes, &error);
  }
  if (!bundle) {
    LogDownloadFailure(name, op.url, error);
    m_DownloadingErrors[name] = error;
    return;
  }
  // Read from the folder meanwhile: the references join the loaded one.
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    it->second->refCount += refs;
    return;
  }
  Enter(name, std::move(bundle), refs);
}

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) const {
  return m_LoadedAssetBundles.count(bundles::ToLowerAscii(assetBundleName)) != 0;
}

int AssetBundleManager::RefCount(const std::string& assetBundleName) const {
  auto it = m_LoadedAssetBundles.find(bundles::ToLowerAscii(assetBundleName));
  return it == m_LoadedAssetBundles.end() ? 0 : it->second->refCount;
}

bool AssetBundleManager::IsDownloading(const std::string& assetBundleName) const {
  return m_DownloadingBundles.count(bundles::ToLowerAscii(assetBundleName)) != 0;
}

}  // namespace Tavel
