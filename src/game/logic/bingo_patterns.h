#pragma once
// The search for a new bingo line over a grid's daubed cells: rows, then
// columns, then the two diagonals, then the four corners. A line whose cells
// all belong to paid bingos is passed over.
#include <vector>

#include "game/logic/item_data.h"

namespace UI::Game {

enum class BingoType : int {
  CashBingo = 0,
  GoldBingo = 1,
  NormalBingo = 2,
};

class BingoPatterns {
 public:
  struct BingoResult {
    bool isBingo = false;
    // The line's cells (the grid's own objects); empty when no line.
    std::vector<ItemData*> bingoArray;
    // Dollars when any cell of the line pays dollars, else coins when any
    // pays coins, else a plain bingo.
    BingoType GetBingoType() const;
  };

  // (1,1) (2,2) (3,3) (4,4) (5,5)
  static const std::vector<ItemData>& ArrPatternLeft();
  // (1,5) (2,4) (3,3) (4,2) (5,1)
  static const std::vector<ItemData>& ArrPatternRight();
  // (1,1) (1,5) (5,1) (5,5)
  static const std::vector<ItemData>& ArrPatternCorners();

  // arr: the daubed cells in daub order. The first new line wins.
  static BingoResult CheckIsBingo(const std::vector<ItemData*>& arr);

 private:
  static BingoResult CheckLines(const std::vector<ItemData*>& arr, bool byRow);
  static BingoResult CheckPattern(const std::vector<ItemData*>& arr, const std::vector<ItemData>& pattern);
};

}  // namespace UI::Game
