#pragma once
// A bingo card, bound to "ui://game/card": a front grid and, in a round of
// four grids, a back grid shown after a flip (controller "state": 0 front,
// 1 back). While a bingo is shown, from "OnBingoTrigger" until its slot
// machine has closed ("OnSlotFinish"), neither grid takes daubs; the card
// listens to both from construction until it is disposed.
#include <any>
#include <map>
#include <string>

#include "game/logic/item_data.h"
#include "game/round/card_grid.h"
#include "platform/ui/component.h"

namespace UI::Game {

class BingoCard : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://game/card";
  static constexpr const char* Front = "front";
  static constexpr const char* Back = "back";
  using ItemData = UI::Game::ItemData;

  // cardIndex 1 or 2. The front grid plays as grid 1 or 2; in double mode
  // the back grid plays as grid 3 or 4.
  void Init(int cardIndex, int cardCount, bool isDoubleMode);
  // The front grid's new line, else the back grid's: true when either
  // started a bingo.
  bool CheckBingo();
  // Shows the other side.
  void TurnCard();
  bool IsFront() const;
  // "back" while the back shows, else "front": the key of the shown cells.
  std::string GetFrontKey() const;
  CardGrid* GetShowCard() const;
  // The shown grid has its three bingos.
  bool CheckFullBingo() const;

  CardGrid* frontGrid() const { return _cardGroupFront; }
  CardGrid* backGrid() const { return _cardGroupBack; }
  const std::map<std::string, GridCells>& metasDict() const { return _metasDict; }

 protected:
  void OnConstructed() override;
  void OnDispose() override;

 private:
  void OnBingoTrigger(const std::any& obj);
  void OnSlotFinish(const std::any& obj);
  void SetDaubDisable(bool disable);

  CardGrid* _cardGroupFront = nullptr;
  CardGrid* _cardGroupBack = nullptr;
  gui::Controller* _turnController = nullptr;
  std::map<std::string, GridCells> _metasDict;
};

}  // namespace UI::Game
