// The app's start-up wires every module into the import tables of the SDK,
// the game and the records; each module's Install() fills its own group and
// nothing else, and each table lists its entries group by group.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/modules.h"
#include "data/data_imports.h"
#include "framework/utils/ienumerable_extensions.h"
#include "game/game_imports.h"
#include "game/task/task_value_generator.h"
#include "platform/ui/package.h"
#include "prize/prize_install.h"
#include "prize/ui/prize_ui_install.h"
#include "rewards/cashout/cashout_install.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_machine_install.h"
#include "rewards/slot/slot_round_slot.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_imports.h"
#include "sharing/fission_install.h"
#include "support/game/bare_game_test.h"
#include "support/app/game_run.h"
#include "testmode/test_mode_install.h"

namespace {

// The list keeps addresses taken on the first call, so the tests count on each Imports() handing
// back the same object after resets and installs.
const std::vector<const Tavel::ImportTable*>& Tables() {
  static const std::vector<const Tavel::ImportTable*> tables = {&Sdk::Imports(), &Data::Imports(),
                                                                &UI::Game::Imports()};
  return tables;
}

// Has to clear each table that Tables() lists: an entry left over from an earlier test or case
// would count as installed in the next one.
void ResetAll() {
  UI::Game::ResetImports();
  Data::ResetImports();
  Sdk::ResetImports();
}

// The bare world with the packages the installed modules build from.
class ModulesTest : public testsupport::BareGameTest {
 protected:
  // A failed ASSERT_TRUE here makes gtest skip the test body, so no test builds objects from a
  // package that did not load; TearDown still runs.
  void SetUp() override {
    BareGameTest::SetUp();
    for (const char* pkg : {"base", "main", "slot", "random"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
  }
  // Sharing goes first, while the bare world still stands. This runs after each test of the
  // fixture, so Uninstall() must also bear a call when sharing is not installed or has already
  // gone.
  void TearDown() override {
    AppSettings::Fission::Uninstall();
    BareGameTest::TearDown();
  }
};

// A plain TEST, since GameRun brings up its own engine. The first loop proves the tables are
// empty, so whatever the second loop finds installed was filled by GameRun.
TEST(StartUp, TheBinarysStartUpFillsEveryImport) {
  ResetAll();
  for (const Tavel::ImportTable* table : Tables())
    for (const Tavel::ImportEntryBase* e : table->entries) ASSERT_FALSE(e->installed()) << e->name();

  testsupport::GameRun run(1, 1.0 / 60.0);  // the binary's SetUpEngine and first scene

  for (const Tavel::ImportTable* table : Tables())
    for (const Tavel::ImportEntryBase* e : table->entries) EXPECT_TRUE(e->installed()) << e->name();
}

// An installed entry could still lead to the wrong code, so this test calls through the entries
// and tells the real module by the result's dynamic type, its log line or its value.
TEST_F(ModulesTest, TheInstalledEntriesAreTheRealModules) {
  app::InstallModules(app::Options{});
  UI::Game::GameImports& game = UI::Game::Imports();

  std::unique_ptr<UI::Game::RoundSlot> slot = game.CreateRoundSlot(UI::Game::RoundSlotContext{});
  EXPECT_NE(dynamic_cast<UI::Slot::SlotRoundSlot*>(slot.get()), nullptr) << "the slot machine";

  auto notARow = gui::MakeObject<gui::Component>();
  EXPECT_EQ(game.CreateAddBallRow(notARow.get()), nullptr) << "the multiplier row's driver declines other rows";

  UI::Task::TaskRewardMeta meta;
  meta.value = 300;
  gui::Owned<gui::Component> overlay = game.CreateTaskClaimOverlay(meta, nullptr, [] {});
  EXPECT_NE(dynamic_cast<UI::RandomWin::RandomWindowWrapper*>(overlay.get()), nullptr) << "the claim overlay";
  overlay.reset();

  // The result is dropped: lines logged up to here by the install and the overlay are taken out,
  // so the text found below comes from AddCoupon(2).
  TakeLog();
  game.AddCoupon(2);
  EXPECT_NE(TakeLog().find("RandomWindowWrapper AddCoupon: 2"), std::string::npos)
      << "the claim flow's payment";

  EXPECT_EQ(game.FissionShowTargetRewardVal(), "$0") << "the sharing manager's entry title";

  EXPECT_EQ(Data::Imports().CreateTaskRewards().size(), 4u) << "the daily tasks' values";
}

// The switch is shared by the process. It is cleared before the install, so that one set by an
// earlier test cannot satisfy the check, and cleared again for the tests that follow.
TEST_F(ModulesTest, TheFrameworksWeightedPickLogsUnderTheSdksSwitch) {
  namespace IE = Other::IEnumerableExtensions;
  IE::SetLogSwitch(nullptr);
  app::InstallModules(app::Options{});
  ASSERT_TRUE(Sdk::DebugUtils::IsLog()) << "the bare world's SDK logs";
  EXPECT_TRUE(IE::LogEnabled());
  IE::SetLogSwitch(nullptr);
}

// Each case starts from empty tables, runs one Install() and compares every entry of all three
// tables with the case's groups. For cash-out, the entries of game.cashout must be installed and
// those of the other groups, the SDK's and the records' included, must not.
TEST_F(ModulesTest, EachModuleFillsItsOwnGroupAndNothingElse) {
  UI::Game::GameImports& game = UI::Game::Imports();
  Data::DataImports& data = Data::Imports();
  struct Case {
    const char* module;
    std::function<void()> install;
    // Groups are matched by address, taken before the first ResetAll(), so a reset must clear them
    // in place and not build new ones.
    std::set<const Tavel::ImportGroup*> groups;
  };
  const std::vector<Case> cases = {
      {"the slot machine", UI::Slot::InstallSlotMachine, {&game.slot}},
      {"cash-out", UI::Cashout::Install, {&game.cashout}},
      {"the phone puzzle", UI::Iphone::Install, {&game.phonePuzzle}},
      {"the prize logic", Real::Install, {&game.prize}},
      {"the prize windows", Real::ui::InstallViews, {&game.prizeViews}},
      {"test mode", AppSettings::UI::Test::Install, {&game.testMode}},
      {"sharing", AppSettings::Fission::Install, {&game.sharing, &Sdk::Imports().sharing}},
      {"the daily tasks", UI::Task::TaskValueGenerator::Install, {&data.tasks}},
  };
  // Collects the groups claimed so far. insert() reports false when a second case claims the same
  // group, and the loop after the cases names each group that none claimed, so a new import group
  // needs a case here.
  std::set<const Tavel::ImportGroup*> covered;
  for (const Case& c : cases) {
    ResetAll();
    c.install();
    for (const Tavel::ImportTable* table : Tables())
      for (const Tavel::ImportEntryBase* e : table->entries)
        EXPECT_EQ(e->installed(), c.groups.count(&e->group()) > 0) << c.module << ": " << e->name();
    for (const Tavel::ImportGroup* g : c.groups) EXPECT_TRUE(covered.insert(g).second) << g->module();
  }
  for (const Tavel::ImportTable* table : Tables())
    for (const Tavel::ImportGroup* g : table->groups) EXPECT_EQ(covered.count(g), 1u) << g->module() << ": no case";
}

// Sharing fills groups in two tables, the game's and the SDK's. Uninstall() must empty both at
// once, and an entry of any other group must stay installed.
TEST_F(ModulesTest, SharingGoesAsAGroupAndLeavesTheOtherModules) {
  app::InstallModules(app::Options{});
  AppSettings::Fission::Uninstall();
  const std::set<const Tavel::ImportGroup*> sharing = {&UI::Game::Imports().sharing, &Sdk::Imports().sharing};
  for (const Tavel::ImportTable* table : Tables())
    for (const Tavel::ImportEntryBase* e : table->entries)
      EXPECT_EQ(e->installed(), sharing.count(&e->group()) == 0) << e->name();
}

// Joins the groups' entries in order and compares the result with the table's own list, so an
// entry that is missing, repeated or out of order fails. The check for empty groups is separate
// because such a group would add nothing to the joined list and pass unnoticed.
TEST(ImportTables, ListTheirEntriesGroupByGroup) {
  for (const Tavel::ImportTable* table : Tables()) {
    Tavel::ImportList byGroup;
    for (const Tavel::ImportGroup* g : table->groups) {
      EXPECT_FALSE(g->entries().empty()) << g->module();
      byGroup.insert(byGroup.end(), g->entries().begin(), g->entries().end());
    }
    EXPECT_EQ(byGroup, table->entries);
  }
}

}  // namespace
