#pragma once
// The get-more-cards flow as the game-over window opens it: the count-down
// window when no grant is left today, else the get-more-cards window (from
// "summary", flying into the home page's top bar), whose completion (the
// cards were added) runs onAdded. Closing either window changes nothing.
#include <functional>
#include <string>

namespace UI::Game::Window::GetMoreCardsFlow {

void Open(const std::string& from, std::function<void()> onAdded);

}  // namespace UI::Game::Window::GetMoreCardsFlow
