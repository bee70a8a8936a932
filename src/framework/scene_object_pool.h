#pragma once
// Deactivated scene objects kept by name under one surviving root object.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/singleton.h"
#include "platform/engine/object.h"

namespace Tavel {

class SceneObjectPool : public Singleton<SceneObjectPool> {
 public:
  static constexpr const char* kRootName = "SceneObjectPool";

  // Moves the object under the pool's root and deactivates it.
  void Add(engine::GameObject* object);
  // The object of that name added last, taken out of the pool (still
  // inactive, under the pool's root); null when none waits.
  engine::GameObject* Get(const std::string& name);
  int Count(const std::string& name) const;
  // The root object, made on first use; it survives scene changes.
  engine::GameObject* root();

 private:
  engine::Ref<engine::GameObject> _root;
  std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolDic;
};

}  // namespace Tavel
