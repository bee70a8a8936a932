#pragma once
// The main scene "Main": the game after loading. The start-up registers it
// with RegisterMainScene(); the loading scene then loads it by name.
namespace UI::Main {

inline constexpr const char* kMainSceneName = "Main";
// The package and item of the scene's UI panel.
inline constexpr const char* kMainPackage = "main";
inline constexpr const char* kMainPanel = "main";

// Registers the scene with the engine's scene manager. Building it makes
// the scene object "GameScript" with the GameScript behaviour, then the
// scene panel (so the panel is built with the game's bound classes).
void RegisterMainScene();

}  // namespace UI::Main
