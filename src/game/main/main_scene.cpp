/*
 * Gives the scene manager a builder for the main scene; its AddComponent calls must keep their
 * order, as the script binds classes the panel needs.
 */
#include "game/main/main_scene.h"

#include "game/main/game_script.h"
#include "game/main/scene_panel.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace UI::Main {

void RegisterMainScene() {
  engine::SceneManager::Register(kMainSceneName, [] {
    engine::GameObject* root = engine::GameObject::Create("GameScript");
    root->AddComponent<GameScript>();
    root->AddComponent<ScenePanel>(kMainPackage, kMainPanel);
  });
}

}  // namespace UI::Main
