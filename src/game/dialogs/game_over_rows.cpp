/*
 * Turns a round's reward tally into the rows of the game-over list, in one pass that keeps the
 * tally's order. Position and delay are fixed before the type is looked at, so the timing does not
 * depend on which rewards have a row.
 */
#include "game/dialogs/game_over_rows.h"

#include "framework/utils/utils.h"

namespace UI::Game::Window {

using Constant::RewardType;

GameOverList GameOverRows::Build(const Data::RewardDict& rewardDict) {
  GameOverList list;
  for (const auto& [type, value] : rewardDict) {
    // Passed over before the position is counted: an empty reward leaves no gap in the rhythm.
    if (value <= 0) continue;
    list.positions += 1;
    GameOverRow row;
    row.type = type;
    row.value = value;
    row.position = list.positions;
    row.delay = RowDelay(list.positions);
    switch (type) {
      case RewardType::RewardTypeGold:
        row.page = 0;
        row.title = Other::Utils::GoldValueTo3SplitStr(value);
        row.sound = true;
        break;
      case RewardType::RewardTypeCash:
        row.page = 1;
        row.title = Other::Utils::DollarValueToStr(value);
        row.sound = true;
        break;
      case RewardType::RewardTypeAmazon:
        row.page = 2;
        row.title = std::to_string(value);
        row.sound = true;
        break;
      case RewardType::RewardTypeIPhone:
        row.page = 3;
        row.title = std::to_string(value);
        row.sound = true;
        break;
      case RewardType::RewardTypeBingoCard:
        row.page = 4;
        row.title = std::to_string(value);
        row.sound = false;
        break;
      default:
        continue;  // its position is taken, no row
    }
    list.rows.push_back(row);
  }
  // Gold, coupons and cash, all above 0, give two rows at positions 1 and 3, with delays 0.65 and
  // 1.15 s, and positions = 3.
  return list;
}

}  // namespace UI::Game::Window
