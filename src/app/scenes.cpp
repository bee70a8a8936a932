/*
 * Registers the builders of the two scenes with the engine and passes the run's A/B options to the
 * default SDK proxy.
 */
#include "app/scenes.h"

#include "game/loading/game_start.h"
#include "game/main/main_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace app {

void RegisterScenes() {
  engine::SceneManager::Register(kLoadingScene, [] { GameStart::BuildScene(); });
  UI::Main::RegisterMainScene();
}

void ApplyAbOptions(const Options& o) {
  using Sdk::proxy::SdkDefaultProxy;
  // A file that cannot be used is only logged; the groups given one by one are still applied.
  if (!o.abFile.empty() && !SdkDefaultProxy::LoadAbFile(o.abFile))
    engine::Log::Error("bingo: cannot use the A/B file {}; the default answers hold", o.abFile.string());
  for (const auto& [group, content] : o.ab) SdkDefaultProxy::SetAbContent(group, content);
}

}  // namespace app
