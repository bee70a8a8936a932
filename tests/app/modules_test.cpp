// The game binary's start-up fills every entry of the import tables of the
// SDK, the game and the records, each with the real module's answer.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "data/data_imports.h"
#include "game/game_imports.h"
#include "platform/ui/package.h"
#include "sdk/sdk_imports.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/slot_round_slot.h"
#include "support/game/bare_game_test.h"

namespace {

// The bare world with the packages the installed modules build from.
class ModulesTest : public testsupport::BareGameTest {
 protected:
  void SetUp() override {
    BareGameTest::SetUp();
    for (const char* pkg : {"base", "main", "slot", "random"}) ASSERT_TRUE(gui::Package::AddPackage(pkg)) << pkg;
  }
};

TEST_F(ModulesTest, TheStartUpPathFillsEveryImport) {
  for (const Tavel::ImportEntryBase* e : UI::Game::Imports().entries) ASSERT_FALSE(e->installed()) << e->name();
  for (const Tavel::ImportEntryBase* e : Data::Imports().entries) ASSERT_FALSE(e->installed()) << e->name();
  for (const Tavel::ImportEntryBase* e : Sdk::Imports().entries) ASSERT_FALSE(e->installed()) << e->name();

  app::RegisterScenes();  // what the binary runs before its first scene

  for (const Tavel::ImportEntryBase* e : UI::Game::Imports().entries) EXPECT_TRUE(e->installed()) << e->name();
  for (const Tavel::ImportEntryBase* e : Data::Imports().entries) EXPECT_TRUE(e->installed()) << e->name();
  for (const Tavel::ImportEntryBase* e : Sdk::Imports().entries) EXPECT_TRUE(e->installed()) << e->name();
}

TEST_F(ModulesTest, TheInstalledEntriesAreTheRealModules) {
  app::RegisterScenes();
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

  TakeLog();
  game.AddCoupon(2);
  EXPECT_NE(TakeLog().find("RandomWindowWrapper AddCoupon: 2"), std::string::npos)
      << "the claim flow's payment";

  EXPECT_EQ(game.FissionShowTargetRewardVal(), "$0") << "the sharing manager's entry title";

  EXPECT_EQ(Data::Imports().CreateTaskRewards().size(), 4u) << "the daily tasks' values";
}

}  // namespace
