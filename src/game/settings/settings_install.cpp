/*
 * Puts the openers of both windows into the game's import table, so callers can open them without
 * including the window classes.
 */
#include "game/settings/settings_install.h"

#include "game/game_imports.h"
#include "game/settings/gam_instructions_window.h"
#include "game/settings/settings_window.h"

namespace UI::Game::Window {

void InstallSettings() {
  GameImports& game = Imports();
  game.OpenSettingsWindow.Install([] { SettingsWindow::Open(); });
  game.OpenGamInstructionsWindow.Install([](RuleIndex ruleIndex) { GamInstructionsWindow::Open(ruleIndex); });
}

}  // namespace UI::Game::Window
