// The withdraw version and the configuration it selects.
#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "data/records/game_value_util.h"
#include "data/records/records_fixture.h"

using namespace Data;
using Util::ConfigMap;
using Util::GameValueUtil;
using K = Util::GameValueUtil::ValueKey;

// Drives GameValueUtil with the two places a withdraw version can come from, withdrawLimit in the
// GameData record and game_value in the fun_bingo AB content, and checks which configuration,
// dollar threshold and tutorial layout result. Off the phone the record's version is passed over,
// so a test about phone players calls OnPhone first, then sets the content or the member, then
// asks. Expected values are fixed numbers, tables written for one test, or the settings tables
// read directly and turned into sorted entries or cell tuples, so that both sides compare as plain
// vectors.
class GameValueUtilTest : public datatest::RecordsTest {
 protected:
  GameData& Game() { return *Cache().GetSaveGame<GameData>(); }
  // Looks at the saved text, not at the record in memory, so a version that was set but not saved
  // does not show. No record gives 0, the same as an unset version; a record without the member
  // makes get<int> throw on a null.
  int StoredLimit() {
    std::string text = Stored<GameData>();
    return text.empty() ? 0 : nlohmann::json::parse(text)["withdrawLimit"].get<int>();
  }
  // The flag is set before the restart, so the game that comes up already finds it.
  void OnPhone(bool upgraded) {
    datatest::PhoneSdk::updateUser = upgraded;
    Restart(true);
  }
};

// Runs without OnPhone, so the 1 in the record must lose to 3. Version 3 has its own game table
// but shares the task table with version 2.
TEST_F(GameValueUtilTest, OffThePhoneAlwaysThree) {
  Game().withdrawLimit = 1;
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 3);
  EXPECT_FLOAT_EQ(GameValueUtil::GetWithdrawWindowDollar(), 300);
  EXPECT_FLOAT_EQ(GameValueUtil::GetGameConfig().Get<float>(K::DollarMaxSwitch), 300) << "GameConfig3";
  EXPECT_FLOAT_EQ(GameValueUtil::GetTaskConfig().Get<float>(K::FirstTask4), 12000) << "TaskConfig2";
}

TEST_F(GameValueUtilTest, UpgradedPlayerWithoutVersionGetsOneAndNothingIsStored) {
  OnPhone(true);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"game_value":3})");
  // Repeated because a call that stored its answer would still look right the first time. The
  // content names 3 throughout and must not win for an upgraded player.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 1);
  EXPECT_EQ(StoredLimit(), 0);
  Game().withdrawLimit = 2;
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 2);
}

TEST_F(GameValueUtilTest, NewPlayerTakesTheAbVersionOnceItArrives) {
  OnPhone(false);
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 2) << "no content yet";
  // The fallback 2 must stay out of storage: once saved, it would count as the player's version
  // and the content arriving next would be ignored.
  EXPECT_EQ(StoredLimit(), 0);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"game_value":1})");
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 1);
  EXPECT_EQ(StoredLimit(), 1) << "stored and saved at once";
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"game_value":3})");
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 1) << "once stored it never changes";
  EXPECT_FLOAT_EQ(GameValueUtil::GetWithdrawWindowDollar(), 100);
  Restart(true);
  // Here 1 can come from nowhere but the saved record: the content last set names 3 and the
  // fallback is 2.
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 1);
}

TEST_F(GameValueUtilTest, UnusableAbVersionsCountAsNoContent) {
  OnPhone(false);
  for (const char* content : {R"({"game_value":0})", R"({"game_value":4})", R"({"game_value":-1})",
                              R"({"game_value":"two"})", R"({"game_value":null})", R"({"other":1})", "[2]",
                              "not json"}) {
    // Each round relies on the one before leaving withdrawLimit at 0, since a version in the
    // record is returned whatever the content says. As the fallback is also 2, the log line is
    // what tells a refused "[2]" from an accepted version 2.
    Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", content);
    engine::Log::Capture(true);
    EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 2) << content;
    EXPECT_NE(engine::Log::Captured().find("is not a withdraw version"), std::string::npos) << content;
    engine::Log::Capture(false);
    EXPECT_EQ(StoredLimit(), 0) << content;
    EXPECT_EQ(Game().withdrawLimit, 0) << content;
  }
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"game_value":"3"})");
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 3) << "a number text still names a version";
}

TEST_F(GameValueUtilTest, AStoredVersionOutsideOneToThreeIsNotFixed) {
  OnPhone(false);
  // Written to the record in memory, because loading reads a withdrawLimit above 3 as 0. Falling
  // back to 2 keeps the configuration lookup on an existing table.
  Game().withdrawLimit = 7;
  EXPECT_EQ(GameValueUtil::GetWithdrawValue(), 2);
  EXPECT_FALSE(GameValueUtil::GetGameConfig().empty());
}

