#pragma once
// The rules of one grid, free of UI: its cells, the drawn numbers it has
// heard, the daub rule, what a daubed cell pays, the search for a new bingo
// (at most three per grid) with its prize, and how a power-up shows on a
// cell. The grid component (CardGrid) owns one and plays the animations.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/card_item_meta.h"
#include "game/logic/ball_generator.h"
#include "game/logic/bingo_patterns.h"
#include "game/logic/card_index.h"
#include "game/logic/item_data.h"

namespace UI::Game {

class CardGridLogic {
 public:
  static constexpr int MaxBingoCount = 3;

  enum class DaubRefusal {
    None,           // the daub may go ahead
    DaubDisabled,   // a bingo is being shown
    NoCell,
    NotDrawn,       // the number was not drawn
    AlreadyDaubed,
  };

  // A reward paid into the balances and the round tally.
  struct Payment {
    Constant::RewardType type = Constant::RewardType::RewardTypeNone;
    int64_t value = 0;
  };

  // A new bingo taken: the grid's count after it, its kind and its prize
  // (none for a plain bingo).
  struct BingoAward {
    BingoPatterns::BingoResult line;
    BingoType type = BingoType::NormalBingo;
    int bingoCount = 0;
    std::optional<Payment> prize;
  };

  // How the last power-up of a cell shows.
  enum class GameItemShow {
    None,     // no power-up, or it has been shown already
    AnyDaub,  // the cell was daubed by the power-up
    Icon,     // the cell's reward icon changes (icon empty: it stays)
  };
  struct GameItemDisplay {
    GameItemShow show = GameItemShow::None;
    std::string icon;      // "ui://game/rewardGold" ...
    bool playOut = false;  // the triple look plays its "out" transition
  };

  // Fills the grid with a card number generator's cells (making the shared
  // number pool first). The centre is daubed at once.
  const GridCells& BindCardItem(CardIndex cardIndex, int cardCount);
  // The same from given cells.
  const GridCells& BindCells(CardIndex cardIndex, const std::vector<CardItemMeta>& metas);

  // "OnNewBallDrop": the current ball, and its number may now be daubed.
  void OnNewBallDrop(const BallDrop& ballDrop);

  DaubRefusal CheckDaub(const ItemData* cell) const;
  bool CanDaub(const ItemData* cell) const { return CheckDaub(cell) == DaubRefusal::None; }
  // Marks the cell daubed and appends it to the daub list (after CanDaub).
  void Daub(ItemData* cell);
  // An any-daub power-up daubs the cell without its ball: its number counts
  // as drawn for this grid. A cell daubed meanwhile is left as it is.
  bool AnyDaub(ItemData* cell);

  // What a daub pays: the unit reward, three times on a cell holding a
  // triple power-up; none for a plain cell.
  static std::optional<Payment> GetCellPayment(const ItemData& cell);
  // Into the balances (coins or dollars, from a bingo) and the round tally.
  static void Pay(const Payment& payment);

  // A new line among the daubed cells, unless the grid is unfilled or has
  // its three bingos already (logged); the count is not changed yet.
  std::optional<BingoPatterns::BingoResult> FindNewBingo() const;
  // Takes the line as the grid's next bingo: counts it, marks its cells and
  // finds its prize (not paid here).
  BingoAward AcceptBingo(const BingoPatterns::BingoResult& line);
  // The unit reward of the first cell of the line whose reward is the
  // bingo's kind and above 0; none for a plain bingo or no such cell.
  static std::optional<Payment> BingoPrize(const BingoPatterns::BingoResult& line, BingoType type);
  // The bingo's animation ended: remembers the index of the current ball.
  void OnBingoShown();

  // Shows the cell's last power-up once (marks it used).
  GameItemDisplay BindGameItems(ItemData* cell);

  // Daubed cells without the centre; 0 when unfilled.
  int GetDaubCount() const;
  // "3-11-20"; empty when no bingo.
  std::string GetBingoBallIndexStr() const;
  bool IsFullBingo() const { return _bingoCount >= MaxBingoCount; }

  const GridCells& cells() const { return _cells; }
  ItemData* CellAt(int column, int row) const;
  ItemData* CellWithNumber(int number) const;
  const std::vector<ItemData*>& clickNumbers() const { return _clickNumbers; }
  const std::vector<std::string>& dropBalls() const { return _dropBalls; }
  const std::vector<int>& bingoBallIndexList() const { return _bingoBallIndexList; }
  const BallDrop& curBallDrop() const { return _curBallDrop; }
  int bingoCount() const { return _bingoCount; }
  CardIndex cardIndex() const { return _cardIndex; }
  bool isBindData() const { return _isBindData; }
  bool isOnShow() const { return _isOnShow; }
  void setIsOnShow(bool value) { _isOnShow = value; }
  bool isDaubDisable() const { return _isDaubDisable; }
  void setIsDaubDisable(bool value) { _isDaubDisable = value; }

 private:
  bool IsDropped(const std::string& text) const;

  std::vector<std::unique_ptr<ItemData>> _items;  // owns the cells
  GridCells _cells;
  std::vector<std::string> _dropBalls;
  std::vector<ItemData*> _clickNumbers;
  int _bingoCount = 0;
  bool _isBindData = false;
  CardIndex _cardIndex = CardIndex::CardOne;
  BallDrop _curBallDrop;
  std::vector<int> _bingoBallIndexList;
  bool _isOnShow = false;
  bool _isDaubDisable = false;
};

}  // namespace UI::Game
