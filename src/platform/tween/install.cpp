#include "platform/tween/install.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/tween/manager.h"

namespace tween {

namespace {
// The hook holds the token; when the engine drops the hook (a reset), the
// token goes with it and we know to install again.
std::weak_ptr<int>& HookToken() {
  static std::weak_ptr<int> token;
  return token;
}
}  // namespace

bool IsInstalled() { return !HookToken().expired(); }

void Install() {
  if (IsInstalled()) return;
  Manager::Clear();
  auto token = std::make_shared<int>(0);
  HookToken() = token;
  engine::Engine::AddStageHook(engine::Stage::Tween, [token] {
    Manager::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
}

}  // namespace tween
