/*
 * Puts a round page on the UI root and daubs it by clicking cells through the test driver, on the
 * path a player's tap would take. A page has to be started before it can be daubed, because the
 * drawn balls, the cards and their shown grids are read from the running round. The root owns the
 * page once it is added, so callers get a plain pointer.
 */
#include "support/game/round_page.h"

#include <utility>

#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_page.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"

namespace testsupport {

UI::Game::GamePage* StartRoundPage(engine::Behaviour* host, int count,
                                   const std::function<void(UI::Game::GamePage&)>& beforeStart) {
  gui::Owned<UI::Game::GamePage> page = gui::Package::CreateObjectAs<UI::Game::GamePage>("game", "game");
  if (!page) return nullptr;
  if (beforeStart) beforeStart(*page);
  page->InitWithCard(host, count);
  // The root takes the ownership here; page must not be used after the move, so the remaining
  // calls go through shown.
  UI::Game::GamePage* shown = gui::Root::Instance()->AddChild(std::move(page));
  shown->SetName("game");
  shown->SetXY(0, 0);
  shown->MakeFullScreen();
  return shown;
}

int DaubAllShown(UI::Game::GamePage* round, std::vector<std::string>* missed) {
  int clicks = 0;
  // Copies: a daub may start a bingo that changes what is shown.
  const std::vector<int> drawn = round->ballGenerator().removedBallList();
  for (UI::Game::BingoCard* card : std::vector<UI::Game::BingoCard*>(round->cards())) {
    UI::Game::CardGrid* grid = card->GetShowCard();
    if (!grid) continue;
    for (int number : drawn) {
      // Looked up afresh for each number, since an earlier click may have covered the cell or
      // disabled daubing on the grid.
      const UI::Game::ItemData* cell = grid->logic().CellWithNumber(number);
      if (!cell || cell->isCover || grid->isDaubDisable()) continue;
      const gui::Button* button = grid->CellButton(cell);
      if (!button) continue;
      const std::string path = gui::TestDriver::PathOf(button);
      std::string error;
      if (gui::TestDriver::Click(path, &error))
        ++clicks;
      else if (missed)
        missed->push_back(path + ": " + error);
    }
  }
  return clicks;
}

}  // namespace testsupport
