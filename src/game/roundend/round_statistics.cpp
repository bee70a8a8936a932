/*
 * Turns the end of a round into statistics events. StatusOf reduces a CardGrid to plain values,
 * the two Expands functions turn values into key and value strings, and SendRoundStatistics passes
 * these to the SDK. All but the last only build data, so their output can be checked without
 * sending anything.
 */
#include "game/roundend/round_statistics.h"

#include "framework/utils/utils.h"
#include "game/round/card_grid.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::RoundEnd {

using Constant::RewardType;

namespace {
// Looks up with find, as the tally is const and may lack a type; a missing type counts as 0.
int64_t ValueOf(const Data::RewardDict& tally, RewardType type) {
  const auto it = tally.find(type);
  return it == tally.end() ? 0 : it->second;
}
}  // namespace

GridStatus StatusOf(const CardGrid& grid) {
  return {static_cast<int>(grid.cardIndex()), grid.GetBingoBallIndexStr(), grid.GetDaubCount()};
}

Sdk::StringPairs CardStatusExpands(int64_t totalPlayTime, const GridStatus& grid) {
  return {{"g_level", std::to_string(totalPlayTime)}, {"bingo", grid.bingo}, {"daub", std::to_string(grid.daub)}};
}

// Cash goes through DollarValueToStr only when the tally has an entry for it; without one the
// value is a plain "0". The other amounts are written as whole numbers.
Sdk::StringPairs GameSummaryExpands(int64_t totalPlayTime, const Data::RewardDict& tally, int powerups) {
  const int64_t coins = ValueOf(tally, RewardType::RewardTypeGold);
  const int64_t dollars = ValueOf(tally, RewardType::RewardTypeCash);
  return {
      {"g_level", std::to_string(totalPlayTime)},
      {"coin", tally.count(RewardType::RewardTypeGold) ? std::to_string(coins) : "0"},
      {"cash", tally.count(RewardType::RewardTypeCash) ? Other::Utils::DollarValueToStr(dollars) : "0"},
      {"iphone", std::to_string(ValueOf(tally, RewardType::RewardTypeIPhone))},
      {"amazon", std::to_string(ValueOf(tally, RewardType::RewardTypeAmazon))},
      {"powerup", std::to_string(powerups)},
  };
}

// The card count leads each event. The grid's index follows in "card_status", while the summary
// covers the whole round and leaves that place empty.
void SendRoundStatistics(int cardCount, int64_t totalPlayTime, const std::vector<GridStatus>& grids,
                         const Data::RewardDict& tally, int powerups) {
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  const std::string cards = std::to_string(cardCount);
  for (const GridStatus& grid : grids) {
    const Sdk::StringPairs expands = CardStatusExpands(totalPlayTime, grid);
    sdk.Statics512(Sdk::SdkConst::CARD_STATUS, cards, std::to_string(grid.cardIndex), &expands);
  }
  const Sdk::StringPairs summary = GameSummaryExpands(totalPlayTime, tally, powerups);
  sdk.Statics512(Sdk::SdkConst::GAME_SUMMARY, cards, "", &summary);
}

}  // namespace UI::Game::RoundEnd
