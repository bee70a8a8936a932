#pragma once
// The results of the round's dialogs.
#include <functional>

namespace UI::Game::Window {

// The game-over window's answer: type 1 plays again with count cards, type
// 0 leaves (count 0); isFullAdShow: a full-screen advertisement was shown
// on the way. The same callback type as the round page's OnGameOverAction.
using OnGameOverDialogClick = std::function<void(int type, int count, bool isFullAdShow)>;

// The extra-ball offer's answer: the number of extra balls, 0 when declined.
using OnClaim = std::function<void(int randomMulValue)>;

}  // namespace UI::Game::Window
