#pragma once
// One cell of a grid as the round sees it: its place, its number and
// reward, where it sits on the card, and what happened to it. The card
// component keeps these (BingoCard::ItemData); everything here is free of UI
// so the rules can run and be tested without a screen.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/game_item.h"
#include "platform/ui/types.h"

namespace UI::Game {

class ItemData {
 public:
  ItemData() = default;
  // A key for lookups by place only (the bingo patterns).
  ItemData(int column, int row);
  ItemData(const CardItemMeta& meta, gui::Rect rect);

  int column() const { return _column; }
  int row() const { return _row; }
  const CardItemMeta& meta() const { return _meta; }
  // Power-ups rewrite a cell's reward.
  CardItemMeta& meta() { return _meta; }
  const gui::Rect& rect() const { return _rect; }
  void SetRect(gui::Rect rect) { _rect = rect; }

  bool HasGameItem(int id) const;
  // The last power-up that landed here, or null.
  GameItem* LastGameItem();
  const GameItem* LastGameItem() const;

  // Equal when column and row are equal.
  bool operator==(const ItemData& other) const { return _column == other._column && _row == other._row; }
  // row XOR (column x 397)
  int GetHashCode() const { return _row ^ (_column * 397); }
  // Column followed by row: "34".
  std::string ToString() const;

  bool isBingo = false;  // part of a paid bingo line
  bool isCover = false;  // daubed
  std::vector<GameItem> gameItemList;

 private:
  int _column = 0;  // 1..5, the B I N G O column
  int _row = 0;     // 1..5 within the column
  CardItemMeta _meta;
  gui::Rect _rect;
};

// A grid's cells, in the generator's order. The grid owns the cells.
using GridCells = std::vector<ItemData*>;

}  // namespace UI::Game

template <>
struct std::hash<UI::Game::ItemData> {
  size_t operator()(const UI::Game::ItemData& item) const noexcept {
    return static_cast<size_t>(item.GetHashCode());
  }
};
