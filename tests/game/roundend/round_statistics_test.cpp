// The statistics a round sends at its end, read back from the SDK's debug
// lines: one "card_status" per grid, then one "game_summary".
#include "game/roundend/round_statistics.h"

#include "game/dialogs/dialog_fixture.h"

namespace roundendtest {
namespace {

using Constant::RewardType;
using UI::Game::RoundEnd::GridStatus;

// Checks the round-end figures at two depths. One test sends a whole round and compares the logged
// lines word for word, and the other builds the summary's pairs directly and sends nothing.
class RoundStatisticsTest : public dialogtest::DialogTest {};

TEST_F(RoundStatisticsTest, EachGridThenTheSummaryWithTheirExactTags) {
  // Whatever was collected before the send is taken here and dropped, because the exact comparison
  // below leaves no room for an extra line.
  TakeStatistics();
  const std::vector<GridStatus> grids{{1, "5-17", 14}, {2, "", 9}, {3, "23", 11}, {4, "", 0}};
  // Cash of 5000 must come out as "$0.500", so 10000 units make a dollar. The tally has no Amazon
  // entry, and the summary must still report amazon=0.
  const Data::RewardDict tally{
      {RewardType::RewardTypeGold, 1200}, {RewardType::RewardTypeCash, 5000}, {RewardType::RewardTypeIPhone, 1}};
  UI::Game::RoundEnd::SendRoundStatistics(4, 12, grids, tally, 3);
  const std::vector<std::string> lines = TakeStatistics();
  const std::vector<std::string> expected{
      "Statics512,card_status ebk1:4 ebk2:1 expands:g_level=12;bingo=5-17;daub=14",
      "Statics512,card_status ebk1:4 ebk2:2 expands:g_level=12;bingo=;daub=9",
      "Statics512,card_status ebk1:4 ebk2:3 expands:g_level=12;bingo=23;daub=11",
      "Statics512,card_status ebk1:4 ebk2:4 expands:g_level=12;bingo=;daub=0",
      "Statics512,game_summary ebk1:4 ebk2: expands:g_level=12;coin=1200;cash=$0.500;iphone=1;amazon=0;powerup=3",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(RoundStatisticsTest, AnEmptyTallyReportsZeros) {
  // With no cash entry the value is a bare "0", without the dollar sign and decimals.
  const Sdk::StringPairs summary = UI::Game::RoundEnd::GameSummaryExpands(1, {}, 0);
  const Sdk::StringPairs expected{{"g_level", "1"}, {"coin", "0"},   {"cash", "0"},
                                  {"iphone", "0"},  {"amazon", "0"}, {"powerup", "0"}};
  EXPECT_EQ(summary, expected);
}

}  // namespace
}  // namespace roundendtest
