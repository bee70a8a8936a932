#pragma once
// Scene-object helpers.
#include <string>

#include "platform/engine/object.h"

namespace Tavel::TransformUtil {

// The child at a slash-separated path of names below obj ("" is obj
// itself); null when a step is missing.
engine::GameObject* FindChild(engine::GameObject* obj, const std::string& path);

// The component T of the child at the path, or null.
template <typename T>
T* GetComponent(engine::GameObject* obj, const std::string& path) {
  engine::GameObject* child = FindChild(obj, path);
  return child ? child->GetComponent<T>() : nullptr;
}

// Moves obj under parent (null: the scene root).
void Reset(engine::GameObject* obj, engine::GameObject* parent);

}  // namespace Tavel::TransformUtil
