/*
 * Keeps opened bundles by name with a reference count, filled either by reading a file within the
 * call or by a download that takes several frames. Both ways end in Enter, which puts the bundle
 * in m_LoadedAssetBundles, while m_Dependencies records which load holds or still awaits each
 * reference. Update finishes downloads first and advances the queued operations after, so an
 * operation can see a bundle that arrived in the same frame. Awake has to read the manifest before
 * new loads can work, since hashes and dependencies come from it. Public methods lower the names
 * they are given, so all the maps share one spelling.
 */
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
  // Android uses the output path as it stands, other platforms put the file protocol before it.
  // This assignment replaces an address set earlier, so SetBaseDownloadingURL has to be called
  // after Awake.
  m_BaseDownloadingURL = engine::Application::platform() == engine::RuntimePlatform::Android
                             ? Utility::AssetBundleOutPutPath()
                             : Utility::GetFileProtocol() + Utility::AssetBundleOutPutPath();
  // The manifest is static and could remain from an earlier instance. Dropping it first means that
  // a failure below leaves none, and later loads are refused instead of using old hashes.
  m_AssetBundleManifest.reset();
  const std::string path = BundlePath(Utility::BuildPlatformName());
  std::string error;
  auto bundle = bundles::AssetBundle::FromFile(Utility::BuildPlatformName(), path, &error);
  auto asset = bundle ? bundle->LoadAsset<bundles::ManifestAsset>(kManifestAssetName, &error) : nullptr;
  if (!asset) {
    LogLoadFailure(path, error.empty() ? "no manifest in the bundle" : error);
    return;
  }
  // A copy of its own, so the manifest does not depend on the bundle that is unloaded next.
  m_AssetBundleManifest = std::make_shared<bundles::Manifest>(asset->manifest);
  bundle->Unload(true);
}

