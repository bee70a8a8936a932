#pragma once
// The records the resource layer keeps and recycles through its pools: a
// cached asset with its reference count, a reusable template instance, and
// a loaded bundle with its reference count.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bundles/asset.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/engine/object.h"

namespace Tavel {

class ResourceItem {
 public:
  std::string assetBundleName;
  std::string assetName;
  std::shared_ptr<bundles::Asset> obj;
  int64_t guid = 0;

  int RefCount() const { return m_RefCount; }
  // A count below 0 is a release too many: logged, and the count stays 0.
  void SetRefCount(int value);
  void Reset();

 private:
  int m_RefCount = 0;
};

class ResourceGbj {
 public:
  std::string name;
  engine::Ref<engine::GameObject> obj;
  int64_t instanceId = 0;
  bool isAlready = false;  // waiting in the reuse pool
  void Reset() {
    name.clear();
    obj = {};
    instanceId = 0;
    isAlready = false;
  }
};

class LoadedAssetBundle {
 public:
  std::unique_ptr<bundles::AssetBundle> assetBundle;
  int refCount = 0;
  void Reset() {
    assetBundle.reset();
    refCount = 0;
  }
};

}  // namespace Tavel
