// The settings-table loader: file format, conversions, keys, error texts,
// all-or-nothing first loads and lazy access.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_test_support.h"
#include "data/settings/cash_prize_tables.h"
#include "data/settings/game_tables.h"
#include "data/settings/settings_manager.h"
#include "platform/engine/log.h"

using namespace AppSettings;

namespace {

// Feeds small hand-written tables to the loader and watches the outcome through Get(), Count(),
// ReloadCount(), exceptions and the log. Tests that touch tables first create a TempAssets or
// ShippedAssets and then expect the tables to be unloaded, whatever ran before. Much rests on one
// difference: Object() reaches a table without loading it, while GetInstance() and Get() load it
// on first use. Table text is a header line, a type line and then rows, with cells split by tabs
// and the key in the first column.
const char* kStageHeader = "Id\tCard\tNumber\tColumn\tRow\tRewardType\tUnitReward\n";
// Needs one type for each of the seven header cells; the last one, UnitReward, is a long.
const char* kStageMeta = "int\tint\tint\tint\tint\tint\tlong\n";

// Rows are appended as given, so each caller supplies its own line breaks. The first operand is
// made a std::string because two character pointers can't be added.
std::string Stage(const std::string& rows) { return std::string(kStageHeader) + kStageMeta + rows; }

// Returns the message of a failed first load, or an empty string when the load succeeds. An
// exception of another type isn't caught and fails the test.
template <typename Table>
std::string LoadError() {
  try {
    Table::GetInstance();
  } catch (const SettingsException& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(TableLoader, DuplicateKeysAfterConversionFailEveryAccessTheSameWay) {
  datatest::TempAssets assets;
  // The keys 1 and 01 differ as text but both convert to 1, so it takes the check on converted
  // keys to find them. Its message differs from the parser's own, which reports equal key texts as
  // DuplicatedKey.
  assets.Write("FirstStage1", Stage("1\t1\t8\t1\t3\t2\t100\n01\t1\t9\t1\t2\t0\t0\n"));
  const std::string expected = "DuplicateKey, Class: FirstStage1Settings, File: FirstStage1.bytes, Key: 1";
  EXPECT_EQ(LoadError<FirstStage1Settings>(), expected);
  EXPECT_EQ(FirstStage1Settings::ReloadCount(), 0);
  // Object() is used because GetInstance() would try to load again and throw.
  EXPECT_EQ(FirstStage1Settings::Object().Count(), 0);
  EXPECT_THROW(FirstStage1Settings::Get(1), SettingsException);
  // A second access has to fail with the same text; a failed load must not leave the table looking
  // loaded and empty.
  EXPECT_EQ(LoadError<FirstStage1Settings>(), expected);
  EXPECT_EQ(FirstStage1Settings::Object().Count(), 0);
}

TEST(TableLoader, FloatKeysThatDenoteOneNumberAreDuplicates) {
  datatest::TempAssets assets;
  // 0.5 and 0.50 are different texts for one float, and the message shows the number as 0.5.
  assets.Write("RewardRatio",
               "progress\tweight0\tweight1\tweight2\tweight3\tweight4\nfloat\tint\tint\tint\tint\tint\n"
               "0.5\t1\t1\t1\t1\t1\n0.50\t2\t2\t2\t2\t2\n");
  EXPECT_EQ(LoadError<RewardRatioSettings>(), "DuplicateKey, Class: RewardRatioSettings, File: RewardRatio.bytes, Key: 0.5");
}

// A message is the kind, a dash and the arguments, with a bar between several of them: four type
// cells over three headers give 4|3. A header without a type line gives the same error with or
// without a final line break.
TEST(TableLoader, ParserErrorsCarryKindAndArguments) {
  datatest::TempAssets assets;
  struct Case {
    const char* text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"Id\tWeight\tType", "MetaLineNull - "},
      {"Id\tWeight\tType\n", "MetaLineNull - "},
      {"Id\tWeight\tType\nint\tint\tint\n7\t1\t1\n7\t2\t2\n", "DuplicatedKey - 7"},
      {"Id\tWeight\tType\nint\tint\tint\tint\n", "MetaLineTooLong - 4|3"},
  };
  for (const Case& c : cases) {
    // The same table can serve all cases because a failed load leaves it unloaded, so the next
    // access reads the new text.
    assets.Write("ItemsConfig", c.text);
    EXPECT_EQ(LoadError<ItemsConfigSettings>(), c.error) << c.text;
    EXPECT_EQ(ItemsConfigSettings::ReloadCount(), 0);
  }
}

TEST(TableLoader, BadCellsAndShortRowsFailWithoutKeepingEarlierRows) {
  datatest::TempAssets assets;
  // Two good rows stand before each bad one. A count of 0 afterwards therefore shows that rows
  // read before the error aren't kept.
  const std::string head = "Id\tWeight\tNum\tType\nint\tfloat\tint\tint\n1\t1.5\t1\t5\n2\t2\t1\t7\n";
  const std::vector<std::string> badRows = {
      "3\tabc\t1\t4\n",          // not a number
      "3\t1.5.2\t1\t4\n",        // two points
      "3\t.5\t1\t4\n",           // no digit before the point
      "3\t5.\t1\t4\n",           // no digit after the point
      "3\tnan\t1\t4\n",          // not a plain decimal
      "3\t1e999\t1\t4\n",        // out of the float range
      "3\t1\t2147483648\t4\n",   // out of the int range
      "3\t1\t1.0\t4\n",          // a float in an int column
      "3\t 1\t1\t4\n",           // a space is not part of a number
      "3\t1\t1\n",               // a short row
      "x\t1\t1\t4\n",            // a key that is not an int
  };
  for (const std::string& bad : badRows) {
    assets.Write("SlotItemConfig1", head + bad);
    EXPECT_THROW(SlotItemConfig1Settings::GetInstance(), SettingsException) << bad;
    EXPECT_EQ(SlotItemConfig1Settings::ReloadCount(), 0) << bad;
    EXPECT_EQ(SlotItemConfig1Settings::Object().Count(), 0) << bad;
  }
  // The same file mended loads all rows.
  assets.Write("SlotItemConfig1", head + "3\t+0.25\t-4\t4\n");
  EXPECT_EQ(SlotItemConfig1Settings::GetInstance().Count(), 3);
  EXPECT_FLOAT_EQ(SlotItemConfig1Settings::Get(3)->Weight, 0.25f);
  EXPECT_EQ(SlotItemConfig1Settings::Get(3)->Num, -4);
}

// Calls the static parse functions directly and touches no table, so no assets are set up.
TEST(TableLoader, CellConversions) {
  struct Case {
    const char* cell;
    bool ok;
    double value;
  };
  // An empty cell is a valid 0, while a lone sign, an unfinished exponent, a decimal comma and inf
  // are refused. For refused cells the value is a filler that isn't compared.
  for (const Case& c : std::vector<Case>{{"", true, 0},
                                         {"12", true, 12},
                                         {"-7", true, -7},
                                         {"+3", true, 3},
                                         {"0.125", true, 0.125},
                                         {"-2.5e2", true, -250},
                                         {"1E-3", true, 0.001},
                                         {"1e", false, 0},
                                         {"-", false, 0},
                                         {"1,5", false, 0},
                                         {"inf", false, 0}}) {
    auto f = RowFieldBase::ParseFloat(c.cell);
    EXPECT_EQ(f.has_value(), c.ok) << c.cell;
    if (f) {
      EXPECT_FLOAT_EQ(*f, static_cast<float>(c.value)) << c.cell;
    }
  }
  // The largest 64-bit value is accepted, and one more yields no value instead of wrapping round.
  EXPECT_EQ(RowFieldBase::ParseLong("9223372036854775807"), INT64_MAX);
  EXPECT_FALSE(RowFieldBase::ParseLong("9223372036854775808"));
  EXPECT_EQ(RowFieldBase::ParseInt("-2147483648"), INT32_MIN);
  EXPECT_FALSE(RowFieldBase::ParseInt("1.0"));
  EXPECT_EQ(RowFieldBase::ParseInt(""), 0);
  // Strings are taken as they stand, with the spaces at both ends kept.
  EXPECT_EQ(RowFieldBase::ParseString(" a b "), " a b ");
}

TEST(TableLoader, EmptyTextLoadsAsATableWithoutRows) {
  datatest::TempAssets assets;
  // Wholly empty text is a valid table, unlike a header without its type line, which is an error.
  assets.Write("QueueConfig", "");
  EXPECT_EQ(QueueConfigSettings::Get(1), nullptr);
  // The count of 1 tells a table loaded without rows from one never loaded; Count() is 0 for both.
  EXPECT_EQ(QueueConfigSettings::ReloadCount(), 1);
  int rows = 0;
  for (const auto& row : QueueConfigSettings::GetAll()) {
    (void)row;
    ++rows;
  }
  EXPECT_EQ(rows, 0);
}

TEST(TableLoader, EmptyCellsExtraCellsAndLineEnds) {
  datatest::TempAssets assets;
  // BOM, CRLF, a lone CR, a row with extra cells, empty cells, no final break.
  assets.Write("Reward",
               "\xEF\xBB\xBFid\tcnName\tname\tneedChip\tweight0\tweight1\tweight2\tweight3\ticon\tchipIcon\ticonCount\r\n"
               "int\tstring\tstring\tint\tint\tint\tint\tint\tstring\tstring\tint\r\n"
               "2\t\tTwo\t\t\t\t\t\t\t\t\r"
               "1\t一\tOne\\nPrize\t10\t1\t2\t3\t4\tp1\tc1\t3\textra\tmore");
  const RewardSetting* two = RewardSettings::Get(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->cnName, "");
  EXPECT_EQ(two->name, "Two");
  EXPECT_EQ(two->needChip, 0);
  EXPECT_EQ(two->iconCount, 0);
  const RewardSetting* one = RewardSettings::Get(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->cnName, "一");
  EXPECT_EQ(one->name, "One\\nPrize");  // the prize data turns \n into a line break, not the loader
  EXPECT_EQ(one->iconCount, 3);
  EXPECT_EQ(RewardSettings::GetInstance().Count(), 2);
}

TEST(TableLoader, RowsComeInFileOrderOnEveryEnumeration) {
  datatest::TempAssets assets;
  assets.Write("QueueConfig", "day\trank\trankQuick\nint\tint\tint\n5\t50\t5\n1\t10\t1\n3\t30\t3\n");
  // Only the enumeration object is made here; loading waits until the loop starts.
  auto all = QueueConfigSettings::GetAll();
  EXPECT_EQ(QueueConfigSettings::ReloadCount(), 0) << "GetAll alone must not load";
  // Two passes over the same object: the second must begin again at the first row without loading
  // again.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> days;
    for (const QueueConfigSetting& row : all) days.push_back(row.day);
    // File order, neither sorted by key nor left to a hash table.
    EXPECT_EQ(days, (std::vector<int>{5, 1, 3}));
  }
  EXPECT_EQ(QueueConfigSettings::ReloadCount(), 1);
}

TEST(TableLoader, LoadsOnceOnFirstAccessAndLogsIt) {
  datatest::TempAssets assets;
  assets.Write("QueueConfig", "day\trank\trankQuick\nint\tint\tint\n1\t10\t1\n2\t9\t1\n");
  EXPECT_EQ(QueueConfigSettings::Object().Count(), 0) << "Count does not load";
  engine::Log::Capture(true);
  EXPECT_EQ(QueueConfigSettings::GetInstance().Count(), 2);
  // The text is fetched before capturing is switched off, then searched.
  std::string log = engine::Log::Captured();
  engine::Log::Capture(false);
  EXPECT_NE(log.find("Reload settings: AppSettings.QueueConfigSettings, Row Count: 2, Reload Count: 1"),
            std::string::npos)
      << log;
  // The resource is not read again.
  assets.Remove("QueueConfig");
  EXPECT_EQ(QueueConfigSettings::Get(2)->rank, 9);
  EXPECT_EQ(QueueConfigSettings::ReloadCount(), 1);
}

TEST(TableLoader, MissingResourceLeavesTheTableUnloaded) {
  datatest::TempAssets assets;
  EXPECT_THROW(CouponDayConfigSettings::GetInstance(), SettingsException);
  EXPECT_EQ(CouponDayConfigSettings::ReloadCount(), 0);
  // The file appears only after the failed access. The next access succeeds, so a failure isn't
  // remembered.
  assets.Write("CouponDayConfig", "id\topenDay\tvalue1\tvalue2\nint\tint\tfloat\tfloat\n1\t1\t30\t60\n");
  EXPECT_EQ(CouponDayConfigSettings::Get(1)->openDay, 1);
}

TEST(TableLoader, ReloadUpdatesRowsInPlaceAndKeepsRemovedKeys) {
  datatest::TempAssets assets;
  assets.Write("ItemsConfig", "Id\tWeight\tType\nint\tint\tint\n1001\t30\t1\n1002\t30\t1\n");
  // Held across the reload on purpose: readers may keep row pointers, so a reload has to write
  // into the same object.
  const ItemsConfigSetting* first = ItemsConfigSettings::Get(1001);
  int reloads = 0;
  // The callback captures a local by reference and is cleared right after the reload, before that
  // local goes out of scope.
  ItemsConfigSettings::OnReload() = [&] { ++reloads; };
  // Key 1001 comes twice, as 1001 with 5 and as 01001 with 7. A reload accepts that where a first
  // load throws, and the weight ends at 7.
  ItemsConfigSettings::ReloadAllWithString("Id\tWeight\tType\nint\tint\tint\n1006\t40\t1\n1001\t5\t1\n01001\t7\t1\n");
  ItemsConfigSettings::OnReload() = nullptr;
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(ItemsConfigSettings::ReloadCount(), 2);
  EXPECT_EQ(ItemsConfigSettings::Get(1001), first) << "a reload keeps the row object";
  EXPECT_EQ(first->Weight, 7) << "without the duplicate check the later row wins";
  // Key 1002 isn't in the new text and keeps its old row and weight.
  EXPECT_EQ(ItemsConfigSettings::Get(1002)->Weight, 30);
  std::vector<int> ids;
  for (const auto& row : ItemsConfigSettings::GetAll()) ids.push_back(row.Id);
  // Known rows keep their places and new ones go to the end, so 1006 is last although the new text
  // begins with it.
  EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1006}));
  // A failing reload changes nothing.
  EXPECT_THROW(ItemsConfigSettings::ReloadAllWithString("Id\tWeight\tType\nint\tint\tint\n1001\t1\t1\n1002\tx\t1\n"),
               SettingsException);
  // The failing text gives 1001 a weight of 1 before its bad row. Still reading 7 shows that no
  // row is changed until the whole text has converted.
  EXPECT_EQ(first->Weight, 7);
  EXPECT_EQ(ItemsConfigSettings::ReloadCount(), 2);
}