TEST_F(GameValueUtilTest, ConfigurationMapsHoldTypedValuesInKeyOrder) {
  ConfigMap game = GameValueUtil::GetGameConfig();
  // Asserted, not just expected: the loop below indexes gameKeys, which holds 17 names, and a
  // longer map would run past its end.
  ASSERT_EQ(game.size(), 17u);
  const std::vector<std::string> gameKeys = {
      K::FirstFormGrid,   K::SecondFormGrid, K::CoinGridWeight, K::DollarGridWeight, K::TripleRewardWeight,
      K::TwoCardsWeight,  K::FourCardsWeight, K::DollarMaxSwitch, K::CoinMaxSwitch,  K::ExpectedDollarA,
      K::ExpectedCoinB,   K::ExpectedCoinC,  K::InitialCoinH,   K::InitialDollarH,   K::AmazonMaxSwitch,
      K::DollarOutLimit,  K::RandomDaubWeight};
  size_t i = 0;
  for (const auto& [key, value] : game) {
    EXPECT_EQ(key, gameKeys[i]);
    // Two longs, one int and 14 floats. Testing all three alternatives pins the exact type, on
    // which a later typed read depends.
    bool isLong = key == "ExpectedCoinC" || key == "CoinMaxSwitch";
    bool isInt = key == "AmazonMaxSwitch";
    EXPECT_EQ(std::holds_alternative<int64_t>(value), isLong) << key;
    EXPECT_EQ(std::holds_alternative<int32_t>(value), isInt) << key;
    EXPECT_EQ(std::holds_alternative<float>(value), !isLong && !isInt) << key;
    ++i;
  }
  EXPECT_EQ(game.Get<int64_t>(K::CoinMaxSwitch), 1000000);
  EXPECT_EQ(game.Get<int32_t>(K::AmazonMaxSwitch), 100);
  EXPECT_FALSE(game.TryGet<float>(K::ExpectedCoinC)) << "read with its exact type only";

  ConfigMap slot = GameValueUtil::GetSlotConfig();
  ASSERT_EQ(slot.size(), 14u);
  int floats = 0, ints = 0;
  // Whatever is not a float lands in ints, so the 8 and 6 below account for all 14 entries.
  for (const auto& [key, value] : slot) (std::holds_alternative<float>(value) ? floats : ints) += 1;
  EXPECT_EQ(floats, 8);
  EXPECT_EQ(ints, 6);
  EXPECT_EQ(slot.Get<int32_t>(K::GuideSlotUp1), 5);

  ConfigMap task = GameValueUtil::GetTaskConfig();
  ASSERT_EQ(task.size(), 9u);
  for (const auto& [key, value] : task) EXPECT_TRUE(std::holds_alternative<float>(value)) << key;

  // A missing key reads as 0 with an error line, never a crash.
  engine::Log::Capture(true);
  EXPECT_EQ(ConfigMap().Get<float>(K::SlotCoinA), 0.0f);
  EXPECT_NE(engine::Log::Captured().find("no configuration value SlotCoinA"), std::string::npos);
  engine::Log::Capture(false);
}

TEST_F(GameValueUtilTest, ConfigurationIsLoggedWithItsHeading) {
  engine::Log::Capture(true);
  GameValueUtil::GetSlotConfig();
  std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  // The 300 in the heading is version 3's dollar threshold, not the version number.
  EXPECT_NE(log.find("GameValueUtil:  300version-SlotConfig: SlotCoinA=-3e-05,SlotCoinB=40,"), std::string::npos)
      << log;
}

TEST_F(GameValueUtilTest, TutorialLayoutsFollowTheVersion) {
  OnPhone(false);
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", R"({"game_value":1})");
  auto first = GameValueUtil::GetFirstStageList();
  // The loop below indexes this list by the table's rows, so a short list has to stop the test
  // here.
  ASSERT_EQ(first.size(), 25u);
  auto firstRows = AppSettings::FirstStage1Settings::GetAll();
  size_t i = 0;
  for (const auto& row : firstRows) {
    EXPECT_EQ(first[i].number, row.Number);
    EXPECT_EQ(first[i].column, row.Column);
    EXPECT_EQ(first[i].row, row.Row);
    EXPECT_EQ(first[i].rewardMeta.unitReward, row.UnitReward);
    ++i;
  }
  for (int card = 1; card <= 4; ++card) {
    auto cells = GameValueUtil::GetSecondStageList(card);
    EXPECT_EQ(cells.size(), 25u) << card;
  }
  // Versions 2 and 3 share the tables ending in 2.
  Game().withdrawLimit = 3;
  std::vector<int> numbers, expected;
  for (const auto& c : GameValueUtil::GetSecondStageList(3)) numbers.push_back(c.number);
  for (const auto& row : AppSettings::SecondStage2Settings::GetAll()) {
    if (row.Card == 3) expected.push_back(row.Number);
  }
  EXPECT_EQ(numbers, expected) << "card 3's rows only, in file order";
  // Index 2 is the row with Id 3, as the rows come in Id order from 1.
  EXPECT_EQ(GameValueUtil::GetFirstStageList()[2].rewardMeta.unitReward,
            AppSettings::FirstStage2Settings::Get(3)->UnitReward);
  EXPECT_TRUE(GameValueUtil::GetSecondStageList(5).empty());
}

