/*
 * Builds a cell from a place or from its layout data, and answers lookups over the power-ups that
 * landed on it.
 */
#include "game/logic/item_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace UI::Game {

ItemData::ItemData(int column, int row) : _column(column), _row(row) {
  _meta.column = column;
  _meta.row = row;
}

ItemData::ItemData(const CardItemMeta& meta, gui::Rect rect)
    : _column(meta.column), _row(meta.row), _meta(meta), _rect(rect) {}

bool ItemData::HasGameItem(int id) const {
  return std::any_of(gameItemList.begin(), gameItemList.end(), [id](const GameItem& g) { return g.id == id; });
}

// Points into gameItemList, so adding or removing an item can leave the returned pointer dangling.
GameItem* ItemData::LastGameItem() { return gameItemList.empty() ? nullptr : &gameItemList.back(); }

const GameItem* ItemData::LastGameItem() const { return gameItemList.empty() ? nullptr : &gameItemList.back(); }

std::string ItemData::ToString() const { return fmt::format("{0}{1}", _column, _row); }

}  // namespace UI::Game