TEST(TableLoader, FloatKeyNeedsAnExactMatch) {
  datatest::TempAssets assets;
  assets.Write("RewardRatio",
               "progress\tweight0\tweight1\tweight2\tweight3\tweight4\nfloat\tint\tint\tint\tint\tint\n"
               "0\t1\t0\t0\t0\t0\n0.2\t0\t1\t0\t0\t0\n");
  EXPECT_NE(RewardRatioSettings::Get(0.2f), nullptr);
  // Lookup has no tolerance: 0.2000001f is a different float from 0.2f and finds nothing, so
  // callers must pass the very value that the table text converts to.
  EXPECT_EQ(RewardRatioSettings::Get(0.2000001f), nullptr);
  EXPECT_EQ(RewardRatioSettings::Get(0.0f)->weight0, 1);
}

TEST(TableLoader, SettingsManagerListsAllTablesInFileNameOrderWithoutLoading) {
  datatest::TempAssets assets;
  auto& list = SettingsManager::GetInstance().SettingsList();
  ASSERT_EQ(list.size(), 24u);
  // Entries are compared by address, so the list must hold the table objects themselves. Ends and
  // two middle places are sampled to pin the order.
  EXPECT_EQ(list.front(), &CouponAmountConfigSettings::Object());
  EXPECT_EQ(list[9], &RewardSettings::Object());
  EXPECT_EQ(list[13], &RewardRatioSettings::Object());
  EXPECT_EQ(list.back(), &TaskConfig2Settings::Object());
  for (IReloadableSettings* table : list) EXPECT_EQ(table->Count(), 0);
  // Reloading skips empty tables, so nothing is read here.
  SettingsManager::GetInstance().AllSettingsReload();
  EXPECT_EQ(GameConfig1Settings::ReloadCount(), 0);
}

