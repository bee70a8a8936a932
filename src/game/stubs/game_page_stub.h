#pragma once
// The round page is built (game/round/). This header only keeps the main
// scene's includes and its EnsureRoundPackage() call working until they
// name game/round/game_page.h and UI::Game::BindRoundClasses() directly;
// then it goes.
#include "game/round/game_page.h"
#include "game/round/round_bindings.h"

namespace UI::Stubs {
// The round's classes are bound (the "game" package ships in assets/ui).
inline void EnsureRoundPackage() { UI::Game::BindRoundClasses(); }
}  // namespace UI::Stubs