TEST_F(GameValueUtilTest, CellRewardsAndTierLists) {
  // Off the phone the version is 3, whose first stage is read from FirstStage2. Each text is a
  // line of column names, a line of types and then the rows, split by tabs.
  datatest::TempAssets assets;  // our own tables for this test
  assets.Write("FirstStage2",
               "Id\tCard\tNumber\tColumn\tRow\tRewardType\tUnitReward\nint\tint\tint\tint\tint\tint\tlong\n"
               "1\t1\t3\t1\t1\t1\t500\n2\t1\t20\t2\t1\t2\t10000\n3\t1\t33\t3\t1\t0\t700\n4\t1\t50\t4\t1\t3\t900\n");
  assets.Write("RewardConfig3",
               "Id\tHaveValue\tType\tUnitReward\tMin\tMax\nint\tlong\tint\tlong\tint\tint\n"
               "5\t100\t2\t10\t1\t2\n3\t200\t1\t20\t1\t2\n9\t300\t3\t30\t1\t2\n1\t400\t2\t40\t1\t2\n");
  auto cells = GameValueUtil::GetFirstStageList();
  ASSERT_EQ(cells.size(), 4u);
  using Constant::RewardType;
  EXPECT_EQ(cells[0].rewardMeta.type, RewardType::RewardTypeGold);
  EXPECT_EQ(cells[1].rewardMeta.type, RewardType::RewardTypeCash);
  EXPECT_EQ(cells[2].rewardMeta.type, RewardType::RewardTypeNone);
  EXPECT_EQ(cells[2].rewardMeta.unitReward, 700) << "carried, but the cell pays nothing";
  // Type 3 pays nothing on a cell, while in the reward tiers below it counts as both cash and
  // gold.
  EXPECT_EQ(cells[3].rewardMeta.type, RewardType::RewardTypeNone);
  EXPECT_EQ(cells[0].positionType, 0);
  std::vector<int> cash, gold;
  for (const auto* row : GameValueUtil::GetCashRewardConfig3List()) cash.push_back(row->Id);
  for (const auto* row : GameValueUtil::GetGoldRewardConfig3List()) gold.push_back(row->Id);
  // This is the order of the rows in the table; sorted by Id it would be 1, 5, 9.
  EXPECT_EQ(cash, (std::vector<int>{5, 9, 1}));
  EXPECT_EQ(gold, (std::vector<int>{3, 9})) << "a Type 3 tier is in both lists";
}

