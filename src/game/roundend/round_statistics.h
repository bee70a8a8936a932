#pragma once
// The statistics a round sends when it ends: one "card_status" per grid
// (its card index, the ball indices of its bingos, its daubs) and one
// "game_summary" with the round's winnings and power-ups.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "data/records/reward_type.h"
#include "sdk/sdk_types.h"

namespace UI::Game {
class CardGrid;
}

namespace UI::Game::RoundEnd {

// One grid as the statistics see it.
struct GridStatus {
  int cardIndex = 0;  // 1..4
  std::string bingo;  // ball indices of its bingos, joined by "-"
  int daub = 0;       // daubed cells, the centre left out
};

GridStatus StatusOf(const CardGrid& grid);

// "g_level", "bingo", "daub".
Sdk::StringPairs CardStatusExpands(int64_t totalPlayTime, const GridStatus& grid);
// "g_level", "coin", "cash", "iphone", "amazon", "powerup".
Sdk::StringPairs GameSummaryExpands(int64_t totalPlayTime, const Data::RewardDict& tally,
                                    int powerups);

// Sends the grids' "card_status" in the given order, then "game_summary".
void SendRoundStatistics(int cardCount, int64_t totalPlayTime, const std::vector<GridStatus>& grids,
                         const Data::RewardDict& tally, int powerups);

}  // namespace UI::Game::RoundEnd
