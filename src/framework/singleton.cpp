/*
 * Returns the root object a reference holds, or makes one and stores its handle back, so later
 * calls find the same object.
 */
#include "framework/singleton.h"

namespace Tavel {

engine::GameObject* SurvivingRoot(engine::Ref<engine::GameObject>& kept, const char* name) {
  if (engine::GameObject* r = kept.get()) return r;
  engine::GameObject* made = engine::GameObject::Create(name);
  made->DontDestroyOnLoad();
  kept = made->handle();
  return made;
}

engine::GameObject* TavelFramework::Root() {
  static engine::Ref<engine::GameObject> root;
  return SurvivingRoot(root, kName);
}

}  // namespace Tavel
