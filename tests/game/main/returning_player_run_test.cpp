// A returning player: what a first run stored is what the next launch shows
// from its first frames on the home page (the top bar, the card stock, the
// task, prize and share buttons) and then on the round page's bar.
#include <gtest/gtest.h>

#include <string>

#include "data/records/data_mgr.h"
#include "data/records/reward_value.h"
#include "data/records/task_data.h"
#include "game/main/game_script.h"
#include "platform/ui/controller.h"
#include "platform/ui/test_driver.h"
#include "support/app/game_run.h"
#include "support/screenshot.h"
#include "support/temp_data_dir.h"
#include "support/ui_lookup.h"

namespace maintest {
namespace {

using testsupport::GameRun;
using testsupport::ShownAt;
using UI::Main::GameScript;

constexpr const char* kHomeBar = "main/home/n16";
constexpr const char* kRoundBar = "main/game/game/nav_bar";

std::string Title(const std::string& path) { return gui::TestDriver::Text(path).value_or("<none at " + path + ">"); }

std::string Page(const std::string& path, const char* controller) {
  gui::Object* obj = gui::TestDriver::Find(path);
  gui::Controller* c = obj && obj->asComponent() ? obj->asComponent()->GetController(controller) : nullptr;
  return c ? c->selectedPage() : "<no controller>";
}

TEST(ReturningPlayerTest, TheNextLaunchShowsWhatTheFirstRunStored) {
  testsupport::TempDataDir dir;
  {
    GameRun first(31, 1.0 / 60, dir.path());
    ASSERT_TRUE(first.RunToHome());
    // The prize switch comes on at the first tick and stays on for good.
    ASSERT_TRUE(first.RunUntil([] { return ShownAt("main/home/btnRealReward"); }, 5));
    ASSERT_TRUE(first.RunUntil([] { return ShownAt("main/home/fissionBtn"); }, 5));
    ASSERT_EQ(Page("main/home/fissionBtn", "redDot"), "yes");
    ASSERT_TRUE(gui::TestDriver::Click("main/home/fissionBtn"));  // its red dot goes for good

    Data::DataMgr& data = Data::DataMgr::Instance();
    data.Reward->AddGold(Data::RewardFrom::Test, 43907 - data.Reward->gold);
    data.Reward->AddDollar(Data::RewardFrom::Test, 1621490 - data.Reward->dollar);
    for (int piece : {1, 2, 3, 4, 5, 16, 17, 18, 30}) data.IphonePuzzleData->AddPuzzle(piece);
    data.Bingo->SetBingoCard(3);
    ASSERT_TRUE(data.TaskData->taskList && !data.TaskData->taskList->empty());
    (*data.TaskData->taskList)[0].taskStatus = Data::TaskData::CLAIM;
    first.Step();
    first.Quit();  // the records are saved
  }

  GameRun second(32, 1.0 / 60, dir.path());
  ASSERT_TRUE(second.RunToHome());
  // The first frame with the home page started, before any balance event
  // or tick could put a counter right.
  EXPECT_EQ(Title(std::string(kHomeBar) + "/gold_icon"), "43,907");
  EXPECT_EQ(Title(std::string(kHomeBar) + "/cash_icon"), "$162.149");
  EXPECT_EQ(Title(std::string(kHomeBar) + "/mobile_icon"), "9/30");
  EXPECT_EQ(Title("main/home/card_count/card_count"), "3");
  EXPECT_EQ(Page("main/home/task_btn", "botStatus"), "1") << "a claimable task";
  EXPECT_TRUE(ShownAt("main/home/btnRealReward"));
  testsupport::SaveShot("main", "returning_player_home");

  // The share entry shows once the SDK reports its switch; the press of the
  // first run keeps its red dot away.
  ASSERT_TRUE(second.RunUntil([] { return ShownAt("main/home/fissionBtn"); }, 2));
  EXPECT_EQ(Page("main/home/fissionBtn", "redDot"), "no");

  // The round page's bar is made after the records are loaded.
  GameScript* main = GameRun::script();
  ASSERT_TRUE(gui::TestDriver::Click("main/home/play_btn"));
  ASSERT_TRUE(second.RunUntil([&] { return main->gamePage() != nullptr; }, 5));
  second.Step();
  EXPECT_EQ(Title(std::string(kRoundBar) + "/gold_icon"), "43,907");
  EXPECT_EQ(Title(std::string(kRoundBar) + "/cash_icon"), "$162.149");
  EXPECT_EQ(Title(std::string(kRoundBar) + "/mobile_icon"), "9/30");
}

}  // namespace
}  // namespace maintest
