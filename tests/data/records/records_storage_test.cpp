// The eight records in the real preferences database: defaults and JSON
// names, a full round trip through a restart, partial and unreadable texts,
// and the start-up load.
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "data/records/records_fixture.h"
#include "platform/ui/config.h"

using namespace Data;
using datatest::RecordsTest;
using Json = nlohmann::ordered_json;

namespace {

// Parsing into ordered_json keeps the members in the order ToJson wrote them, so a comparison of
// dumps checks the order as well as the names and values. Text that is not JSON makes parse throw,
// which fails the calling test.
template <typename T>
Json AsJson(const T& record) {
  return Json::parse(record.ToJson());
}

}  // namespace

TEST_F(RecordsTest, DefaultsAndJsonNamesOfEveryRecord) {
  struct Case {
    std::string name;
    Json actual;
    Json expected;
  };
  // The records are built directly, without the data manager, so these are the bare constructor
  // values. That is why taskList, datas and both puzzle sides are null here, while the first-start
  // test finds them filled after Load.
  const std::vector<Case> cases = {
      {"GameConfigData", AsJson(GameConfigData{}),
       Json::parse(R"({"isClickSoundSwitch":false,"isClickVibrateSwitch":false,"isOpenSound":false,"isOpenVibrate":false})")},
      {"GameData", AsJson(GameData{}),
       Json::parse(R"({"totalPlayTime":0,"totalStartTime":0,"lastSaveTime":0,"totalCostBingoCard":0,"guideStage":0,
         "isUsedGameItems":false,"slotPlayedCount":1,"isAddedBall":false,"isShowSlotGuide":false,"lastSelectCardCount":1,
         "isGetLuckyAB":false,"withdrawLimit":0,"dollarExpect":0.0,"coinExpect":0.0,"isCouponInit":false,"couponActDay":0,
         "couponStartTimestamp":0,"couponEndTimestamp":0,"smallWithdrawTimestamp":0,"queueRank0":0,"queueNumCache":0,
         "isNewUser":false})")},
      {"BingoData", AsJson(BingoData{}),
       Json::parse(R"({"bingoCard":-1,"bingoCardCdTime":0,"freeAddBingoCardCount":20,"isUseTripleItems":false,
         "isUseAddGoldItems":false,"isUseMustHitItems":false,"isUseAnyDaubItems":false,"allCardCdTime":0,
         "isFirstFourCardMode":true,"addBallCount":10,"slotTime":0,"cardResetDay":null})")},
      {"RewardData", AsJson(RewardData{}),
       Json::parse(R"({"gold":0,"dollar":0,"amazonCard":0,"couponCount":0,"couponCalCount":0})")},
      {"TaskData", AsJson(TaskData{}), Json::parse(R"({"taskTime":null,"playRoundCount":0,"taskList":null})")},
      {"WithdrawData", AsJson(WithdrawData{}), Json::parse(R"({"datas":null})")},
      {"RateData", AsJson(RateData{}), Json::parse(R"({"lastShowTime":0,"showCount":0,"hasRate":false})")},
      {"IphonePuzzleData", AsJson(IphonePuzzleData{}), Json::parse(R"({"frontPuzzle":null,"backPuzzle":null})")},
  };
  // Dumps are compared because Json equality treats 0 and 0.0 as the same number. As text they
  // differ, so dollarExpect must be written as a float and gold as an integer.
  for (const Case& c : cases) EXPECT_EQ(c.actual.dump(), c.expected.dump()) << c.name;
  // The key is a fixed prefix plus the type's name. Renaming a record type would make the game
  // look under a new key and miss what players have already stored.
  EXPECT_EQ(Tavel::SaveGame<GameData>::KEY(), "PlayerPrefs_Persist_Data_GameData");
  EXPECT_EQ(Tavel::SaveGame<IphonePuzzleData>::KEY(), "PlayerPrefs_Persist_Data_IphonePuzzleData");
}

