/*
 * Registers four view classes with the UI package, each under its own kURL, so that items with
 * those URLs are created as these types.
 */
#include "game/round/round_bindings.h"

#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "platform/ui/package.h"

namespace UI::Game {

void BindRoundClasses() {
  gui::Package::Bind<GamePage>(GamePage::kURL);
  gui::Package::Bind<BingoCard>(BingoCard::kURL);
  gui::Package::Bind<CardGrid>(CardGrid::kURL);
  gui::Package::Bind<GameItems>(GameItems::kURL);
}

}  // namespace UI::Game
