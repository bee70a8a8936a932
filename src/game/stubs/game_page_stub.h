#pragma once
// STAND-IN for the round page (UI::Game::GamePage, bound to
// "ui://game/game") until the bingo round is built. It has the operations
// the main scene calls and the least of a round: the top bar in game mode, a
// panel naming the card count, and "again" / "home" buttons that leave
// through ExitGame as the real page does. EnsureRoundPackage() supplies a
// placeholder "game" package when none ships. Replace this file with the
// real page and package; keep the names.
#include <functional>

#include "platform/engine/object.h"
#include "platform/ui/component.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game {

// (type, cardCount, isFullAdShow): type 0 home, else play again.
using OnGameOverDialogClick = std::function<void(int type, int cardCount, bool isFullAdShow)>;

class GamePage : public gui::Component {
 public:
  void InitWithCard(engine::Behaviour* behaviour, int count);
  // Each frame while the round page is shown (drives the slot machine).
  void Update();
  void ExitGame(int type, int cardCount, bool isFullAdShow);

  OnGameOverDialogClick OnGameOverAction;

  int cardCount() const { return _cardCount; }
  int updateCount() const { return updates_; }

 protected:
  void OnConstructed() override;

 private:
  engine::Behaviour* _behaviour = nullptr;
  UI::Main::HeaderNavBar* _headerNav = nullptr;
  int _cardCount = 0;
  int updates_ = 0;
  bool exited_ = false;
};

}  // namespace UI::Game

namespace UI::Stubs {
// Loads the placeholder "game" package when no "game" package is loaded.
void EnsureRoundPackage();
}  // namespace UI::Stubs