void AssetBundleManager::Update() {
  // Finished names are collected first because erasing from the map inside the loop would
  // invalidate its iterator. Sorting them makes the order of completion independent of the hash
  // map's order.
  std::vector<std::string> finished;
  for (auto& [name, op] : m_DownloadingBundles)
    if (!op->Update()) finished.push_back(name);
  std::sort(finished.begin(), finished.end());
  for (const std::string& name : finished) {
    auto it = m_DownloadingBundles.find(name);
    // The operation leaves the map before it is finished, so the bundle no longer counts as
    // downloading. It is cleared only after FinishDownload, which still reads its name and
    // address.
    std::unique_ptr<AssetBundleDownloadOperation> op = std::move(it->second);
    m_DownloadingBundles.erase(it);
    FinishDownload(*op);
    op->Clear();
    m_DownloadOperationPool->Add(std::move(op));
  }
  // An operation may start others while it updates: walk by index.
  for (size_t i = 0; i < m_InProgressOperations.size();) {
    // The copied pointer keeps the operation alive and reachable even if its update adds to the
    // vector and moves the storage. After an erase the next operation slides into slot i, so i
    // advances only when the current one stays.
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
  // The bundle's own reference is taken here, before any record exists. A failure therefore leaves
  // no load behind and needs no UnloadAssetBundle, unlike a failed asynchronous load.
  if (!LoadAssetBundleInternal(name)) return nullptr;
  LoadDependencies(name);
  return m_LoadedAssetBundles[name].get();
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name) {
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    // A bundle already open just gains a reference; its file is neither read nor hashed again.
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
  // The hash is taken over the same buffer that is opened below, so a file replaced after the read
  // cannot slip in between check and use.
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

// Callers make sure the name is not loaded yet: the assignment below would otherwise replace a
// live entry and lose its count. refs is the number of loads that already count on the bundle, 1
// for a synchronous load or the sum from Arrived for a download.
void AssetBundleManager::Enter(const std::string& name, std::unique_ptr<bundles::AssetBundle> bundle, int refs) {
  std::unique_ptr<LoadedAssetBundle> loaded = m_LoadedAssetBundlePool->Get();
  loaded->assetBundle = std::move(bundle);
  loaded->refCount = refs;
  m_LoadedAssetBundles[name] = std::move(loaded);
  // Loaded now, however it came: an earlier failed download says nothing.
  m_DownloadingErrors.erase(name);
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
  // The bundle itself loaded (the caller checked): only dependencies that
  // load are held by this load.
  std::vector<std::string> deps = m_AssetBundleManifest->GetAllDependencies(name);
  // AddLoad has to come before Hold, which ignores an owner without a record. The Hold on the
  // bundle itself records the reference LoadAssetBundle has just taken.
  m_Dependencies.AddLoad(name, deps);
  m_Dependencies.Hold(name, name);
  for (const std::string& dep : deps)
    if (LoadAssetBundleInternal(dep)) m_Dependencies.Hold(name, dep);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  std::vector<std::string> giveBack;
  // Release decides which references this load really took. If the bundle is loaded but its one
  // dependency is still downloading, giveBack names only the bundle, and the dependency's wait is
  // cancelled in the records.
  if (!m_Dependencies.Release(name, &giveBack)) {
    engine::Log::Error("AssetBundleManager: " + name + " has no load to unload");
    return;
  }
  for (const std::string& bundle : giveBack) UnloadAssetBundleInternal(bundle);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
  auto it = m_LoadedAssetBundles.find(name);
  if (it == m_LoadedAssetBundles.end()) return;
  if (--it->second->refCount > 0) return;
  // The entry leaves the map before the bundle is unloaded, so no lookup can return a closed
  // bundle. Reset then empties the record before the pool hands it out again.
  std::unique_ptr<LoadedAssetBundle> loaded = std::move(it->second);
  m_LoadedAssetBundles.erase(it);
  loaded->assetBundle->Unload(true);
  loaded->Reset();
  m_LoadedAssetBundlePool->Add(std::move(loaded));
  engine::Log::Info(name + " has been unloaded successfully");
}

std::string AssetBundleManager::WhyNotLoaded(const std::string& name) const {
  auto e = m_DownloadingErrors.find(name);
  return e != m_DownloadingErrors.end() ? e->second : name + " is not loaded";
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string* error) {
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  // A bundle still on its way is waited for; one neither loaded nor coming
  // ends the wait with why.
  auto hopeless = [&](const std::string& bundle) {
    if (m_DownloadingBundles.count(bundle)) return false;
    if (error) *error = WhyNotLoaded(bundle);
    return true;
  };
  auto it = m_LoadedAssetBundles.find(name);
  if (it == m_LoadedAssetBundles.end()) {
    // Called only for its effect on *error; the answer is null either way.
    hopeless(name);
    return nullptr;
  }
  // A bundle loaded only as someone's dependency has no record of its own, so it is returned
  // without looking at further dependencies.
  if (const std::vector<std::string>* deps = m_Dependencies.Dependencies(name)) {
    // The first missing dependency decides the result. If it is still downloading, *error stays
    // untouched even when a later one has failed; that failure shows up once the first has loaded.
    for (const std::string& dep : *deps) {
      if (m_LoadedAssetBundles.count(dep)) continue;
      hopeless(dep);
      return nullptr;
    }
  }
  return it->second.get();
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                  const std::string& assetName) {
  engine::Log::Info("Loading " + assetName + " from " + assetBundleName + " bundle");
  const std::string name = bundles::ToLowerAscii(assetBundleName);
  // This adds one load even when it fails, so the caller owes one UnloadAssetBundle in every case.
  // The operation is shared with the caller, and the manager lets go of it when its Update returns
  // false.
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
  // Every asynchronous load is recorded, failed or not: its unload is then
  // always one load ended, never a reference taken from another holder.
  if (!m_AssetBundleManifest) {
    engine::Log::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Init()");
    // With no holds or waits recorded, the matching unload ends this load and gives nothing back.
    m_Dependencies.AddLoad(name, {});
    // The operation waiting on it ends with this instead of waiting forever.
    m_DownloadingErrors[name] = "no manifest";
    return;
  }
  std::vector<std::string> deps = m_AssetBundleManifest->GetAllDependencies(name);
  m_Dependencies.AddLoad(name, deps);
  // The bundle is requested under itself as owner, then each dependency under the same owner, so a
  // single Release finds all the shares.
  LoadAssetBundleInternalAsync(name, name);
  for (const std::string& dep : deps) LoadAssetBundleInternalAsync(name, dep);
}

void AssetBundleManager::LoadAssetBundleInternalAsync(const std::string& owner, const std::string& name) {
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    ++it->second->refCount;
    m_Dependencies.Hold(owner, name);
    return;
  }
  if (m_DownloadingBundles.count(name)) {
    // The download under way serves this load too. No reference is counted until it arrives,
    // because there is no loaded entry to count on yet.
    m_Dependencies.Wait(owner, name);
    return;
  }
  m_DownloadingErrors.erase(name);  // a new request tries again
  std::string url = m_BaseDownloadingURL;
  // A base with or without a final slash gives the same address: "base" and "base/" both lead to
  // "base/name".
  if (url.empty() || url.back() != '/') url += "/";
  url += name;
  // A name that fails the check gets an empty hash and so takes the same refusal as one missing
  // from the manifest. No wait is recorded, and the stored error ends the operation that looks for
  // the bundle.
  const std::string hash = bundles::IsSafeBundleName(name) ? m_AssetBundleManifest->GetAssetBundleHash(name) : "";
  if (hash.empty()) {
    // Nothing is fetched that the manifest does not vouch for.
    m_DownloadingErrors[name] = name + " is not listed in the manifest";
    LogDownloadFailure(name, url, m_DownloadingErrors[name]);
    return;
  }
  std::unique_ptr<AssetBundleDownloadOperation> op = m_DownloadOperationPool->Get();
  op->Begin(name, url, hash, m_DownloadOptions);
  m_DownloadingBundles[name] = std::move(op);
  m_Dependencies.Wait(owner, name);
}

void AssetBundleManager::FinishDownload(AssetBundleDownloadOperation& op) {
  const std::string& name = op.assetBundleName;
  const std::string error = op.request ? op.request->error() : "no request";
  std::unique_ptr<bundles::AssetBundle> bundle = op.request ? op.request->TakeBundle() : nullptr;
  if (!error.empty() || !bundle) {
    LogDownloadFailure(name, op.url, error.empty() ? "no bundle" : error);
    m_DownloadingErrors[name] = error.empty() ? "no bundle" : error;
    // Clears the waits of every owner, so their later unloads do not give back a reference that
    // never came.
    m_Dependencies.Failed(name);
    return;
  }
  // The waits become the starting count: two loads of one owner and one of another give 3.
  // Cancelled waits are gone already, which is how the count can be 0.
  const int refs = m_Dependencies.Arrived(name);
  if (refs == 0) {
    // Every load that asked for it was unloaded meanwhile.
    bundle->Unload(true);
    return;
  }
  // Read from the folder meanwhile: the references join the loaded one.
  if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
    it->second->refCount += refs;
    return;
  }
  Enter(name, std::move(bundle), refs);
}

// True for a bundle that is loaded now, also when it was read from the folder; false again after
// its last reference is returned.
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
