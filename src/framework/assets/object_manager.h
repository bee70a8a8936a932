#pragma once
// Reuse of template instances: a released instance waits, inactive, for
// the next request of its template instead of being destroyed. Each live
// or waiting instance holds one reference on its template; one destroyed
// by someone else, live or waiting, is forgotten and its reference given
// back at the next request or release.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/resource_items.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "platform/engine/object.h"

namespace Tavel {

class ObjectManager : public Singleton<ObjectManager> {
 public:
  static constexpr int kPoolCount = 10;
  static constexpr const char* kPoolRootName = "ObjectManagerPool";

  ObjectManager();

  // The last waiting instance of the template (as it was released:
  // inactive, under the pool root when it was moved there), else a new
  // instance at the scene root. Null when the template cannot be loaded.
  engine::GameObject* GetInstantiateObject(const std::string& name);
  // Puts the instance back to wait (deactivated, under the pool root when
  // recycleParent) while fewer than maxCacheCount (-1: no limit) wait;
  // destroyed, or over the limit, it is destroyed and its template
  // reference given back. An instance not made here, or released already,
  // is logged and left alone.
  void ReleaseObject(engine::GameObject* obj, bool isDestroy = false, bool recycleParent = true,
                     int maxCacheCount = -1);

  int WaitingCount(const std::string& name) const;
  engine::GameObject* PoolRoot();

 private:
  void Sweep();
  void Drop(std::unique_ptr<ResourceGbj> entry);

  engine::Ref<engine::GameObject> m_PoolRoot;
  std::unordered_map<int64_t, std::unique_ptr<ResourceGbj>> m_ResourceGbjDic;
  std::unordered_map<std::string, std::vector<ResourceGbj*>> m_ResourceGbjListDic;
  ClassObjectPool<ResourceGbj> m_ResourceGbjPool{kPoolCount};
};

}  // namespace Tavel
