#pragma once
// Binds the round's classes to their items of the "game" package: the
// round page, the card, the grid and the power-up bar. Once at start-up,
// with the other bindings (binding before the package is added is fine).
namespace UI::Game {

void BindRoundClasses();

}  // namespace UI::Game
