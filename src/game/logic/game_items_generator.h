#pragma once
// The choice of the power-up that a full power-up bar offers: triple
// reward, extra coins or any-daub, by their table weights, each left out
// (weight 0) when the grids give it nothing to do.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/logic/game_item.h"
#include "game/logic/item_data.h"
#include "platform/engine/random.h"

namespace UI::Game {

class GameItemsGenerator {
 public:
  static constexpr int TripleItemId = 1001;       // the cell pays three times
  static constexpr int AddGoldItemId = 1002;      // empty cells become coin cells
  static constexpr int MustHitItemId = 1003;      // the next two balls are on a grid
  static constexpr int AddCashItemId = 1004;      // 3 dollar cells per grid
  static constexpr int AddMoreCashItemId = 1005;  // 5 dollar cells per grid
  static constexpr int AnyDaubItemId = 1006;      // cells daubed without their ball

  // The power-up forced by the test window: 1001, 1002 or 1006; 0 for none.
  static inline int _testItemId = 0;

  GameItemsGenerator();
  explicit GameItemsGenerator(int32_t itemsRandomSeed);

  // One of 1001, 1002, 1006 over every grid of the round, both sides of
  // each card (the ball counts are not used); none only when the weighted
  // pick gives nothing.
  std::optional<GameItemMeta> GetGameItem(const std::vector<GridCells>& cards, int ballCount, int ballMax);
  // The candidates with their weights, in the order of the pick.
  std::vector<GameItemMeta> GetCandidates(const std::vector<GridCells>& cards) const;
  // A card power-up of weight 1 (the slot machine hands over 1004 and 1005).
  static GameItemMeta CreateCardGameItem(int id, bool isFromSlot);
  // The Weight of the id's ItemsConfig row; 0 (logged) when the row is missing.
  static int TableWeight(int id);

  int32_t itemsRandomSeed() const { return _itemsRandomSeed; }

 private:
  int32_t _itemsRandomSeed = 0;
  engine::Rng _itemsRandom;
};

}  // namespace UI::Game
