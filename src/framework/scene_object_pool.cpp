/*
 * Parks inactive objects in one stack per name. The stacks hold engine references rather than raw
 * pointers, so an object destroyed while it waits reads as null, and both Get and Count pass over
 * it.
 */
#include "framework/scene_object_pool.h"

#include <algorithm>

namespace Tavel {

engine::GameObject* SceneObjectPool::root() { return SurvivingRoot(_root, kRootName); }

void SceneObjectPool::Add(engine::GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  // Filed under the name it has now; renaming a waiting object does not move it to another stack.
  poolDic[object->name()].push_back(object->handle());
  object->SetParent(root());
  object->SetActive(false);
}

engine::GameObject* SceneObjectPool::Get(const std::string& name) {
  auto it = poolDic.find(name);
  if (it == poolDic.end()) return nullptr;
  auto& list = it->second;
  // Objects destroyed while waiting are forgotten.
  while (!list.empty()) {
    engine::GameObject* obj = list.back().get();
    list.pop_back();
    if (obj) return obj;
  }
  return nullptr;
}

int SceneObjectPool::Count(const std::string& name) const {
  auto it = poolDic.find(name);
  if (it == poolDic.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const auto& ref) { return static_cast<bool>(ref); }));
}

}  // namespace Tavel
