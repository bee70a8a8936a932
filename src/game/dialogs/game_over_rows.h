#pragma once
// What the game-over window lists: one position per reward of the round's
// tally that is above 0, in the tally's order (the order they were won). Coins, dollars, gift-card
// points, phone pieces and bingo cards get a row; any other reward (coupons,
// 777, the dollar power-ups, sharing rewards) takes its position and its
// moment in the list's rhythm but shows no row. Rows appear one after the
// other, the n-th (from 1) after n x 0.25 + 0.4 s.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/game_reward_mgr.h"
#include "data/records/reward_type.h"

namespace UI::Game::Window {

struct GameOverRow {
  Constant::RewardType type = Constant::RewardType::RewardTypeNone;
  int64_t value = 0;
  int position = 0;    // 1, 2, ...
  float delay = 0;     // seconds after the list is built
  int page = 0;        // the row's "c1" page: its icon
  std::string title;   // the amount as shown
  bool sound = false;  // the row's arrival plays the tally sound
};

struct GameOverList {
  std::vector<GameOverRow> rows;  // only the shown rows
  int positions = 0;              // positions taken, shown or not
};

class GameOverRows {
 public:
  static constexpr float kDelayStep = 0.25f;
  static constexpr float kDelayBase = 0.4f;

  static float RowDelay(int position) { return static_cast<float>(position) * kDelayStep + kDelayBase; }
  static GameOverList Build(const Data::RewardDict& rewardDict);
};

}  // namespace UI::Game::Window