TEST_F(RecordsTest, FirstStartMakesListsAndTasksAndRunsNoReset) {
  EXPECT_EQ(Stored<IphonePuzzleData>(), "");
  // The counter has to exist before the load, or a reset event triggered during Load would go
  // unseen and the zero count below would prove nothing.
  datatest::EventCounter cards(Constant::Event::OnBingoCardChanged);
  Mgr().LoadConfigData();
  Mgr().Load();
  ASSERT_TRUE(Mgr().IphonePuzzleData->frontPuzzle);
  EXPECT_EQ(*Mgr().IphonePuzzleData->frontPuzzle, std::vector<int32_t>(15, 0));
  EXPECT_EQ(*Mgr().IphonePuzzleData->backPuzzle, std::vector<int32_t>(15, 0));
  // The stored text is read, not the object. This test never calls Save, so the load itself must
  // have written the new lists.
  EXPECT_EQ(Json::parse(Stored<IphonePuzzleData>())["backPuzzle"].size(), 15u) << "saved at once";
  EXPECT_EQ(Stored<WithdrawData>(), R"({"datas":[]})");
  Json tasks = Json::parse(Stored<TaskData>());
  // The date is the fixture's device day, noon on 1 March 2024 in Berlin. The showValue checked
  // below comes from the fixed rewards that StartRun installs before the load.
  EXPECT_EQ(tasks["taskTime"], "2024-03-01");
  ASSERT_EQ(tasks["taskList"].size(), 4u);
  EXPECT_EQ(tasks["taskList"][3]["max"], 15);
  EXPECT_EQ(tasks["taskList"][2]["taskVisData"]["showValue"], 5000);
  EXPECT_EQ(cards.count(), 0) << "lastSaveTime 0 runs no daily reset";
  EXPECT_EQ(Mgr().Bingo->bingoCard, -1);
  EXPECT_EQ(Stored<GameData>(), "") << "nothing else is written";
}

// The values set here differ from the constructor's, so a member that is not written or not read
// back returns as its default and shows up in the text comparison.
TEST_F(RecordsTest, EveryMemberSurvivesARestart) {
  Mgr().LoadConfigData();
  Mgr().Load();
  DataMgr& m = Mgr();
  m.GameConfigData->isClickSoundSwitch = true;
  m.GameConfigData->isOpenVibrate = true;
  *m.Game = GameData{};
  m.Game->totalPlayTime = 12;
  m.Game->totalStartTime = 13;
  // One hour before the fixture's noon and on the same day, so the load after the restart sees no
  // change of day. An earlier day could set off the daily reset, which would alter records and
  // break the comparison.
  m.Game->lastSaveTime = datatest::Local(2024, 3, 1, 11, 0);
  m.Game->totalCostBingoCard = 40;
  m.Game->guideStage = 3;
  m.Game->isUsedGameItems = true;
  m.Game->slotPlayedCount = 4;
  m.Game->isAddedBall = true;
  m.Game->isShowSlotGuide = true;
  m.Game->lastSelectCardCount = 4;
  m.Game->isGetLuckyAB = true;
  m.Game->withdrawLimit = 2;
  m.Game->dollarExpect = 0.3f;
  m.Game->coinExpect = 1234.5f;
  m.Game->isCouponInit = true;
  m.Game->couponActDay = 1;
  // This is 10:46:40 UTC on 1 March, 800 seconds before the device clock's 11:00 UTC. The end is
  // 11:00 UTC on 4 March, so the device time lies inside the coupon period when the records are
  // loaded again.
  m.Game->couponStartTimestamp = 1709290000000;
  m.Game->couponEndTimestamp = 1709550000000;
  m.Game->smallWithdrawTimestamp = 1709300000000;
  m.Game->queueRank0 = 9321;
  m.Game->queueNumCache = 8000;
  m.Game->isNewUser = true;
  m.Bingo->bingoCard = 3;
  m.Bingo->bingoCardCdTime = 1709295000000;
  m.Bingo->freeAddBingoCardCount = 7;
  m.Bingo->isUseTripleItems = true;
  m.Bingo->isUseAnyDaubItems = true;
  // This is 23:00 UTC on 1 March, which is midnight in Berlin. Like bingoCardCdTime (12:10 UTC),
  // it is still ahead of the device clock at the second load.
  m.Bingo->allCardCdTime = 1709334000000;
  m.Bingo->isFirstFourCardMode = false;
  m.Bingo->addBallCount = 2;
  m.Bingo->slotTime = 9;
  m.Reward->gold = 9'000'000'000'000LL;  // beyond 32 bits
  m.Reward->dollar = 1'234'567;
  m.Reward->amazonCard = 17;
  m.Reward->couponCount = 5;
  m.Reward->couponCalCount = 25;
  m.TaskData->playRoundCount = 2;
  (*m.TaskData->taskList)[0].taskStatus = TaskData::DONE;
  m.WithdrawData->datas->emplace_back(WithdrawDetail::WITHDRAW_SMALL, "me@example.com", "2024-03-01 12:00");
  m.RateData->lastShowTime = 1709290000001;
  m.RateData->showCount = 2;
  m.RateData->hasRate = true;
  // One piece for each side: 3 lands in frontPuzzle[2] and 30 in backPuzzle[14], so both lists
  // carry something other than zeros.
  m.IphonePuzzleData->AddPuzzle(3);
  m.IphonePuzzleData->AddPuzzle(30);

  // The texts are taken before Save, so a change made by saving, closing or loading would also
  // show as a difference.
  const std::vector<std::string> before = {
      m.GameConfigData->ToJson(), m.Game->ToJson(),         m.Bingo->ToJson(),    m.Reward->ToJson(),
      m.TaskData->ToJson(),       m.WithdrawData->ToJson(), m.RateData->ToJson(), m.IphonePuzzleData->ToJson()};
  // Most members above were changed by plain assignment, which stores nothing. They have to be
  // saved before Restart closes the database.
  Cache().Save();
  Restart();
  Mgr().LoadConfigData();
  Mgr().Load();
  // The manager is fetched again because m belongs to the run that Restart ended.
  DataMgr& n = Mgr();
  const std::vector<std::string> after = {
      n.GameConfigData->ToJson(), n.Game->ToJson(),         n.Bingo->ToJson(),    n.Reward->ToJson(),
      n.TaskData->ToJson(),       n.WithdrawData->ToJson(), n.RateData->ToJson(), n.IphonePuzzleData->ToJson()};
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
  // Equal texts alone could hide a value that ToJson cuts short the same way both times. These
  // checks compare against the numbers first assigned.
  EXPECT_EQ(n.Reward->gold, 9'000'000'000'000LL);
  EXPECT_FLOAT_EQ(n.Game->coinExpect, 1234.5f);
  EXPECT_EQ((*n.WithdrawData->datas)[0].email, "me@example.com");
}

