/*
 * Walks the scene tree by name, one path segment at a time, and re-parents objects; a null object
 * is accepted throughout.
 */
#include "framework/utils/transform_util.h"

namespace Tavel::TransformUtil {

engine::GameObject* FindChild(engine::GameObject* obj, const std::string& path) {
  if (!obj) return nullptr;
  size_t start = 0;
  while (obj && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty segments are skipped, so "/a/b" and "a//b" find the same object as "a/b".
    if (!name.empty()) {
      engine::GameObject* next = nullptr;
      for (engine::GameObject* c : obj->children())
        if (!c->IsDestroyed() && c->name() == name) {
          next = c;
          break;
        }
      obj = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return obj;
}

void Reset(engine::GameObject* obj, engine::GameObject* parent) {
  if (obj) obj->SetParent(parent);
}

}  // namespace Tavel::TransformUtil
