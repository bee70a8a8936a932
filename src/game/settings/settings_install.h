#pragma once
// Fills the game's imports for the settings and the instructions page.
namespace UI::Game::Window {

void InstallSettings();

}  // namespace UI::Game::Window
