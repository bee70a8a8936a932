#pragma once
// The sections of the help window (UI::Game::Window::GamInstructionsWindow)
// that its openers scroll to: the home page, the slot machine and the prize
// dialogs.
namespace UI::Game::Window {

enum class RuleIndex : int { GAME_COMMON = 1, GAME_SLOT = 2, REAL_LUCKY = 3, REAL_BUBBLE = 4, REAL_SPIN = 5 };

}  // namespace UI::Game::Window