namespace {

// A table row as the configuration its version's reader should give: every
// column after Id with its own type, by key.
template <typename Row>
std::vector<ConfigMap::Entry> RowEntries(const Row& row) {
  std::vector<ConfigMap::Entry> entries;
  // Unpacks the tuple of column descriptions, so a column added to the table joins the comparison
  // without a change here. Reading through the member pointer keeps the column's own type, which
  // decides the alternative the ConfigValue holds.
  std::apply(
      [&](const auto&... column) {
        auto add = [&](const auto& c) {
          if (c.name != "Id") entries.emplace_back(std::string(c.name), Util::ConfigValue(row.*(c.member)));
        };
        (add(column), ...);
      },
      Row::Columns());
  std::sort(entries.begin(), entries.end());
  return entries;
}
// The map's entries by key (its own order is checked above).
std::vector<ConfigMap::Entry> Entries(const ConfigMap& map) {
  std::vector<ConfigMap::Entry> entries(map.begin(), map.end());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A tutorial layout as (card, number, column, row, reward type, unit).
using Cell = std::tuple<int, int, int, int, int, int64_t>;
std::vector<Cell> Cells(int card, const std::vector<UI::Game::CardItemMeta>& metas) {
  std::vector<Cell> cells;
  for (const auto& m : metas) {
    // The card is the caller's label, not something read from the cell; first stage layouts use 0.
    cells.emplace_back(card, m.number, m.column, m.row, static_cast<int>(m.rewardMeta.type), m.rewardMeta.unitReward);
  }
  return cells;
}
// Builds the expected layout straight from a table. Without byCard the loop runs once with card 0
// and takes every row; with it, it runs for cards 1 to 4 and takes the rows of each, so the result
// is grouped by card whatever the row order.
template <typename Table>
std::vector<Cell> TableCells(bool byCard) {
  std::vector<Cell> cells;
  for (int card = byCard ? 1 : 0; card <= (byCard ? 4 : 0); ++card) {
    std::vector<UI::Game::CardItemMeta> metas;
    for (const auto& row : Table::GetAll()) {
      // The row conversion is GameValueUtil's own, so this comparison shows which table was read;
      // the reward types themselves are pinned in CellRewardsAndTierLists.
      if (!byCard || row.Card == card) metas.push_back(GameValueUtil::CreateCardItemMetaBySetting1(row));
    }
    auto part = Cells(card, metas);
    cells.insert(cells.end(), part.begin(), part.end());
  }
  return cells;
}

}  // namespace

TEST_F(GameValueUtilTest, EachVersionReadsItsOwnTables) {
  using namespace AppSettings;
  const auto game1 = RowEntries(*GameConfig1Settings::Get(1));
  const auto game2 = RowEntries(*GameConfig2Settings::Get(1));
  const auto game3 = RowEntries(*GameConfig3Settings::Get(1));
  const auto slot1 = RowEntries(*SlotConfig1Settings::Get(1));
  const auto slot2 = RowEntries(*SlotConfig2Settings::Get(1));
  const auto slot3 = RowEntries(*SlotConfig3Settings::Get(1));
  const auto task1 = RowEntries(*TaskConfig1Settings::Get(1));
  const auto task2 = RowEntries(*TaskConfig2Settings::Get(1));
  const auto first1 = TableCells<FirstStage1Settings>(false);
  const auto first2 = TableCells<FirstStage2Settings>(false);
  const auto second1 = TableCells<SecondStage1Settings>(true);
  const auto second2 = TableCells<SecondStage2Settings>(true);
  // The shipped tables of one group differ, so each version's reads can be told apart.
  ASSERT_NE(game1, game2);
  ASSERT_NE(game1, game3);
  ASSERT_NE(game2, game3);
  ASSERT_NE(slot1, slot2);
  ASSERT_NE(slot1, slot3);
  ASSERT_NE(slot2, slot3);
  ASSERT_NE(task1, task2);
  ASSERT_NE(first1, first2);
  ASSERT_NE(second1, second2);

  struct Case {
    int version;
    float windowDollar;
    // These refer to the locals above, which must outlive the cases. Versions 2 and 3 share task,
    // first and second stage data and differ in threshold, game and slot values.
    const std::vector<ConfigMap::Entry>& game;
    const std::vector<ConfigMap::Entry>& slot;
    const std::vector<ConfigMap::Entry>& task;
    const std::vector<Cell>& first;
    const std::vector<Cell>& second;
  } cases[] = {
      {1, 100, game1, slot1, task1, first1, second1},
      {2, 150, game2, slot2, task2, first2, second2},
      {3, 300, game3, slot3, task2, first2, second2},
  };
  // Off the phone the version would be 3 in each round, and the first two cases could not be
  // reached.
  OnPhone(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Game().withdrawLimit = c.version;
    ASSERT_EQ(GameValueUtil::GetWithdrawValue(), c.version);
    EXPECT_FLOAT_EQ(GameValueUtil::GetWithdrawWindowDollar(), c.windowDollar);
    EXPECT_EQ(Entries(GameValueUtil::GetGameConfig()), c.game);
    EXPECT_EQ(Entries(GameValueUtil::GetSlotConfig()), c.slot);
    EXPECT_EQ(Entries(GameValueUtil::GetTaskConfig()), c.task);
    EXPECT_EQ(Cells(0, GameValueUtil::GetFirstStageList()), c.first);
    std::vector<Cell> second;
    for (int card = 1; card <= 4; ++card) {
      auto part = Cells(card, GameValueUtil::GetSecondStageList(card));
      // Joined in card order, as TableCells does, because the vectors are compared position by
      // position.
      second.insert(second.end(), part.begin(), part.end());
    }
    EXPECT_EQ(second, c.second);
    // The dollar threshold shows in the game row of the version.
    EXPECT_FLOAT_EQ(GameValueUtil::GetGameConfig().Get<float>(K::DollarMaxSwitch), c.windowDollar);
  }
}