TEST(TableLoader, SettingsManagerReloadsTheLoadedTablesInPlace) {
  datatest::TempAssets assets;
  assets.Write("ItemsConfig", "Id\tWeight\tType\nint\tint\tint\n1001\t30\t1\n1002\t30\t1\n");
  assets.Write("QueueConfig", "day\trank\trankQuick\nint\tint\tint\n1\t10\t1\n");
  const ItemsConfigSetting* first = ItemsConfigSettings::Get(1001);
  ASSERT_NE(first, nullptr);
  // Changed on disk: a value, a key gone, a new key, and a duplicate that
  // only the first load refuses.
  assets.Write("ItemsConfig", "Id\tWeight\tType\nint\tint\tint\n1006\t40\t1\n1001\t5\t1\n01006\t45\t1\n");
  // Reloads only tables that already have rows: ItemsConfig has been read and is updated,
  // QueueConfig has a file but was never read and is passed over.
  SettingsManager::GetInstance().AllSettingsReload();
  EXPECT_EQ(ItemsConfigSettings::ReloadCount(), 2);
  EXPECT_EQ(ItemsConfigSettings::Get(1001), first) << "the same row object, updated";
  EXPECT_EQ(first->Weight, 5);
  EXPECT_EQ(ItemsConfigSettings::Get(1002)->Weight, 30) << "rows are never removed";
  // 1006 and 01006 convert to one key, so 40 is overwritten by 45.
  EXPECT_EQ(ItemsConfigSettings::Get(1006)->Weight, 45) << "the later row of the file wins";
  std::vector<int> ids;
  for (const auto& row : ItemsConfigSettings::GetAll()) ids.push_back(row.Id);
  EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1006}));
  EXPECT_EQ(QueueConfigSettings::ReloadCount(), 0) << "a table nobody read stays unread";
  EXPECT_EQ(QueueConfigSettings::Object().Count(), 0);
}