TEST_F(RecordsTest, PartialAndEmptyTextsKeepConstructorValues) {
  // Only one member is given, along with a name the record does not know. The unknown name must
  // not spoil the load, and addBallCount must stay at the constructor's 10 rather than fall to
  // zero.
  prefs::PlayerPrefs::SetString(Tavel::SaveGame<BingoData>::KEY(), R"({"bingoCard":4,"unknown":true})");
  prefs::PlayerPrefs::SetString(Tavel::SaveGame<GameData>::KEY(), "{}");
  prefs::PlayerPrefs::SetString(Tavel::SaveGame<RewardData>::KEY(), "   ");
  Mgr().Load();
  EXPECT_EQ(Mgr().Bingo->bingoCard, 4);
  EXPECT_EQ(Mgr().Bingo->addBallCount, 10);
  EXPECT_TRUE(Mgr().Bingo->isFirstFourCardMode);
  EXPECT_EQ(Mgr().Game->slotPlayedCount, 1);
  EXPECT_EQ(Mgr().Reward->gold, 0);
}

TEST_F(RecordsTest, AnUnreadableRecordStartsFreshAndIsKeptAside) {
  // This is valid JSON with the wrong type for gold. The good dollar value of 5 is dropped too:
  // the record starts fresh as a whole and is never half filled.
  const std::string bad = R"({"gold":"lots","dollar":5})";
  prefs::PlayerPrefs::SetString(Tavel::SaveGame<RewardData>::KEY(), bad);
  // The second kind of damage is text that does not parse at all. The load must still go on to
  // give the tasks a usable list.
  prefs::PlayerPrefs::SetString(Tavel::SaveGame<TaskData>::KEY(), "{not json");
  Mgr().Load();
  EXPECT_EQ(Mgr().Reward->gold, 0);
  EXPECT_EQ(Mgr().Reward->dollar, 0);
  EXPECT_EQ(prefs::PlayerPrefs::GetString(Tavel::SaveGame<RewardData>::KEY() + ".corrupt"), bad);
  EXPECT_EQ(Mgr().TaskData->taskList->size(), 4u) << "fresh tasks for the day";
}

