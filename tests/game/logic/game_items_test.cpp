/*
 * Tests which power-up is offered and what it does to the cells it lands on. The generator takes
 * weights from ItemsConfig, sets those of power-ups with nothing to act on to zero and makes a
 * weighted pick. GameItemEffects then chooses cells and adds the item to their gameItemList, and
 * for reward items it also replaces the reward. Which cells qualify depends on daubs, rewards and
 * items already there, so the effect tests build grids with known numbers of each. Seeds are
 * fixed, so random picks do not change between runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/logic/card_grid_logic.h"
#include "game/logic/game_item_effects.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/grid_helpers.h"
#include "sdk/proxy/sdk_default_proxy.h"
#include "support/game/round_logic_test.h"

namespace {

using Constant::RewardType;
using roundtest::DaubAll;
using roundtest::PlainCells;
using UI::Game::CardGridLogic;
using UI::Game::CardIndex;
using UI::Game::GameItemEffects;
using UI::Game::GameItemMeta;
using UI::Game::GameItemsGenerator;
using UI::Game::GridCells;
using UI::Game::ItemData;
using UI::Game::RewardMeta;

// How often each power-up comes in `draws` picks.
std::map<int, double> Shares(GameItemsGenerator& generator, const std::vector<GridCells>& grids, int draws) {
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) {
    auto item = generator.GetGameItem(grids, i, 27);
    // A draw without an item is not counted here, but the division below still uses all draws, so
    // the shares would then add up to less than 1.
    if (item) counts[item->id] += 1;
  }
  std::map<int, double> shares;
  for (auto [id, count] : counts) shares[id] = static_cast<double>(count) / draws;
  return shares;
}

class GameItemsGeneratorTest : public testsupport::RoundLogicTest {
 protected:
  void SetUp() override {
    // The base fixture comes first. The grid then has one coin cell, one cash cell and 22 free
    // plain cells, so each of the three candidates has something to do.
    RoundLogicTest::SetUp();
    grid_.BindCells(CardIndex::CardOne, PlainCells({{1, 1, RewardType::RewardTypeGold, 60},
                                                    {2, 2, RewardType::RewardTypeCash, 10000}}));
  }
  CardGridLogic grid_;
};

// ItemsConfig: triple 30, extra coins 30, any-daub 40.
TEST_F(GameItemsGeneratorTest, ChoiceFollowsTheTableWeights) {
  GameItemsGenerator generator(99);
  std::vector<GameItemMeta> candidates = generator.GetCandidates({grid_.cells()});
  ASSERT_EQ(candidates.size(), 3u);
  const std::vector<int> ids{1001, 1002, 1006};
  const std::vector<int> weights{30, 30, 40};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(candidates[i].id, ids[i]);
    EXPECT_EQ(candidates[i].weight, weights[i]);
    EXPECT_TRUE(candidates[i].isCardItems);
    EXPECT_FALSE(candidates[i].isFromSlot);
  }
  // With 4000 draws the standard deviation of a share is below 0.008, so the tolerance of 0.03 is
  // almost four of them.
  std::map<int, double> shares = Shares(generator, {grid_.cells()}, 4000);
  EXPECT_NEAR(shares[1001], 0.3, 0.03);
  EXPECT_NEAR(shares[1002], 0.3, 0.03);
  EXPECT_NEAR(shares[1006], 0.4, 0.03);
}

TEST_F(GameItemsGeneratorTest, SameSeedSameChoices) {
  GameItemsGenerator a(5);
  GameItemsGenerator b(5);
  // Both generators draw in step on a grid that does not change, so a difference can come from
  // their random state alone.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(a.GetGameItem({grid_.cells()}, 0, 27)->id, b.GetGameItem({grid_.cells()}, 0, 27)->id);
}

// The triple needs an undaubed reward cell without item 1001. Extra coins need an undaubed plain
// cell and a coin balance below the cap. A power-up that fails its condition stays in the list
// with weight 0, so the positions of the others do not shift.
TEST_F(GameItemsGeneratorTest, CandidatesWithNothingToDoWeighZero) {
  struct Case {
    const char* name;
    bool daubRewardCells;  // no undaubed reward cell left
    bool tripleOnRewardCells;
    bool daubPlainCells;   // no undaubed plain cell left
    int64_t gold;
    std::vector<int> weights;
  };
  const std::vector<Case> cases{
      {"AllFit", false, false, false, 0, {30, 30, 40}},
      {"RewardCellsDaubed", true, false, false, 0, {0, 30, 40}},
      {"RewardCellsTripled", false, true, false, 0, {0, 30, 40}},
      {"PlainCellsDaubed", false, false, true, 0, {30, 0, 40}},
      {"CoinsAtTheCap", false, false, false, 1000000, {30, 0, 40}},
      {"OnlyAnyDaubLeft", true, false, false, 1000000, {0, 0, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardGridLogic grid;
    grid.BindCells(CardIndex::CardOne, PlainCells({{1, 1, RewardType::RewardTypeGold, 60},
                                                   {2, 2, RewardType::RewardTypeCash, 10000}}));
    for (ItemData* cell : grid.cells()) {
      const bool pays = cell->meta().rewardMeta.type != RewardType::RewardTypeNone;
      if (pays && c.tripleOnRewardCells) cell->gameItemList.push_back({1001, true});
      // The centre counts as plain here. It is daubed from the start, so a further daub changes
      // nothing.
      if ((pays && c.daubRewardCells) || (!pays && c.daubPlainCells)) DaubAll(grid, {{cell->column(), cell->row()}});
    }
    // The balance is shared by all cases, so each one sets it, zero included.
    Reward().gold = c.gold;
    std::vector<int> weights;
    for (const GameItemMeta& m : GameItemsGenerator(1).GetCandidates({grid.cells()})) weights.push_back(m.weight);
    EXPECT_EQ(weights, c.weights);
  }
}

TEST_F(GameItemsGeneratorTest, CoinsAtTheCapWithNoTripleCellOnlyOfferAnyDaub) {
  // Daubing both reward cells leaves the triple without a target, and the balance below rules out
  // the coins.
  DaubAll(grid_, {{1, 1}, {2, 2}});
  Reward().gold = 1000000;
  GameItemsGenerator generator(3);
  std::map<int, double> shares = Shares(generator, {grid_.cells()}, 300);
  // Exactly 1 and not merely near it: a weight of zero must never be picked, not just rarely.
  EXPECT_DOUBLE_EQ(shares[1006], 1.0);
}

TEST_F(GameItemsGeneratorTest, AllWeightsZeroTakesTheFirst) {
  // Item 1006 has weight 0 in this table, and the daubs and the balance below set the other two to
  // 0, so the total is 0.
  ReplaceTable("ItemsConfig", "Id\tWeight\tType\nint\tint\tint\n1001\t30\t1\n1002\t30\t1\n1006\t0\t1\n");
  DaubAll(grid_, {{1, 1}, {2, 2}});
  Reward().gold = 1000000;
  GameItemsGenerator generator(4);
  for (int i = 0; i < 20; ++i) {
    auto item = generator.GetGameItem({grid_.cells()}, 0, 27);
    ASSERT_TRUE(item.has_value());
    // With nothing to weigh, the pick falls back to the first candidate, even though 1001 has no
    // cell to act on, so the caller still gets an item.
    EXPECT_EQ(item->id, 1001);
  }
}

TEST_F(GameItemsGeneratorTest, MissingTableRowWeighsZero) {
  // This table has no row for 1002 and gives 1001 a weight of 0. Item 1006 takes all picks with a
  // weight of only 5, as only the proportions matter.
  ReplaceTable("ItemsConfig", "Id\tWeight\tType\nint\tint\tint\n1001\t0\t1\n1006\t5\t1\n");
  EXPECT_EQ(GameItemsGenerator::TableWeight(1002), 0);
  GameItemsGenerator generator(6);
  EXPECT_DOUBLE_EQ(Shares(generator, {grid_.cells()}, 100)[1006], 1.0);
}

TEST_F(GameItemsGeneratorTest, TestWindowForcesItsPowerUp) {
  DaubAll(grid_, {{1, 1}, {2, 2}});  // the triple has nothing to do
  GameItemsGenerator generator(7);
  for (int id : {1001, 1002, 1006}) {
    GameItemsGenerator::_testItemId = id;
    // A forced item skips the weights: 1001 comes out although its weight is 0 on this grid.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(generator.GetGameItem({grid_.cells()}, 0, 27)->id, id);
  }
  GameItemsGenerator::_testItemId = 1003;  // not one the bar offers: the normal pick
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(generator.GetGameItem({grid_.cells()}, 0, 27)->id);
  // 1001 is absent because the normal pick applies again and the triple has no target. At 30
  // against 40, it is next to impossible for 50 draws to miss one of the other two.
  EXPECT_EQ(seen, (std::set<int>{1002, 1006}));
  // The forced id is static and would carry over into tests that run later in the same process.
  GameItemsGenerator::_testItemId = 0;
}

TEST(GameItemsTest, SlotPowerUps) {
  // This item is built straight from its id, without grids or a weighted pick. Its isFromSlot flag
  // sets it apart from the candidates checked above.
  GameItemMeta item = GameItemsGenerator::CreateCardGameItem(1005, true);
  EXPECT_EQ(item.id, 1005);
  EXPECT_EQ(item.weight, 1);
  EXPECT_TRUE(item.isCardItems);
  EXPECT_TRUE(item.isFromSlot);
}

TEST(GameItemEffectsTest, TripleMarksUpToFiveFreeRewardCells) {
  std::vector<roundtest::RewardAt> rewards;
  for (int column = 1; column <= 5; ++column) {
    for (int row = 1; row <= 2; ++row) rewards.push_back({column, row, RewardType::RewardTypeGold, 60});
  }
  CardGridLogic grid;
  std::vector<UI::Game::CardItemMeta> cells = PlainCells();
  // Same layout as in the grid, column by column: column 3, row 2 is at index 2 * 5 + 1 = 11.
  for (const auto& r : rewards) cells[static_cast<size_t>((r.column - 1) * 5 + r.row - 1)].rewardMeta = {r.type, 60};
  grid.BindCells(CardIndex::CardOne, cells);
  DaubAll(grid, {{1, 1}, {2, 1}});
  grid.CellAt(3, 1)->gameItemList.push_back({1001, true});
  // All three rounds work on the same grid, so the marks of one round use up targets for the next:
  // 7 free cells give 5, the 2 left give 2, then 0.
  for (int round = 0; round < 3; ++round) {
    engine::Rng random(round);
    GridCells chosen = GameItemEffects::MarkTripleCells(grid.cells(), random);
    // 10 reward cells: 2 daubed, 1 tripled before; 7, then 2, then none.
    const size_t expected = std::vector<size_t>{5, 2, 0}[static_cast<size_t>(round)];
    EXPECT_EQ(chosen.size(), expected);
    // The set drops repeated pointers, so equal sizes mean that no cell was chosen twice in a
    // round.
    EXPECT_EQ(std::set<ItemData*>(chosen.begin(), chosen.end()).size(), chosen.size());
    for (ItemData* cell : chosen) {
      EXPECT_FALSE(cell->isCover);
      EXPECT_NE(cell->meta().rewardMeta.type, RewardType::RewardTypeNone);
      EXPECT_EQ(cell->gameItemList.back().id, 1001);
      // Exactly one entry of 1001 shows that a cell tripled earlier was not tripled again.
      EXPECT_EQ(std::count_if(cell->gameItemList.begin(), cell->gameItemList.end(),
                              [](const UI::Game::GameItem& g) { return g.id == 1001; }),
                1);
    }
  }
}

// The item sets how many cells it takes: two for 1002, three for 1004, five for 1005. Plain cells
// go first, and only 1005 goes on to coin cells. With 2 plain and 4 coin cells it takes 2 + 3 = 5,
// and with 1 plain and 2 coin cells it has to stop at 3.
TEST(GameItemEffectsTest, ExtraRewardCells) {
  struct Case {
    const char* name;
    int id;
    int plainFree;  // undaubed cells without reward left on the grid
    int coinFree;   // undaubed coin cells
    int chosenPlain;
    int chosenCoin;
  };
  const std::vector<Case> cases{
      {"CoinsTakeEmptyCells", 1002, 10, 4, 2, 0},
      {"CoinsNeverTakeCoinCells", 1002, 1, 4, 1, 0},
      {"ThreeDollarCells", 1004, 10, 4, 3, 0},
      {"FiveDollarCellsOverCoinCells", 1005, 2, 4, 2, 3},
      {"AsManyAsThereAre", 1005, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UI::Game::CardItemMeta> cells = PlainCells();
    // Cells of column 1..: first the coin cells, then the free plain ones;
    // the rest pays dollars (never chosen) or is daubed.
    int coins = 0;
    int plain = 0;
    for (auto& cell : cells) {
      // The centre stays without a reward and is daubed once bound, so it is left out of the
      // counts. That leaves 24 cells to share out.
      if (cell.IsCenter()) continue;
      if (coins < c.coinFree) {
        cell.rewardMeta = {RewardType::RewardTypeGold, 60};
        ++coins;
      } else if (plain < c.plainFree) {
        ++plain;
      } else {
        cell.rewardMeta = {RewardType::RewardTypeCash, 7};
      }
    }
    CardGridLogic grid;
    grid.BindCells(CardIndex::CardOne, cells);
    engine::Rng random(17);
    const RewardMeta reward = c.id == 1002 ? RewardMeta{RewardType::RewardTypeGold, 80, 2, 8}
                                           : RewardMeta{RewardType::RewardTypeCash, 5000, 1, 4};
    // MarkRewardCells overwrites the rewards, so the old ones are saved first. Without them a
    // plain cell and a coin cell could not be told apart afterwards.
    std::vector<UI::Game::CardItemMeta> before;
    for (const ItemData* cell : grid.cells()) before.push_back(cell->meta());
    GridCells chosen = GameItemEffects::MarkRewardCells(grid.cells(), c.id, reward, random);
    int fromPlain = 0;
    int fromCoin = 0;
    for (ItemData* cell : chosen) {
      const auto& was = before[static_cast<size_t>((cell->column() - 1) * 5 + cell->row() - 1)].rewardMeta.type;
      fromPlain += was == RewardType::RewardTypeNone;
      fromCoin += was == RewardType::RewardTypeGold;
      // The whole reward is replaced, kind and amount, so a coin cell taken by a dollar item pays
      // dollars from then on.
      EXPECT_EQ(cell->meta().rewardMeta, (UI::Game::RewardGrid{reward.type, reward.unitReward}));
      EXPECT_EQ(cell->LastGameItem()->id, c.id);
      // The centre has no reward and would pass for a plain cell, but it is daubed and must not be
      // chosen.
      EXPECT_FALSE(cell->meta().IsCenter());
    }
    EXPECT_EQ(fromPlain, c.chosenPlain);
    EXPECT_EQ(fromCoin, c.chosenCoin);
    EXPECT_EQ(static_cast<int>(chosen.size()), c.chosenPlain + c.chosenCoin);
  }
}

TEST(GameItemEffectsTest, AnyDaubShares) {
  const GameItemEffects::AnyDaubCounts counts{3, 4, 5};
  for (int seed = 0; seed < 40; ++seed) {
    engine::Rng random(seed);
    // The three fields are the totals for one, two and four cards, and a single card gets its
    // whole total.
    EXPECT_EQ(GameItemEffects::GetAnyDaubCount(1, counts, random), std::vector<int>{3});
    std::vector<int> two = GameItemEffects::GetAnyDaubCount(2, counts, random);
    ASSERT_EQ(two.size(), 2u);
    // The split is random, but each card gets at least one: a total of 4 gives 1 + 3, 2 + 2 or 3 +
    // 1.
    EXPECT_EQ(two[0] + two[1], 4);
    EXPECT_GE(two[0], 1);
    EXPECT_LE(two[0], 3);
    std::vector<int> four = GameItemEffects::GetAnyDaubCount(4, counts, random);
    // With four cards the first two shares already add up to the whole total of 5.
    EXPECT_EQ(four[0] + four[1], 5);
    EXPECT_GE(four[0], 1);
    EXPECT_LE(four[0], 4);
    // A total of 1 cannot give both cards one, so the first takes it and the second gets 0.
    EXPECT_EQ(GameItemEffects::GetAnyDaubCount(2, {3, 1, 5}, random), (std::vector<int>{1, 0}));
  }
  struct Case {
    std::vector<int> shares;
    std::vector<bool> full;
    std::vector<int> expected;
  };
  const std::vector<Case> cases{
      {{2, 3}, {false, false}, {2, 3}},
      {{2, 3}, {true, false}, {0, 5}},
      {{2, 3}, {false, true}, {5, 0}},
      {{2, 3}, {true, true}, {0, 0}},
      {{3}, {true}, {0}},
  };
  // A full card hands its share to the other one, so {2, 3} with the first card full becomes {0,
  // 5}. When no card can take it, the share is lost.
  for (const Case& c : cases) EXPECT_EQ(GameItemEffects::MoveSharesOffFullCards(c.shares, c.full), c.expected);
}

TEST(GameItemEffectsTest, AnyDaubMarksDifferentFreeCells) {
  CardGridLogic grid;
  grid.BindCells(CardIndex::CardOne, PlainCells());
  // Leave six cells undaubed: (4,5) and column 5.
  for (ItemData* cell : grid.cells()) {
    if (cell->column() < 4 || (cell->column() == 4 && cell->row() < 5)) DaubAll(grid, {{cell->column(), cell->row()}});
  }
  struct Case {
    int share;
    size_t marked;
  };
  // The share is an upper limit: 10 marks just the six free cells, while zero and negative shares
  // mark none.
  for (const Case& c : std::vector<Case>{{4, 4}, {10, 6}, {0, 0}, {-2, 0}}) {
    // All cases use one grid, so the marks of the previous case are removed before the next.
    for (ItemData* cell : grid.cells()) cell->gameItemList.clear();
    engine::Rng random(c.share + 10);
    GridCells chosen = GameItemEffects::MarkAnyDaubCells(grid.cells(), c.share, random);
    EXPECT_EQ(chosen.size(), c.marked);
    EXPECT_EQ(std::set<ItemData*>(chosen.begin(), chosen.end()).size(), chosen.size());
    for (ItemData* cell : chosen) {
      EXPECT_FALSE(cell->isCover);
      EXPECT_TRUE(cell->HasGameItem(1006));
    }
  }
}

// A value replaces its default of 3, 4 or 5 only when it is a positive number. Zero, a negative
// value and text each fall back, and so does content that cannot be parsed.
TEST_F(GameItemsGeneratorTest, AnyDaubCountsFromTheAbContent) {
  using Sdk::proxy::SdkDefaultProxy;
  struct Case {
    const char* content;
    int one, two, four;
  };
  const std::vector<Case> cases{
      {"", 3, 4, 5},
      {R"({"daub_one":6,"daub_tuo":7,"daub_four":8})", 6, 7, 8},
      {R"({"daub_one":0,"daub_tuo":-3,"daub_four":"x"})", 3, 4, 5},
      {"not json", 3, 4, 5},
  };
  for (const Case& c : cases) {
    // The content is held statically, so each case clears what the one before may have set.
    SdkDefaultProxy::ClearAbContent();
    if (*c.content) SdkDefaultProxy::SetAbContent("fun_bingo", c.content);
    GameItemEffects::AnyDaubCounts counts = GameItemEffects::ReadAnyDaubCounts();
    EXPECT_EQ(counts.daubOne, c.one) << c.content;
    EXPECT_EQ(counts.daubTwo, c.two) << c.content;
    EXPECT_EQ(counts.daubFour, c.four) << c.content;
  }
}

}  // namespace
