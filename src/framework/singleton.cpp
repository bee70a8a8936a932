#include "framework/singleton.h"

namespace Tavel {

engine::GameObject* TavelFramework::Root() {
  static engine::Ref<engine::GameObject> root;
  if (engine::GameObject* r = root.get()) return r;
  engine::GameObject* made = engine::GameObject::Create(kName);
  made->DontDestroyOnLoad();
  root = made->handle();
  return made;
}

}  // namespace Tavel