TEST_F(RecordsTest, ARecordStoredUnderAnotherTypeTagIsKeptAsideNotLost) {
  Mgr().Load();
  Mgr().Reward->gold = 123456;
  Mgr().Reward->dollar = 78900;
  Mgr().Reward->AddCoupon(RewardFrom::Test, 12);  // saves
  // The text has to be read now, while the preferences are still open. It is the reference for the
  // backup checks below.
  const std::string text = Stored<RewardData>();
  // Ending the run closes the preferences, so the direct SQLite connection below is not working
  // beside the game's own.
  EndRun();
  // The row's type tag says integer, its value is the record's text.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  const std::string sql = "UPDATE prefs SET type = 0 WHERE key = '" + Tavel::SaveGame<RewardData>::KEY() + "'";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  // Capturing starts before the database is opened, so the message is caught whether opening or
  // loading reports the entry.
  engine::Log::Capture(true);
  StartRun(false);
  Mgr().Load();
  const std::string log = engine::Log::Captured();
  const std::string backup = Tavel::SaveGame<RewardData>::KEY() + ".corrupt";
  EXPECT_EQ(Mgr().Reward->gold, 0) << "the run starts from defaults";
  EXPECT_EQ(prefs::PlayerPrefs::GetString(backup), text) << "coins, dollars and coupons are kept";
  EXPECT_NE(log.find("entry " + Tavel::SaveGame<RewardData>::KEY() + " in"), std::string::npos) << log;
  EXPECT_NE(log.find("(type tag 0 with a text value); kept under " + backup), std::string::npos) << log;

  // The next saves write the fresh record beside the copy, not over it.
  Mgr().Reward->gold = 5;
  Cache().Save();
  Restart();
  Mgr().Load();
  EXPECT_EQ(Mgr().Reward->gold, 5);
  EXPECT_EQ(prefs::PlayerPrefs::GetString(backup), text);
  // The backup was only compared with text, so this shows that text really held the player's
  // amounts and not a default record.
  EXPECT_NE(text.find(R"("gold":123456,"dollar":78900)"), std::string::npos) << text;
}

TEST_F(RecordsTest, SwitchesOfAPlayerWhoNeverTouchedThemAreOn) {
  struct Case {
    bool clickSound, openSound, clickVibrate, openVibrate;
    bool soundAfter, vibrateAfter;
  };
  // A click flag of false means the player never touched that switch, and it comes on. With the
  // flag true the stored value counts, so true with false stays off. The third and fourth cases
  // mix the two states to show that sound and vibration are decided separately.
  for (const Case& c : std::vector<Case>{{false, false, false, false, true, true},
                                         {true, false, true, false, false, false},
                                         {true, true, false, false, true, true},
                                         {false, false, true, true, true, true}}) {
    GameConfigData stored;
    stored.isClickSoundSwitch = c.clickSound;
    stored.isOpenSound = c.openSound;
    stored.isClickVibrateSwitch = c.clickVibrate;
    stored.isOpenVibrate = c.openVibrate;
    prefs::PlayerPrefs::SetString(Tavel::SaveGame<GameConfigData>::KEY(), stored.ToJson());
    Restart();
    Mgr().LoadConfigData();
    EXPECT_EQ(Mgr().GameConfigData->isOpenSound, c.soundAfter);
    EXPECT_EQ(Mgr().GameConfigData->isOpenVibrate, c.vibrateAfter);
    EXPECT_EQ(gui::Config::clickSoundEnabled(), c.soundAfter);
    // Turning a switch on happens in memory at each load. The stored text keeps its false flags,
    // so an untouched switch can still be told from one the player turned off.
    EXPECT_EQ(Stored<GameConfigData>(), stored.ToJson()) << "nothing is saved";
  }
  // These settings are static and outlive the test, so they are put back for whatever runs next in
  // the same process.
  gui::Config::ResetDefaults();
}
