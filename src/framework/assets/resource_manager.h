#pragma once
// Single assets by name out of bundles, cached and reference-counted: the
// asset "name" lives in the bundle "name.ab". Each load gives a reference;
// an unload takes one, and with isDestroy an asset left with none leaves
// the cache and gives its bundle reference back. A behaviour on
// "TavelFramework" (the asynchronous loads run as its routines).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/assets/asset_bundle_load_operation.h"
#include "framework/assets/resource_items.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "platform/bundles/asset.h"

namespace Tavel {

class ResourceManager : public BehaviourSingletonAutoInstance<ResourceManager> {
 public:
  static constexpr int kPoolCount = 50;
  // The file extension of object templates in bundles.
  static constexpr const char* kTemplateExtension = ".prefab";

  ResourceManager();

  // The cached asset with one more reference, else loaded from its bundle
  // and cached with one. Null when it cannot be loaded or is not a T (no
  // reference is then taken).
  template <typename T>
  std::shared_ptr<T> LoadAsset(const std::string& assetName) {
    return std::dynamic_pointer_cast<T>(LoadAssetObject(assetName, IsA<T>));
  }
  // The same, handed to the callback: at once for a cached asset, else
  // once the bundle is downloaded (null on failure).
  template <typename T>
  void LoadAssetAsync(const std::string& assetName, std::function<void(std::shared_ptr<T>)> onLoadedCompleted) {
    LoadAssetObjectAsync(assetName, IsA<T>, [cb = std::move(onLoadedCompleted)](std::shared_ptr<bundles::Asset> a) {
      if (cb) cb(std::dynamic_pointer_cast<T>(std::move(a)));
    });
  }
  std::shared_ptr<bundles::TemplateAsset> LoadTemplate(const std::string& name);
  void UnloadTemplate(const std::string& name, bool isDestroy);
  void UnloadAsset(const std::string& assetName, bool isDestroy);
  void UnloadAsset(const bundles::Asset* obj, bool isDestroy);
  // Enters the item for the asset with refCount references. When the name
  // is cached already, the references join the cached item and the bundle
  // reference that came with this load is given back.
  void CacheResourceItem(std::unique_ptr<ResourceItem> item, std::shared_ptr<bundles::Asset> obj,
                         const std::string& name, int refCount);
  std::shared_ptr<AssetBundleLoadOperation> LoadSceneAsync(const std::string& sceneName, bool isActive);

  // For tests: the references of a cached asset, -1 when not cached.
  int RefCount(const std::string& assetName) const;

 private:
  using TypeCheck = bool (*)(const bundles::Asset*);
  template <typename T>
  static bool IsA(const bundles::Asset* a) {
    return dynamic_cast<const T*>(a) != nullptr;
  }
  std::shared_ptr<bundles::Asset> LoadAssetObject(const std::string& assetName, TypeCheck check);
  void LoadAssetObjectAsync(const std::string& assetName, TypeCheck check,
                            std::function<void(std::shared_ptr<bundles::Asset>)> done);
  engine::Routine LoadAssetRoutine(std::string name, TypeCheck check,
                                   std::function<void(std::shared_ptr<bundles::Asset>)> done);
  void DestroyResourceItem(const std::string& name, bool isDestroy);

  std::unordered_map<std::string, std::unique_ptr<ResourceItem>> m_UsingResourceItems;
  ClassObjectPool<ResourceItem>* m_ResourceItemPool = nullptr;
};

}  // namespace Tavel
