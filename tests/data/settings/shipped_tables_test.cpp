// The shipped tables of assets/Setting: every table loads, its header names
// the columns of its row type, and the rows that later readers assume are
// there. A broken table fails here rather than in a player's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data_test_support.h"
#include "data/settings/cash_prize_tables.h"
#include "data/settings/game_tables.h"
#include "data/settings/settings_manager.h"
#include "data/settings/tab_file.h"
#include "platform/resources/resources.h"

using namespace AppSettings;

namespace {

// Checks the shipped data, not the loader: each test creates a datatest::ShippedAssets first and
// then reads tables through their static accessors. Templates on the table or row type hold the
// rules that sibling tables share, so one rule runs for each version's table. Rows() turns a table
// into row pointers, Cards() turns layout rows into cell maps while checking them, and
// ScriptedBingos() replays a fixed ball list on such a map. A failed ASSERT inside a helper leaves
// that helper alone; the calling test goes on with its next line.
template <typename Row>
std::vector<std::string> ColumnNames() {
  std::vector<std::string> names;
  // The column descriptors sit in a tuple, so std::apply unpacks them. The comma fold runs left to
  // right, which keeps the names in declared order.
  std::apply([&](const auto&... c) { (names.emplace_back(c.name), ...); }, Row::Columns());
  return names;
}

// Parses the raw text a second time instead of asking the loaded table. Two ordered vectors are
// compared, so a swapped, missing, extra or renamed column fails alike.
template <typename Table>
void ExpectHeader() {
  auto text = resources::LoadText("Setting/" + std::string(Table::Name));
  // Must stop here: the next line dereferences the text.
  ASSERT_TRUE(text) << Table::Name;
  TabFile file = TabFile::Parse(*text);
  EXPECT_EQ(file.Headers(), ColumnNames<typename Table::RowType>()) << Table::Name;
  // The type line needs one cell for each header cell.
  EXPECT_EQ(file.Metas().size(), file.Headers().size()) << Table::Name;
}

// Keeps addresses, so it relies on GetAll() yielding references to rows the table itself owns. The
// enumeration order is kept too; the tier, queue and ratio checks compare neighbouring rows and
// depend on it.
template <typename Table>
std::vector<const typename Table::RowType*> Rows() {
  std::vector<const typename Table::RowType*> rows;
  for (const auto& row : Table::GetAll()) rows.push_back(&row);
  return rows;
}

// The line search of the cards: rows, columns, the two diagonals, the corners.
std::vector<std::vector<std::pair<int, int>>> Lines() {
  // Cells are (column, row) pairs counted from 1, the key order Cards() uses as well. The result
  // has 5 + 5 + 2 + 1 = 13 lines, and their order decides which line is taken first when one ball
  // completes several.
  std::vector<std::vector<std::pair<int, int>>> lines;
  for (int r = 1; r <= 5; ++r) {
    lines.emplace_back();
    for (int c = 1; c <= 5; ++c) lines.back().emplace_back(c, r);
  }
  for (int c = 1; c <= 5; ++c) {
    lines.emplace_back();
    for (int r = 1; r <= 5; ++r) lines.back().emplace_back(c, r);
  }
  lines.push_back({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  lines.push_back({{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}});
  lines.push_back({{1, 1}, {1, 5}, {5, 1}, {5, 5}});
  return lines;
}

// One tutorial card played with every scripted ball daubed at once: the
// ball index (1-based) of each paid bingo, at most three per card.
std::vector<int> ScriptedBingos(const std::map<std::pair<int, int>, int>& card, const std::vector<int>& balls) {
  // The centre counts as daubed from the start, so a row, column or diagonal through it needs four
  // balls instead of five. inBingo collects the cells of lines already paid.
  std::set<std::pair<int, int>> daubed{{3, 3}}, inBingo;
  std::vector<int> bingos;
  for (size_t i = 0; i < balls.size(); ++i) {
    for (const auto& [pos, number] : card) {
      if (number == balls[i]) daubed.insert(pos);
    }
    // One ball can complete several lines, so the search restarts after each hit with inBingo
    // updated. It ends when a pass finds nothing new or the third bingo is recorded.
    for (bool found = true; found && bingos.size() < 3;) {
      found = false;
      for (const auto& line : Lines()) {
        bool all = std::all_of(line.begin(), line.end(), [&](auto p) { return daubed.count(p) > 0; });
        // A complete line pays only if it adds a cell no paid line has covered. Once both
        // diagonals have paid, for example, the four corners are all in inBingo and the corner
        // line pays nothing.
        bool old = std::all_of(line.begin(), line.end(), [&](auto p) { return inBingo.count(p) > 0; });
        if (all && !old) {
          inBingo.insert(line.begin(), line.end());
          // Two lines completed by the same ball push the same index twice; a line completed at i
          // = 5 is recorded as ball 6.
          bingos.push_back(static_cast<int>(i) + 1);
          found = true;
          break;
        }
      }
    }
  }
  return bingos;
}

// The scripted balls of the two tutorial rounds.
const std::vector<int> kStageOneBalls = {8,  55, 69, 29, 9,  67, 16, 52, 26, 12, 21, 38, 34, 37,
                                         18, 3,  75, 17, 54, 73, 53, 15, 50, 43, 4,  19, 1};
// Order matters here: ScriptedBingos() reports positions in this list, so moving a number moves
// the bingos. It holds 27 different numbers between 1 and 75.
const std::vector<int> kStageTwoBalls = {19, 49, 26, 37, 71, 2,  72, 35, 5,  3,  8,  40, 50, 22,
                                         31, 34, 51, 18, 41, 21, 59, 27, 64, 57, 63, 1,  75};

// Groups layout rows as card, then (column, row), then number, and checks each row on the way. The
// checks don't stop the build, so callers receive a map even from a faulty table and test its size
// themselves.
template <typename Row>
std::map<int, std::map<std::pair<int, int>, int>> Cards(const std::vector<const Row*>& rows, bool byCard) {
  std::map<int, std::map<std::pair<int, int>, int>> cards;
  for (const Row* row : rows) {
    // Without byCard the Card column is ignored and all rows land on card 1, so a second card in
    // such a table would show up as repeated cells.
    int card = byCard ? row->Card : 1;
    // emplace keeps the first number when a cell comes twice; the flag it returns is what reveals
    // the repeat.
    auto [it, fresh] = cards[card].emplace(std::make_pair(row->Column, row->Row), row->Number);
    EXPECT_TRUE(fresh) << "cell " << row->Column << "," << row->Row << " twice on card " << card;
    EXPECT_GE(row->Column, 1);
    EXPECT_LE(row->Column, 5);
    EXPECT_GE(row->Row, 1);
    EXPECT_LE(row->Row, 5);
    // Column c holds 15 * (c - 1) + 1 to 15 * c: column 1 takes 1 to 15, column 3 takes 31 to 45.
    // Hence the strict lower and the inclusive upper bound.
    EXPECT_GT(row->Number, 15 * (row->Column - 1)) << "number outside its column";
    EXPECT_LE(row->Number, 15 * row->Column) << "number outside its column";
    if (row->RewardType == 1 || row->RewardType == 2) {
      EXPECT_GT(row->UnitReward, 0) << "a paying cell needs an amount";
      EXPECT_FALSE(row->Column == 3 && row->Row == 3) << "the centre never pays";
    }
  }
  for (auto& [card, cells] : cards) {
    // With coordinates held to 1 to 5, 25 distinct cells mean a full grid. The centre counts and
    // needs a row of its own.
    EXPECT_EQ(cells.size(), 25u) << "card " << card;
    std::set<int> numbers;
    for (auto& [pos, n] : cells) numbers.insert(n);
    EXPECT_EQ(numbers.size(), 25u) << "card " << card << " repeats a number";
  }
  return cards;
}

// Splits the tiers into dollar and coin lists and checks each in table order. The threshold is
// given in whole dollars, and the caller passes the one of the matching version.
template <typename Table>
void ExpectTiers(double thresholdDollars) {
  SCOPED_TRACE(Table::Name);
  std::vector<const typename Table::RowType*> cash, gold;
  for (const auto* row : Rows<Table>()) {
    EXPECT_TRUE(row->Type == 1 || row->Type == 2) << "tier " << row->Id;
    // Type 1 goes to the coin list only, type 2 to the dollar list only. Any other type lands in
    // both, so it goes through both sets of checks besides failing the type check above.
    if (row->Type != 1) cash.push_back(row);
    if (row->Type != 2) gold.push_back(row);
    EXPECT_GT(row->UnitReward, 0) << "tier " << row->Id;
    EXPECT_GE(row->Min, 0) << "tier " << row->Id;
    EXPECT_LT(row->Min, row->Max) << "tier " << row->Id << ": max equal to min gives no extra cell";
  }
  // Both lists must have rows before cash.back() is read below.
  ASSERT_FALSE(cash.empty());
  ASSERT_FALSE(gold.empty());
  int maxCash = 0, maxGold = 0;
  for (size_t i = 0; i < cash.size(); ++i) {
    maxCash = std::max(maxCash, cash[i]->Max);
    if (i > 0) {
      EXPECT_GT(cash[i]->HaveValue, cash[i - 1]->HaveValue) << "dollar tiers rise";
    }
    if (i > 0) {
      // Equal rewards on neighbouring tiers are allowed. Coin tiers have no such rule; only their
      // HaveValue must rise.
      EXPECT_LE(cash[i]->UnitReward, cash[i - 1]->UnitReward) << "dollar rewards slow down";
    }
  }
  for (size_t i = 0; i < gold.size(); ++i) {
    maxGold = std::max(maxGold, gold[i]->Max);
    if (i > 0) {
      EXPECT_GT(gold[i]->HaveValue, gold[i - 1]->HaveValue) << "coin tiers rise";
    }
  }
  // Takes the largest Max of each kind, even from different tiers, since a dollar tier and a coin
  // tier may apply together: 14 + 10 fits, 14 + 11 doesn't.
  EXPECT_LE(maxCash + maxGold, 24) << "a grid has 24 cells outside the centre";
  // HaveValue counts ten-thousandths of a dollar, so a threshold of 100 asks for 1,000,000 in the
  // last row. That row is the highest because the loop above requires rising values.
  EXPECT_EQ(cash.back()->HaveValue, static_cast<int64_t>(thresholdDollars * 10000)) << "tiers reach the threshold";
}

// Gathers weight sums and piece numbers in one pass, then judges the table as a whole. Row order
// matters only for the first row.
template <typename Table>
void ExpectSlotItems() {
  SCOPED_TRACE(Table::Name);
  auto rows = Rows<Table>();
  ASSERT_FALSE(rows.empty());
  // Read only after the check for an empty table, as front() needs a row.
  EXPECT_EQ(rows.front()->Type, 5) << "a draw whose weights are all 0 takes the first row: it must be the empty result";
  std::set<int> pieces;
  double afterCaps = 0, empty = 0;
  for (const auto* row : rows) {
    // 1 DB, 2 DS, 4 gift card, 5 empty, 6 phone piece, 7 bingo card. 3 (777)
    // has no claim route.
    EXPECT_TRUE(row->Type == 1 || row->Type == 2 || row->Type == 4 || row->Type == 5 || row->Type == 6 ||
                row->Type == 7)
        << "row " << row->Id << " has a kind the claim flow cannot route";
    // 37, 38 and 40 are the coin, dollar and task candidates of the draw.
    EXPECT_TRUE(row->Id != 37 && row->Id != 38 && row->Id != 40) << "row " << row->Id;
    EXPECT_GE(row->Weight, 0.0f) << "row " << row->Id;
    // The dollar cap also closes DB and DS.
    if (row->Type == 5) empty += row->Weight;
    // Types 1 and 2 enter neither sum, as both are closed once the caps are reached.
    if (row->Type == 4 || row->Type == 6 || row->Type == 7) afterCaps += row->Weight;
    if (row->Type == 6) {
      EXPECT_GE(row->Num, 1);
      EXPECT_LE(row->Num, 30);
      EXPECT_GT(row->Weight, 0.0f) << "every piece can be won";
      pieces.insert(row->Num);
    }
    if (row->Type == 7) {
      EXPECT_GE(row->Num, 1);
    }
  }
  // Each number lies between 1 and 30 and the set drops repeats, so a size of 30 means that none
  // is absent.
  EXPECT_EQ(pieces.size(), 30u) << "all 30 phone pieces";
  // Above half of the remaining weight must pay: 41 against 40 empty passes, 40 against 40 fails.
  EXPECT_GT(afterCaps, empty) << "with coins and dollars capped, most spins still pay";
}

}  // namespace

TEST(ShippedTables, EveryTableLoadsWithItsColumns) {
  datatest::ShippedAssets assets;
  // LoadAll() has to come before the loop, because Count() alone doesn't load a table. An
  // exception is recorded here without ending the test, so the header checks still run.
  EXPECT_NO_THROW(SettingsManager::LoadAll());
  for (IReloadableSettings* table : SettingsManager::GetInstance().SettingsList()) EXPECT_GE(table->Count(), 1);
  // The tables are named one by one because ExpectHeader() needs the type; a new table needs its
  // own line here.
  ExpectHeader<CouponAmountConfigSettings>();
  ExpectHeader<CouponDayConfigSettings>();
  ExpectHeader<FirstStage1Settings>();
  ExpectHeader<FirstStage2Settings>();
  ExpectHeader<GameConfig1Settings>();
  ExpectHeader<GameConfig2Settings>();
  ExpectHeader<GameConfig3Settings>();
  ExpectHeader<ItemsConfigSettings>();
  ExpectHeader<QueueConfigSettings>();
  ExpectHeader<RewardSettings>();
  ExpectHeader<RewardConfig1Settings>();
  ExpectHeader<RewardConfig2Settings>();
  ExpectHeader<RewardConfig3Settings>();
  ExpectHeader<RewardRatioSettings>();
  ExpectHeader<SecondStage1Settings>();
  ExpectHeader<SecondStage2Settings>();
  ExpectHeader<SlotConfig1Settings>();
  ExpectHeader<SlotConfig2Settings>();
  ExpectHeader<SlotConfig3Settings>();
  ExpectHeader<SlotItemConfig1Settings>();
  ExpectHeader<SlotItemConfig2Settings>();
  ExpectHeader<SlotItemConfigAbSettings>();
  ExpectHeader<TaskConfig1Settings>();
  ExpectHeader<TaskConfig2Settings>();
}

// Pins row 1 of each version's configuration, with the limits that must agree between versions and
// the dollar limit that must differ.
TEST(ShippedTables, ConfigurationRowsOfEveryVersion) {
  datatest::ShippedAssets assets;
  const GameConfig1Setting* g1 = GameConfig1Settings::Get(1);
  const GameConfig2Setting* g2 = GameConfig2Settings::Get(1);
  const GameConfig3Setting* g3 = GameConfig3Settings::Get(1);
  // The pointers are dereferenced from here on, so a missing row has to end the test.
  ASSERT_TRUE(g1 && g2 && g3);
  // Dollar rewards end at the version's withdraw threshold; coins at the
  // coin withdraw (1,000,000), gift cards at 100 points.
  EXPECT_FLOAT_EQ(g1->DollarMaxSwitch, 100);
  EXPECT_FLOAT_EQ(g2->DollarMaxSwitch, 150);
  EXPECT_FLOAT_EQ(g3->DollarMaxSwitch, 300);
  // Three separate row types become tuples so that one loop can check them. The braced list needs
  // a single tuple type, so these fields must keep the same types in all three row classes.
  for (auto [coinMax, amazonMax, a, initialH] :
       {std::tuple{g1->CoinMaxSwitch, g1->AmazonMaxSwitch, g1->ExpectedDollarA, g1->InitialCoinH},
        std::tuple{g2->CoinMaxSwitch, g2->AmazonMaxSwitch, g2->ExpectedDollarA, g2->InitialCoinH},
        std::tuple{g3->CoinMaxSwitch, g3->AmazonMaxSwitch, g3->ExpectedDollarA, g3->InitialCoinH}}) {
    EXPECT_EQ(coinMax, 1000000);
    EXPECT_EQ(amazonMax, 100);
    EXPECT_GT(a, 0) << "the dollar expectation divides by it";
    EXPECT_GT(initialH, 0);
  }
  ASSERT_TRUE(SlotConfig1Settings::Get(1) && SlotConfig2Settings::Get(1) && SlotConfig3Settings::Get(1));
  for (auto ups : {std::vector<int>{SlotConfig1Settings::Get(1)->GuideSlotUp1, SlotConfig1Settings::Get(1)->GuideSlotUp2,
                                    SlotConfig1Settings::Get(1)->GuideSlotUp3},
                   std::vector<int>{SlotConfig2Settings::Get(1)->GuideSlotUp1, SlotConfig2Settings::Get(1)->GuideSlotUp2,
                                    SlotConfig2Settings::Get(1)->GuideSlotUp3},
                   std::vector<int>{SlotConfig3Settings::Get(1)->GuideSlotUp1, SlotConfig3Settings::Get(1)->GuideSlotUp2,
                                    SlotConfig3Settings::Get(1)->GuideSlotUp3}}) {
    for (int up : ups) {
      EXPECT_GE(up, 1) << "the multiplier row only holds 1 to 5";
      EXPECT_LE(up, 5) << "the multiplier row only holds 1 to 5";
    }
  }
  // Generic because the three row types differ. The first and third guided plays need a dollar
  // amount, the second a coin amount.
  auto scripted = [](const auto* s) {
    EXPECT_GT(s->GuideSlotDollar1, 0);
    EXPECT_GT(s->GuideSlotCoin2, 0);
    EXPECT_GT(s->GuideSlotDollar3, 0);
  };
  scripted(SlotConfig1Settings::Get(1));
  scripted(SlotConfig2Settings::Get(1));
  scripted(SlotConfig3Settings::Get(1));
  ASSERT_NE(TaskConfig1Settings::Get(1), nullptr);
  ASSERT_NE(TaskConfig2Settings::Get(1), nullptr);
}

TEST(ShippedTables, PowerUpsAndTiers) {
  datatest::ShippedAssets assets;
  for (int id : {1001, 1002, 1006}) {
    const ItemsConfigSetting* item = ItemsConfigSettings::Get(id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_GT(item->Weight, 0) << id;
  }
  // These thresholds repeat the DollarMaxSwitch values expected in
  // ConfigurationRowsOfEveryVersion; a changed limit has to be changed in both places and in the
  // tier table.
  ExpectTiers<RewardConfig1Settings>(100);
  ExpectTiers<RewardConfig2Settings>(150);
  ExpectTiers<RewardConfig3Settings>(300);
}

TEST(ShippedTables, SlotItems) {
  datatest::ShippedAssets assets;
  ExpectSlotItems<SlotItemConfig1Settings>();
  ExpectSlotItems<SlotItemConfig2Settings>();
  ExpectSlotItems<SlotItemConfigAbSettings>();
}

TEST(ShippedTables, TutorialLayoutsGiveTheScriptedBingos) {
  datatest::ShippedAssets assets;
  // Both maps are built before the first pass, so the cell checks of both tables run even if the
  // loop body stops early.
  for (auto cards : {Cards(Rows<FirstStage1Settings>(), false), Cards(Rows<FirstStage2Settings>(), false)}) {
    ASSERT_EQ(cards.size(), 1u);
    const auto& card = cards[1];
    // The hint points at the first ball's cell.
    EXPECT_TRUE(std::any_of(card.begin(), card.end(), [](auto& c) { return c.second == kStageOneBalls[0]; }));
    // Three bingos for the three scripted slot plays, the first one early,
    // all before the draw ends.
    std::vector<int> bingos = ScriptedBingos(card, kStageOneBalls);
    // ScriptedBingos() stops at three, so this means at least three. It also guards the indexing
    // below.
    ASSERT_EQ(bingos.size(), 3u);
    EXPECT_LE(bingos[0], 6);
    EXPECT_LE(bingos[2], 24);
  }
  // Reads the rows again because Cards() keeps numbers and drops reward types. A layout without
  // the first ball gives false.
  auto firstBallPays = [](const auto& rows) {
    for (const auto* row : rows) {
      if (row->Number == kStageOneBalls[0]) return row->RewardType == 1 || row->RewardType == 2;
    }
    return false;
  };
  EXPECT_TRUE(firstBallPays(Rows<FirstStage1Settings>()));
  EXPECT_TRUE(firstBallPays(Rows<FirstStage2Settings>()));
  for (auto cards : {Cards(Rows<SecondStage1Settings>(), true), Cards(Rows<SecondStage2Settings>(), true)}) {
    ASSERT_EQ(cards.size(), 4u) << "a layout for each card index";
    // If one of these cards were absent, operator[] would create an empty one; with only the
    // centre daubed it yields no bingo and fails the next check.
    for (int index : {1, 2}) {
      std::vector<int> bingos = ScriptedBingos(cards[index], kStageTwoBalls);
      EXPECT_GE(bingos.size(), 1u) << "card " << index;
      EXPECT_LT(bingos.size(), 3u) << "card " << index << ": the round should not end on the script alone";
    }
  }
}

TEST(ShippedTables, CashOutAndPrizeTables) {
  datatest::ShippedAssets assets;
  // Coupon amounts: ascending thresholds, each row with a positive total.
  int lastAmount = -1;
  for (const auto* row : Rows<CouponAmountConfigSettings>()) {
    // Starting from -1 lets a first threshold of 0 pass; after that each must be strictly larger.
    EXPECT_GT(row->couponAmount, lastAmount);
    lastAmount = row->couponAmount;
    EXPECT_GT(row->weight1 + row->weight2 + row->weight3 + row->weight4 + row->weight5, 0);
  }
  EXPECT_EQ(Rows<CouponAmountConfigSettings>().front()->couponAmount, 0) << "coupons from the first one on";
  // Days 1 to 4 of the coupon activity; 100 coupons reachable in the window.
  std::set<int> days;
  for (const auto* row : Rows<CouponDayConfigSettings>()) {
    // A set, so several rows may share a day; the comparison below asks only which days occur.
    days.insert(row->openDay);
    EXPECT_LE(row->value1, row->value2);
  }
  EXPECT_EQ(days, (std::set<int>{1, 2, 3, 4}));
  // Stays 0 when no row has day 3, which then fails the check below.
  float dayThree = 0;
  for (const auto* row : Rows<CouponDayConfigSettings>())
    if (row->openDay == 3) dayThree = row->value2;
  EXPECT_GT(dayThree, 100.0f);
  // Queue: at least one row, ranks positive and falling.
  auto queue = Rows<QueueConfigSettings>();
  ASSERT_FALSE(queue.empty());
  for (size_t i = 0; i < queue.size(); ++i) {
    EXPECT_GT(queue[i]->rank, 0);
    EXPECT_GT(queue[i]->rankQuick, 0);
    EXPECT_LE(queue[i]->rankQuick, queue[i]->rank);
    EXPECT_LT(queue[i]->rank, 9000) << "below the first rank drawn at the withdraw";
    if (i > 0) {
      EXPECT_LE(queue[i]->rank, queue[i - 1]->rank);
    }
  }
  // Prizes 1..N without gaps; 1-3 high, 4-10 low, 11 the ball.
  const int n = RewardSettings::GetInstance().Count();
  EXPECT_EQ(n, 11);
  for (int id = 1; id <= n; ++id) {
    const RewardSetting* prize = RewardSettings::Get(id);
    ASSERT_NE(prize, nullptr) << id;
    EXPECT_GT(prize->needChip, 0) << id;
    EXPECT_GE(prize->iconCount, 1) << id;
    EXPECT_LE(prize->iconCount, 3) << id;
    EXPECT_FALSE(prize->icon.empty()) << id;
    EXPECT_FALSE(prize->chipIcon.empty()) << id;
  }
  const RewardSetting* ball = RewardSettings::Get(11);
  EXPECT_EQ(ball->needChip, 20) << "the ball is redeemed for 20 cards";
  // The smallest of the four being positive means that each one is.
  EXPECT_GT(std::min({ball->weight0, ball->weight1, ball->weight2, ball->weight3}), 0)
      << "some prize keeps a weight in every band, so a random slot always resolves";
  // Ratios: rising thresholds from 0, a positive weight in every row.
  auto ratios = Rows<RewardRatioSettings>();
  ASSERT_FALSE(ratios.empty());
  // Exact comparison works because 0 has an exact float form. A higher first threshold would leave
  // the progress below it without a row.
  EXPECT_EQ(ratios.front()->progress, 0.0f);
  for (size_t i = 0; i < ratios.size(); ++i) {
    EXPECT_GT(ratios[i]->weight0 + ratios[i]->weight1 + ratios[i]->weight2 + ratios[i]->weight3 + ratios[i]->weight4, 0);
    if (i > 0) {
      EXPECT_GT(ratios[i]->progress, ratios[i - 1]->progress);
    }
  }
}
