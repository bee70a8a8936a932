/*
 * Caches loaded assets by lowered name, each with its own reference count. An asset lives in a
 * bundle named after it, and a cached item stands for exactly one load of that bundle, however
 * many users the asset has. Synchronous and asynchronous loads both end in CacheResourceItem;
 * UnloadAsset lowers the count, and DestroyResourceItem ends the bundle load when the item goes.
 */
#include "framework/assets/resource_manager.h"


#include "framework/assets/asset_bundle_manager.h"
#include "framework/assets/utility.h"
#include "platform/engine/log.h"

namespace Tavel {

namespace {
std::string BundleOf(const std::string& lowerName) { return lowerName + Utility::AssetBundleEx; }
}  // namespace

ResourceManager::ResourceManager()
    : m_ResourceItemPool(PoolManager::Instance().GetClassObjectPool<ResourceItem>(kPoolCount)) {}

std::shared_ptr<bundles::Asset> ResourceManager::LoadAssetObject(const std::string& assetName, TypeCheck check) {
  const std::string name = bundles::ToLowerAscii(assetName);
  if (auto it = m_UsingResourceItems.find(name); it != m_UsingResourceItems.end()) {
    ResourceItem& item = *it->second;
    // The kind is checked before the count is raised, so a refused request takes nothing and must
    // not be matched by an unload.
    if (!check(item.obj.get())) {
      engine::Log::Error("ResourceManager: " + name + " is not of the asked kind");
      return nullptr;
    }
    item.SetRefCount(item.RefCount() + 1);
    return item.obj;
  }
  AssetBundleManager* abm = AssetBundleManager::Instance();
  LoadedAssetBundle* loaded = abm->LoadAssetBundle(BundleOf(name));
  if (!loaded) return nullptr;
  std::string why;
  std::shared_ptr<bundles::Asset> asset = loaded->assetBundle->LoadAsset(name, &why);
  if (!asset || !check(asset.get())) {
    engine::Log::Error("ResourceManager: cannot load " + name + " from " + BundleOf(name) + ": " +
                       (asset ? "not of the asked kind" : why));
    // The bundle did load, so its load is ended here; no cached item exists that could do it
    // later.
    abm->UnloadAssetBundle(BundleOf(name));
    return nullptr;
  }
  CacheResourceItem(m_ResourceItemPool->Get(), asset, name, 1);
  return asset;
}

void ResourceManager::LoadAssetObjectAsync(const std::string& assetName, TypeCheck check,
                                           std::function<void(std::shared_ptr<bundles::Asset>)> done) {
  const std::string name = bundles::ToLowerAscii(assetName);
  // A cached asset calls done before this method returns. Otherwise done runs from the coroutine,
  // so callers have to cope with both.
  if (m_UsingResourceItems.count(name)) {
    done(LoadAssetObject(name, check));
    return;
  }
  StartCoroutine(LoadAssetRoutine(name, check, std::move(done)));
}

// The name and the callback are taken by value because the coroutine goes on after the caller's
// variables may be gone.
engine::Routine ResourceManager::LoadAssetRoutine(std::string name, TypeCheck check,
                                                  std::function<void(std::shared_ptr<bundles::Asset>)> done) {
  AssetBundleManager* abm = AssetBundleManager::Instance();
  std::shared_ptr<AssetBundleLoadAssetOperation> op = abm->LoadAssetAsync(BundleOf(name), name);
  while (op->MoveNext()) co_await engine::NextFrame();
  std::shared_ptr<bundles::Asset> asset = op->GetAsset();
  if (!asset || !check(asset.get())) {
    engine::Log::Error("ResourceManager: cannot load " + name + " from " + BundleOf(name));
    // LoadAssetAsync records a load even when it fails, so it has to be ended here too.
    AssetBundleManager::Instance()->UnloadAssetBundle(BundleOf(name));
    done(nullptr);
    co_return;
  }
  CacheResourceItem(m_ResourceItemPool->Get(), asset, name, 1);
  done(asset);
}

std::shared_ptr<bundles::TemplateAsset> ResourceManager::LoadTemplate(const std::string& name) {
  return LoadAsset<bundles::TemplateAsset>(name + kTemplateExtension);
}

void ResourceManager::UnloadTemplate(const std::string& name, bool isDestroy) {
  UnloadAsset(name + kTemplateExtension, isDestroy);
}

void ResourceManager::UnloadAsset(const std::string& assetName, bool isDestroy) {
  const std::string name = bundles::ToLowerAscii(assetName);
  auto it = m_UsingResourceItems.find(name);
  // An asset that is not cached is ignored silently here, while the overload taking a pointer logs
  // it.
  if (it == m_UsingResourceItems.end()) return;
  it->second->SetRefCount(it->second->RefCount() - 1);
  DestroyResourceItem(name, isDestroy);
}

void ResourceManager::UnloadAsset(const bundles::Asset* obj, bool isDestroy) {
  for (auto& [name, item] : m_UsingResourceItems) {
    if (obj && item->obj.get() == obj) {
      item->SetRefCount(item->RefCount() - 1);
      // The name passed on is the map's own key, which dies when the item is erased. The loop must
      // therefore end right after this call.
      DestroyResourceItem(name, isDestroy);
      return;
    }
  }
  engine::Log::Error("m_UsingResourceItems：" + (obj ? obj->name() : std::string("null")) + "  可能释放了多次");
}

void ResourceManager::DestroyResourceItem(const std::string& name, bool isDestroy) {
  auto it = m_UsingResourceItems.find(name);
  // Without isDestroy an item at count 0 stays cached with its bundle loaded, and the next load
  // raises it to 1 again. It goes only when an unload with isDestroy finds the count at 0.
  if (it == m_UsingResourceItems.end() || it->second->RefCount() > 0 || !isDestroy) return;
  std::unique_ptr<ResourceItem> item = std::move(it->second);
  m_UsingResourceItems.erase(it);
  // Uses the bundle name kept in the item, since name may refer to the key just erased. Reset
  // follows, as it clears that name.
  AssetBundleManager::Instance()->UnloadAssetBundle(item->assetBundleName);
  item->Reset();
  m_ResourceItemPool->Add(std::move(item));
}

void ResourceManager::CacheResourceItem(std::unique_ptr<ResourceItem> item, std::shared_ptr<bundles::Asset> obj,
                                        const std::string& name, int refCount) {
  if (!item) {
    engine::Log::Error("ResoucreItem is null");
    return;
  }
  if (!obj) {
    engine::Log::Error("obj is null");
    return;
  }
  if (auto it = m_UsingResourceItems.find(name); it != m_UsingResourceItems.end()) {
    // Two loads met: one item holds one bundle reference.
    it->second->SetRefCount(it->second->RefCount() + refCount);
    AssetBundleManager::Instance()->UnloadAssetBundle(BundleOf(name));
    m_ResourceItemPool->Add(std::move(item));
    return;
  }
  item->assetBundleName = BundleOf(name);
  item->assetName = name;
  // The id is read before obj is moved into the item, which leaves obj empty.
  item->guid = obj->GetInstanceID();
  item->obj = std::move(obj);
  item->SetRefCount(item->RefCount() + refCount);
  m_UsingResourceItems[name] = std::move(item);
}

std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadSceneAsync(const std::string& sceneName,
                                                                          bool isActive) {
  // The extension is added before lowering, so a scene "Main" is looked for in the bundle
  // "main.unity" plus AssetBundleEx. The scene name itself keeps its case.
  const std::string bundle = bundles::ToLowerAscii(sceneName + ".unity") + Utility::AssetBundleEx;
  return AssetBundleManager::Instance()->LoadSceneAsync(bundle, sceneName, isActive);
}

int ResourceManager::RefCount(const std::string& assetName) const {
  auto it = m_UsingResourceItems.find(bundles::ToLowerAscii(assetName));
  // -1 means not cached, while 0 means cached with no user left.
  return it == m_UsingResourceItems.end() ? -1 : it->second->RefCount();
}

}  // namespace Tavel
