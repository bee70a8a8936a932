#pragma once
// The ladder's round rung (game_world.h): a round page as the main scene
// shows one, for a world with the "game" package added and the round's
// classes bound (UI::Game::BindRoundClasses).
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Behaviour;
}
namespace UI::Game {
class GamePage;
}

namespace testsupport {

// A new round page full screen on the root, named "game", started with
// count cards on host (the behaviour the ball routine runs on: the main
// scene's in the game); beforeStart sees the page before it starts. Null
// when the package cannot make one.
UI::Game::GamePage* StartRoundPage(engine::Behaviour* host, int count,
                                   const std::function<void(UI::Game::GamePage&)>& beforeStart = {});

// Clicks, through hit-testing, every drawn and undaubed number of the
// round's shown grids; returns the clicks that landed. Those that did not
// go to missed, when it is given, as "path: why".
int DaubAllShown(UI::Game::GamePage* round, std::vector<std::string>* missed = nullptr);

}  // namespace testsupport
