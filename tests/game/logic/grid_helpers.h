#pragma once
// Small grids for the line and daub tests: column c, row r holds the
// number 15 x (c - 1) + r, so every number names its cell.
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/card_grid_logic.h"
#include "game/logic/card_number_generator.h"

namespace roundtest {

inline int NumberAt(int column, int row) { return 15 * (column - 1) + row; }

struct RewardAt {
  int column;
  int row;
  Constant::RewardType type;
  int64_t unitReward;
};

inline std::vector<UI::Game::CardItemMeta> PlainCells(std::initializer_list<RewardAt> rewards = {}) {
  std::vector<UI::Game::CardItemMeta> cells;
  for (int column = 1; column <= 5; ++column) {
    for (int row = 1; row <= 5; ++row) {
      UI::Game::CardItemMeta cell;
      cell.number = NumberAt(column, row);
      cell.column = column;
      cell.row = row;
      cell.positionType = UI::Game::CardNumberGenerator::PositionType(column, row);
      for (const RewardAt& r : rewards) {
        if (r.column == column && r.row == row) cell.rewardMeta = {r.type, r.unitReward};
      }
      cells.push_back(cell);
    }
  }
  return cells;
}

// Draws and daubs each (column, row) in order through the grid's own rule.
inline void DaubAll(UI::Game::CardGridLogic& grid, std::initializer_list<std::pair<int, int>> places) {
  for (auto [column, row] : places) {
    UI::Game::ItemData* cell = grid.CellAt(column, row);
    grid.OnNewBallDrop({cell->meta().number, 1});
    if (grid.CanDaub(cell)) grid.Daub(cell);
  }
}

}  // namespace roundtest
