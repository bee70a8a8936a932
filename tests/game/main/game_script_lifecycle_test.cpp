// Pause, resume and quit through the engine layer: every loaded record
// reaches the preferences database, the day clock re-syncs on resume.
#include <filesystem>
#include <string>
#include <vector>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/constant_event.h"
#include "framework/save_game.h"
#include "support/event_log.h"
#include "game/game_imports.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "sdk/sdk_time_mgr.h"
#include "support/game/main_scene_test.h"

namespace maintest {

using testsupport::EventLog;
using testsupport::MainSceneTest;

namespace {

namespace Event = Constant::Event;
using Data::DataMgr;

// The stored text of a record, read from the database file afresh.
template <typename T>
std::string StoredOnDisk(const std::filesystem::path& db) {
  prefs::PlayerPrefs::Close();
  EXPECT_TRUE(prefs::PlayerPrefs::Open(db));
  return prefs::PlayerPrefs::GetString(Tavel::SaveGame<T>::KEY());
}

// Changes one member of every loaded record, none of which saves by itself.
void ChangeEveryRecord() {
  DataMgr& m = DataMgr::Instance();
  m.Reward->gold = 4242;
  m.Reward->dollar = 31415;
  m.Bingo->bingoCard = 3;
  m.Game->totalStartTime = 17;
  m.TaskData->playRoundCount = 9;
  m.RateData->showCount = 2;
  m.GameConfigData->isOpenVibrate = false;
}

TEST_F(MainSceneTest, PauseSavesEveryLoadedRecordToTheDatabase) {
  StartMain();
  ChangeEveryRecord();
  ASSERT_EQ(prefs::PlayerPrefs::GetString(Tavel::SaveGame<Data::RewardData>::KEY()).find("4242"), std::string::npos);
  EventLog pauses(Event::OnApplicationPause);
  const int64_t now = engine::WallClock::NowUtcMs();

  // Minimising the window.
  engine::Application::NotifyPause(true);

  EXPECT_EQ(pauses.count(), 1);
  ASSERT_NE(std::any_cast<bool>(&pauses.last()), nullptr);
  EXPECT_TRUE(std::any_cast<bool>(pauses.last()));
  EXPECT_NEAR(static_cast<double>(DataMgr::Instance().Game->lastSaveTime), static_cast<double>(now), 1000.0);
  const auto db = dir_ / "prefs.sqlite";
  EXPECT_NE(StoredOnDisk<Data::RewardData>(db).find("\"gold\":4242"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::RewardData>(db).find("\"dollar\":31415"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::BingoData>(db).find("\"bingoCard\":3"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::GameData>(db).find("\"totalStartTime\":17"), std::string::npos);
  const std::string savedAt = "\"lastSaveTime\":" + std::to_string(DataMgr::Instance().Game->lastSaveTime);
  EXPECT_NE(StoredOnDisk<Data::GameData>(db).find(savedAt), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::TaskData>(db).find("\"playRoundCount\":9"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::RateData>(db).find("\"showCount\":2"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::GameConfigData>(db).find("\"isOpenVibrate\":false"), std::string::npos);
  // The play time is stored at pause.
  EXPECT_TRUE(prefs::PlayerPrefs::HasKey(Sdk::SdkTimeMgr::SDK_TIME_KEY));
}

// An e-mail typed by the player that is not valid UTF-8 sits in a record
// saved before others: every record still reaches the database, the play
// time is stored and the pause is announced, at pause and at quit.
TEST_F(MainSceneTest, TextThatIsNotUtf8HoldsNothingBackAtPauseOrQuit) {
  StartMain();
  ChangeEveryRecord();
  DataMgr& m = DataMgr::Instance();
  m.WithdrawData->datas = std::vector<Data::WithdrawDetail>{{2, "ann\xFF\xFE@mail.com", "2024-05-01 10:00"}};
  m.IphonePuzzleData->frontPuzzle = std::vector<int32_t>{1, 0, 1};
  EventLog pauses(Event::OnApplicationPause);
  TakeLog();

  engine::Application::NotifyPause(true);

  EXPECT_EQ(pauses.count(), 1);
  EXPECT_NE(TakeLog().find("PlayerPrefs_Persist_Data_WithdrawData holds text that is not valid UTF-8"),
            std::string::npos);
  EXPECT_TRUE(prefs::PlayerPrefs::HasKey(Sdk::SdkTimeMgr::SDK_TIME_KEY));
  const auto db = dir_ / "prefs.sqlite";
  EXPECT_NE(StoredOnDisk<Data::WithdrawData>(db).find("\"email\":\"ann\xEF\xBF\xBD"), std::string::npos);
  // The records loaded after it.
  EXPECT_NE(StoredOnDisk<Data::RateData>(db).find("\"showCount\":2"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::IphonePuzzleData>(db).find("\"frontPuzzle\":[1,0,1]"), std::string::npos);

  m.RateData->showCount = 3;
  engine::Engine::Shutdown();
  EXPECT_NE(StoredOnDisk<Data::RateData>(db).find("\"showCount\":3"), std::string::npos);
}

TEST_F(MainSceneTest, ThePausedValuesAreThereInTheNextRun) {
  StartMain();
  DataMgr::Instance().Reward->gold = 777;
  DataMgr::Instance().Bingo->bingoCard = 2;
  engine::Application::NotifyPause(true);
  Restart();
  StartMain();
  EXPECT_EQ(DataMgr::Instance().Reward->gold, 777);
  EXPECT_EQ(DataMgr::Instance().Bingo->bingoCard, 2);
  EXPECT_EQ(Find("main/home/card_count/card_count")->text(), "2");
}

TEST_F(MainSceneTest, ResumeReSyncsTheDayClock) {
  StartMain();
  Run(2.2);
  engine::Application::NotifyPause(true);
  // Ten minutes in the background: no frames run.
  clock_.MoveDeviceTime(10 * 60 * 1000);
  const int64_t before = Data::GameDateMgr::Instance().GetCurTime();
  EXPECT_LT(before, engine::WallClock::NowUtcMs() - 9 * 60 * 1000) << "the day clock only moves with ticks";
  EventLog pauses(Event::OnApplicationPause);

  engine::Application::NotifyPause(false);

  EXPECT_NEAR(static_cast<double>(Data::GameDateMgr::Instance().GetCurTime()),
              static_cast<double>(engine::WallClock::NowUtcMs()), 1000.0);
  ASSERT_EQ(pauses.count(), 1);
  EXPECT_FALSE(std::any_cast<bool>(pauses.last()));
}

TEST_F(MainSceneTest, QuitSavesEveryRecordWithoutPlayTimeOrEvent) {
  // The owners the scene registers with the prize module, and those it removes.
  std::set<const void*> prizeOwners;
  UI::Game::GameImports& imports = UI::Game::Imports();
  imports.PrizeAddListener.Install(
      [&](const void* owner, Real::RealEventType, Real::RealCallBack) { prizeOwners.insert(owner); });
  imports.PrizeRemoveListener.Install([&](const void* owner) { prizeOwners.erase(owner); });
  StartMain();
  ASSERT_FALSE(prizeOwners.empty());
  ChangeEveryRecord();
  EventLog pauses(Event::OnApplicationPause);
  // Closing the window.
  engine::Engine::Shutdown();

  EXPECT_EQ(pauses.count(), 0);
  const auto db = dir_ / "prefs.sqlite";
  EXPECT_NE(StoredOnDisk<Data::RewardData>(db).find("\"gold\":4242"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::BingoData>(db).find("\"bingoCard\":3"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::GameData>(db).find("\"totalStartTime\":17"), std::string::npos);
  EXPECT_EQ(StoredOnDisk<Data::GameData>(db).find("\"lastSaveTime\":0"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::TaskData>(db).find("\"playRoundCount\":9"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::RateData>(db).find("\"showCount\":2"), std::string::npos);
  EXPECT_NE(StoredOnDisk<Data::GameConfigData>(db).find("\"isOpenVibrate\":false"), std::string::npos);
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey(Sdk::SdkTimeMgr::SDK_TIME_KEY)) << "play time is not stored at quit";
  // The prize module keeps no listener of the destroyed behaviour (one left
  // behind would run into freed memory).
  EXPECT_TRUE(prizeOwners.empty());
}

}  // namespace
}  // namespace maintest