TEST(TableLoader, SettingsManagerReloadsEveryShippedTable) {
  datatest::ShippedAssets assets;
  SettingsManager::LoadAll();
  // The counts are kept in list order, so the comparison after the reload is table by table.
  std::vector<int> counts;
  for (IReloadableSettings* table : SettingsManager::GetInstance().SettingsList()) {
    EXPECT_GE(table->Count(), 1);
    counts.push_back(table->Count());
  }
  const auto* firstTier = RewardConfig2Settings::Get(1);
  // Copied by value, because the reload writes into the very row that firstTier points to.
  const auto tierUnit = firstTier->UnitReward;
  SettingsManager::GetInstance().AllSettingsReload();
  std::vector<int> after;
  for (IReloadableSettings* table : SettingsManager::GetInstance().SettingsList()) after.push_back(table->Count());
  EXPECT_EQ(after, counts);
  // One for LoadAll() and one for the reload. Three tables are sampled, among them the one with a
  // float key.
  EXPECT_EQ(GameConfig1Settings::ReloadCount(), 2);
  EXPECT_EQ(TaskConfig2Settings::ReloadCount(), 2);
  EXPECT_EQ(RewardRatioSettings::ReloadCount(), 2) << "the float-keyed table too";
  EXPECT_EQ(RewardConfig2Settings::Get(1), firstTier);
  EXPECT_EQ(firstTier->UnitReward, tierUnit);
}
