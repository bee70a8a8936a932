#pragma once
// One 5 x 5 grid of a bingo card, bound to "ui://game/cardGrid": its cell
// buttons in the columns "col_1" .. "col_5", the daub by click, the reward
// label of a paying cell, the bingo line with its banner, and the power-ups
// as they land on its cells. The rules (what may be daubed, what a cell and
// a line pay, the line search, at most three bingos) are CardGridLogic's.
//
// Listens to "OnNewBallDrop", "OnGameItemCome" and "OnGameReadyGoFinish"
// from construction until it is disposed.
#include <any>
#include <array>
#include <vector>

#include "game/logic/card_grid_logic.h"
#include "game/logic/card_index.h"
#include "game/logic/item_data.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"

namespace UI::Game {

class CardGrid : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://game/cardGrid";
  static constexpr int MaxBingoCount = CardGridLogic::MaxBingoCount;
  static constexpr int kColumnCount = 5;
  static constexpr int kRowCount = 5;

  // Fills the grid with its numbers and reward cells (the centre daubed);
  // returns its cells. Cell rectangles are in the card's coordinates.
  const GridCells& BindCardItem(CardIndex cardIndex, int cardCount);
  // The same from given cells (tests, tools).
  const GridCells& BindCells(CardIndex cardIndex, const std::vector<CardItemMeta>& metas);
  // A new line among the daubed cells starts a bingo: true.
  bool CheckBingo();

  int GetDaubCount() const { return _logic.GetDaubCount(); }
  std::string GetBingoBallIndexStr() const { return _logic.GetBingoBallIndexStr(); }
  bool IsFullBingo() const { return _logic.IsFullBingo(); }
  CardIndex cardIndex() const { return _logic.cardIndex(); }
  bool isBindData() const { return _logic.isBindData(); }
  bool isOnShow() const { return _logic.isOnShow(); }
  void setIsOnShow(bool value) { _logic.setIsOnShow(value); }
  bool isDaubDisable() const { return _logic.isDaubDisable(); }
  void setIsDaubDisable(bool value) { _logic.setIsDaubDisable(value); }
  int bingoCount() const { return _logic.bingoCount(); }
  const GridCells& cells() const { return _logic.cells(); }
  const CardGridLogic& logic() const { return _logic; }

  // The button of a cell (null for a cell of another grid).
  gui::Button* CellButton(const ItemData* cell) const;
  // The cell button showing that number, if any.
  gui::Button* ButtonWithNumber(int number) const;
  // The bingo banner while it shows, and after the third bingo for good.
  gui::Component* topLayer() const { return _topLayer.get(); }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  struct CellView {
    ItemData* cell = nullptr;
    gui::Button* button = nullptr;
  };

  // Fills the cell buttons from the logic's cells.
  void BindViews();
  void OnNewBallDrop(const std::any& obj);
  void OnGameItemCome(const std::any& obj);
  void OnGameReadyGoFinish(const std::any& obj);
  void OnCellClick(gui::Button* button);
  void ShowDaubed(gui::Button* button) const;
  void ShowPayment(gui::Button* button, const CardGridLogic::Payment& payment);
  void ShowBingo(const CardGridLogic::BingoAward& award);
  gui::Component* RewardComponent(gui::Button* button) const;
  const CellView* ViewOf(const ItemData* cell) const;

  std::array<gui::Component*, kColumnCount> _columnComArray{};
  std::vector<gui::Ref<gui::Component>> _rewardComList;
  std::vector<CellView> _views;
  CardGridLogic _logic;
  gui::Ref<gui::Component> _topLayer;
};

}  // namespace UI::Game
