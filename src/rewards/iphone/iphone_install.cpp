/*
 * Connects the phone puzzle to the UI package system and the game's import table; the installed
 * callback builds a new window on each call, so no window pointer is kept between openings.
 */
#include "rewards/iphone/iphone_install.h"

#include "game/game_imports.h"
#include "platform/ui/package.h"
#include "platform/ui/window.h"
#include "rewards/iphone/phone_puzzle_window.h"
#include "rewards/iphone/puzzle_claim_window.h"
#include "rewards/iphone/puzzle_claim_window_big.h"

namespace UI::Iphone {

void Install() {
  gui::Package::Bind<PuzzleClaimWindow>(PuzzleClaimWindow::kURL);
  gui::Package::Bind<PuzzleClaimWindowBig>(PuzzleClaimWindowBig::kURL);
  UI::Game::Imports().OpenPhonePuzzleWindow.Install([] { OpenPhonePuzzle(); });
}

void OpenPhonePuzzle() { gui::MakeWindow<PhonePuzzleWindow>()->WrapperShow(); }

}  // namespace UI::Iphone
