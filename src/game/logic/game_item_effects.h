#pragma once
// What a triggered power-up does to the grids, free of UI: which cells get
// the triple reward, the extra coins or dollars, or the any-daub, and how
// the any-daub cells are shared between the cards. The round page runs
// these, flies the icons to the cells it gets back and raises the events.
#include <optional>
#include <vector>

#include "game/logic/item_data.h"
#include "game/logic/reward_generator.h"
#include "platform/engine/random.h"

namespace UI::Game {

class GameItemEffects {
 public:
  static constexpr int kMaxTripleCellsPerGrid = 5;

  // Up to five undaubed cells with a reward and no triple yet, at random;
  // each gets a triple power-up. Returns them.
  static GridCells MarkTripleCells(const GridCells& grid, engine::Rng& random);

  // Cells per grid of the extra-coin and extra-dollar power-ups: 2 for
  // 1002, 3 for 1004, 5 for 1005; 0 for other ids.
  static int RewardCellCount(int id);
  // Undaubed cells without a reward, at random, become cells of the new
  // reward; the dollar power-ups then also take coin cells when too few
  // were empty. Each gets the power-up. Returns them.
  static GridCells MarkRewardCells(const GridCells& grid, int id, const RewardMeta& reward, engine::Rng& random);

  // The A/B shares of any-daub cells ("fun_bingo": daub_one, daub_tuo,
  // daub_four); 0 or less, a missing member or unreadable content take
  // the defaults 3, 4 and 5.
  struct AnyDaubCounts {
    int daubOne = 3;
    int daubTwo = 4;
    int daubFour = 5;
  };
  static AnyDaubCounts ReadAnyDaubCounts();
  // Cells per card: one grid gives its card daub_one; two or four grids
  // split daub_tuo or daub_four between the two cards at random (the first
  // card 1 .. total - 1).
  static std::vector<int> GetAnyDaubCount(int gridCount, const AnyDaubCounts& counts, engine::Rng& random);
  // A card whose shown grid has its three bingos gets 0; its share goes to
  // the other card (nobody gets it when both are full).
  static std::vector<int> MoveSharesOffFullCards(std::vector<int> shares, const std::vector<bool>& shownGridFull);
  // min(share, undaubed cells) different undaubed cells at random; each
  // gets an any-daub power-up. Returns them.
  static GridCells MarkAnyDaubCells(const GridCells& shownGrid, int share, engine::Rng& random);
};

}  // namespace UI::Game
