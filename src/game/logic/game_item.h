#pragma once
// A power-up in flight (the object of "OnGameItemTrigger", "OnGameItemCome"
// and "OnGameItemEnd") and a power-up that landed on a cell.

namespace UI::Game {

struct GameItemMeta {
  int id = 0;
  int weight = 0;
  bool isCardItems = false;  // it acts on the grids
  bool isFromSlot = false;   // the slot machine handed it over
};

struct GameItem {
  int id = 0;
  bool IsUsed = false;  // its icon has been shown on the cell
};

}  // namespace UI::Game
