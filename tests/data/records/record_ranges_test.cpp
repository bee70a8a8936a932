// Numbers in a stored record that the game cannot mean (tampered or
// damaged, but still JSON of the right types): each is read as the member's
// default, or as the value the member's own rule names, with one warning
// naming record and member. Values at the edges of what the game means are
// kept as they are.
#include <functional>
#include <string>
#include <vector>

#include "data/records/records_fixture.h"

using namespace Data;
using datatest::RecordsTest;

namespace {

// Puts one record at a time into the preferences, loads the game, and compares both the log and
// the loaded members with what is expected. Cases supplies the stored texts, their warnings and a
// check on the loaded DataMgr; the first test stores each text, loads with the log captured,
// counts the warnings with Count and then runs the check. The second test follows one repaired
// record through a save and another load. Capturing has to start before Load, because the warnings
// are written while the records are read.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Warnings are matched as parts of the log, so an entry may stop after the value or go on to the
// range and the replacement. An entry containing " = " stands for one member; an entry about a
// list's length does not and is left out of the member count.
struct Case {
  std::string key;   // the record's key
  std::string text;  // what is stored
  // The warnings expected, each once ("" none).
  std::vector<std::string> warnings;
  std::function<void(DataMgr&)> check;
};

// Four tasks of today, the first as given.
std::string Tasks(const std::string& first, int extra = 0) {
  std::string list = first;
  // With extra = 2 this runs for i = 1 to 5 and the list holds 6 tasks, the last two with index 0
  // and 1. Tasks 1 to 3 fit their places, so the warnings expected come from the first task and
  // from the length.
  for (int i = 1; i < 4 + extra; ++i) {
    const int max = i == 1 ? 3 : i == 2 ? 5 : 15;
    list += R"(,{"index":)" + std::to_string(i % 4) + R"(,"ctlStatus":)" + std::to_string(i % 4) + R"(,"max":)" +
            std::to_string(max) +
            R"(,"currentProgress":0,"taskStatus":0,"taskVisData":{"showValue":10,"canMul":true,"rewardType":1}})";
  }
  // The date has to be the fixture's current day: a new day's tasks would replace the list and
  // reset the 2 rounds, and the repair could not be seen.
  return R"({"taskTime":"2024-03-01","playRoundCount":2,"taskList":[)" + list + "]}";
}

// The keys come from SaveGame, so a case stores its text where the loader looks for it.
const std::string kGame = Tavel::SaveGame<GameData>::KEY();
const std::string kBingo = Tavel::SaveGame<BingoData>::KEY();
const std::string kReward = Tavel::SaveGame<RewardData>::KEY();
const std::string kTask = Tavel::SaveGame<TaskData>::KEY();
const std::string kWithdraw = Tavel::SaveGame<WithdrawData>::KEY();
const std::string kRate = Tavel::SaveGame<RateData>::KEY();
const std::string kPuzzle = Tavel::SaveGame<IphonePuzzleData>::KEY();

// One text can break several members at once, each repaired by its own rule. A member missing from
// the warnings must load silently, which is how accepted extremes are tested; GameData and
// BingoData have a second text for such edges.
std::vector<Case> Cases() {
  return {
      {kGame,
       R"({"totalPlayTime":-1,"totalStartTime":9223372036854775807,"lastSaveTime":-9223372036854775808,
           "totalCostBingoCard":-5,"guideStage":7,"slotPlayedCount":0,"lastSelectCardCount":3,"withdrawLimit":4,
           "dollarExpect":-1.5,"coinExpect":3.4e38,"couponActDay":9,"couponStartTimestamp":-9223372036854775808,
           "couponEndTimestamp":253402300800000,"smallWithdrawTimestamp":-1,"queueRank0":5,"queueNumCache":-2})",
       {"GameData.totalPlayTime = -1 is outside 0..9223372036854775807; read as 0",
        "GameData.lastSaveTime = -9223372036854775808 is outside 0..253402300799999; read as 0",
        "GameData.totalCostBingoCard = -5", "GameData.guideStage = 7 is outside 0..3; read as 3",
        "GameData.slotPlayedCount = 0", "GameData.lastSelectCardCount = 3 is outside {1, 2, 4}; read as 1",
        "GameData.withdrawLimit = 4", "GameData.dollarExpect = -1.5", "GameData.couponActDay = 9",
        "GameData.couponStartTimestamp = -9223372036854775808", "GameData.couponEndTimestamp = 253402300800000",
        "GameData.smallWithdrawTimestamp = -1", "GameData.queueRank0 = 5 is outside 9000..9998; read as 0",
        "GameData.queueNumCache = -2"},
       [](DataMgr& m) {
         const GameData& g = *m.Game;
         EXPECT_EQ(g.totalPlayTime, 0);
         EXPECT_EQ(g.totalStartTime, INT64_MAX) << "a counter may hold its type's limit";
         // Points in time end at 253402300799999, while the counter above may go up to the limit
         // of its type.
         EXPECT_EQ(g.lastSaveTime, 0);
         EXPECT_EQ(g.totalCostBingoCard, 0);
         EXPECT_EQ(g.guideStage, 3) << "past the tutorial, as the stage reader takes it";
         EXPECT_EQ(g.slotPlayedCount, 1);
         // 3 lies between accepted values, so this member is held to a set and not to a range.
         EXPECT_EQ(g.lastSelectCardCount, 1);
         EXPECT_EQ(g.withdrawLimit, 0);
         EXPECT_EQ(g.dollarExpect, 0.0f);
         // Just under the largest float, about 3.4028e38, so it is finite and kept without a
         // warning.
         EXPECT_FLOAT_EQ(g.coinExpect, 3.4e38f);
         EXPECT_EQ(g.couponActDay, 0);
         EXPECT_EQ(g.couponStartTimestamp, 0);
         // The stored value is one millisecond past the last one accepted.
         EXPECT_EQ(g.couponEndTimestamp, 0);
         EXPECT_EQ(g.smallWithdrawTimestamp, 0);
         // The replacement 0 is itself outside 9000..9998: a bad rank is not moved to the nearest
         // end.
         EXPECT_EQ(g.queueRank0, 0);
         EXPECT_EQ(g.queueNumCache, 0);
       }},
      {kGame,
       R"({"couponStartTimestamp":9223372036854775807,"couponEndTimestamp":253402300799999,"guideStage":-1,
           "queueRank0":9998,"slotPlayedCount":2147483647,"withdrawLimit":3,"lastSelectCardCount":4})",
       {"GameData.couponStartTimestamp = 9223372036854775807", "GameData.guideStage = -1 is outside 0..3; read as 3"},
       [](DataMgr& m) {
         EXPECT_EQ(m.Game->couponStartTimestamp, 0);
         EXPECT_EQ(m.Game->couponEndTimestamp, 253402300799999) << "the last millisecond of 9999";
         // A stage below the range gives 3 as well, not the nearer 0.
         EXPECT_EQ(m.Game->guideStage, 3);
         EXPECT_EQ(m.Game->queueRank0, 9998);
         EXPECT_EQ(m.Game->slotPlayedCount, INT32_MAX);
         EXPECT_EQ(m.Game->withdrawLimit, 3);
         EXPECT_EQ(m.Game->lastSelectCardCount, 4);
       }},
      {kBingo,
       R"({"bingoCard":-7,"bingoCardCdTime":-9223372036854775808,"freeAddBingoCardCount":21,
           "allCardCdTime":9223372036854775807,"addBallCount":-1,"slotTime":-1})",
       {"BingoData.bingoCard = -7 is outside -1..2147483647; read as -1",
        "BingoData.bingoCardCdTime = -9223372036854775808",
        "BingoData.freeAddBingoCardCount = 21 is outside 0..20; read as 20",
        "BingoData.allCardCdTime = 9223372036854775807",
        "BingoData.addBallCount = -1 is outside 0..10; read as 10", "BingoData.slotTime = -1"},
       [](DataMgr& m) {
         EXPECT_EQ(m.Bingo->bingoCard, -1);
         EXPECT_EQ(m.Bingo->bingoCardCdTime, 0);
         EXPECT_EQ(m.Bingo->freeAddBingoCardCount, 20);
         EXPECT_EQ(m.Bingo->allCardCdTime, 0);
         // A stored -1 becomes 10, the full count a fresh day gives, and not the nearer end 0.
         EXPECT_EQ(m.Bingo->addBallCount, 10);
         EXPECT_EQ(m.Bingo->slotTime, 0);
       }},
      {kBingo, R"({"bingoCard":2147483647,"slotTime":2147483647,"freeAddBingoCardCount":0,"addBallCount":0})", {},
       [](DataMgr& m) {
         EXPECT_EQ(m.Bingo->bingoCard, INT32_MAX);
         EXPECT_EQ(m.Bingo->slotTime, INT32_MAX);
         // Zero is a real value here, a day's grants used up. Treating it as unset would hand out
         // 20 again.
         EXPECT_EQ(m.Bingo->freeAddBingoCardCount, 0);
         EXPECT_EQ(m.Bingo->addBallCount, 0);
       }},
      {kReward,
       R"({"gold":9223372036854775807,"dollar":-9223372036854775808,"amazonCard":-3,"couponCount":-1,
           "couponCalCount":-2147483648})",
       {"RewardData.dollar = -9223372036854775808", "RewardData.amazonCard = -3", "RewardData.couponCount = -1",
        "RewardData.couponCalCount = -2147483648"},
       [](DataMgr& m) {
         EXPECT_EQ(m.Reward->gold, INT64_MAX);
         EXPECT_EQ(m.Reward->dollar, 0);
         EXPECT_EQ(m.Reward->amazonCard, 0);
         EXPECT_EQ(m.Reward->couponCount, 0);
         EXPECT_EQ(m.Reward->couponCalCount, 0);
       }},
      {kTask,
       Tasks(R"({"index":3,"ctlStatus":-8,"max":2147483647,"currentProgress":-1,"taskStatus":9,
                 "taskVisData":{"showValue":-100,"canMul":false,"rewardType":99}})",
             2),
       {"TaskData.taskList holds 6 tasks", "TaskData.taskList[0].index = 3 is outside 0..0; read as 0",
        "TaskData.taskList[0].ctlStatus = -8", "TaskData.taskList[0].max = 2147483647 is outside 1..1; read as 1",
        "TaskData.taskList[0].currentProgress = -1", "TaskData.taskList[0].taskStatus = 9 is outside {0, 1, 2}",
        "TaskData.taskList[0].taskVisData.showValue = -100", "TaskData.taskList[0].taskVisData.rewardType = 99"},
       [](DataMgr& m) {
         // A failed ASSERT leaves just this lambda, which is enough to keep the lines below from
         // reading a missing or short list; the loop over the cases goes on.
         ASSERT_TRUE(m.TaskData->taskList);
         ASSERT_EQ(m.TaskData->taskList->size(), 4u);
         const TaskDetail& t = m.TaskData->taskList->front();
         // A 3 would fit the fourth task, but the accepted index depends on the place in the list,
         // and the first place takes 0 alone. The same goes for max, which is 1..1 here.
         EXPECT_EQ(t.index, 0);
         EXPECT_EQ(t.ctlStatus, TaskData::TASK1);
         EXPECT_EQ(t.max, TaskData::TASK1_MAX);
         EXPECT_EQ(t.currentProgress, 0);
         EXPECT_EQ(t.taskStatus, TaskData::NOT_FINISH);
         EXPECT_EQ(t.taskVisData.showValue, 0);
         EXPECT_EQ(t.taskVisData.rewardType, Constant::RewardType::RewardTypeNone);
         EXPECT_EQ(m.TaskData->playRoundCount, 2) << "the tasks are today's: kept";
         EXPECT_EQ((*m.TaskData->taskList)[3].max, TaskData::TASK4_MAX);
       }},
      {kTask, R"({"taskTime":"2024-03-01","playRoundCount":-1})", {"TaskData.playRoundCount = -1"},
       [](DataMgr& m) { EXPECT_EQ(m.TaskData->playRoundCount, 0); }},
      {kWithdraw, R"({"datas":[{"type":7,"email":"a@b.com","date":"x"},{"type":99,"email":"c@d.com","date":"y"}]})",
       {"WithdrawData.datas[1].type = 99 is outside 1..7; read as 0"},
       [](DataMgr& m) {
         ASSERT_EQ(m.WithdrawData->datas->size(), 2u);
         EXPECT_EQ((*m.WithdrawData->datas)[0].type, WithdrawDetail::WITHDRAW_SMALL);
         // 0 is no accepted type either, so the entry stays recognisable as one without a usable
         // type.
         EXPECT_EQ((*m.WithdrawData->datas)[1].type, 0);
         EXPECT_EQ((*m.WithdrawData->datas)[1].email, "c@d.com") << "the request itself is kept";
       }},
      {kRate, R"({"lastShowTime":-9223372036854775808,"showCount":-1,"hasRate":true})",
       {"RateData.lastShowTime = -9223372036854775808", "RateData.showCount = -1"},
       [](DataMgr& m) {
         EXPECT_EQ(m.RateData->lastShowTime, 0);
         EXPECT_EQ(m.RateData->showCount, 0);
         EXPECT_TRUE(m.RateData->hasRate);
       }},
      {kPuzzle, R"({"frontPuzzle":[1,2,0,-1,1,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1],"backPuzzle":[1]})",
       {"IphonePuzzleData.frontPuzzle holds 20 entries", "IphonePuzzleData.frontPuzzle[1] = 2",
        "IphonePuzzleData.frontPuzzle[3] = -1"},
       [](DataMgr& m) {
         // The 20 entries are cut to 15, dropping the five trailing ones, and the 2 and the -1
         // become 0.
         const std::vector<int32_t> front = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
         EXPECT_EQ(*m.IphonePuzzleData->frontPuzzle, front);
         EXPECT_EQ(*m.IphonePuzzleData->backPuzzle, std::vector<int32_t>{1}) << "a short side is filled when used";
         // Two ones in front and one in back. With the five surplus entries kept it would be 8.
         EXPECT_EQ(m.IphonePuzzleData->Count(), 3);
       }},
  };
}

}  // namespace

TEST_F(RecordsTest, NumbersOutsideWhatTheGameMeansAreReadAsDefaultsWithOneWarningEach) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.text.substr(0, 80));
    Restart();
    // Records left from the case before would be loaded too and could add warnings of their own.
    prefs::PlayerPrefs::DeleteAll();  // a player with only this record stored
    prefs::PlayerPrefs::SetString(c.key, c.text);
    engine::Log::Capture(true);
    Mgr().LoadConfigData();
    Mgr().Load();
    const std::string log = engine::Log::Captured();
    engine::Log::Capture(false);
    size_t members = 0;
    for (const std::string& w : c.warnings) {
      EXPECT_EQ(Count(log, w), 1u) << w << "\n" << log;
      // The task case lists 8 warnings, of which 7 name a member; the one about 6 tasks has no " =
      // ".
      if (w.find(" = ") != std::string::npos) ++members;
    }
    // Catches warnings the case does not list: an extra member reported raises the log's count
    // above the expected one.
    EXPECT_EQ(Count(log, "is outside"), members) << "one warning per member, none for the others\n" << log;
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(c.key + ".corrupt")) << "the text itself reads";
    c.check(Mgr());
  }
}

TEST_F(RecordsTest, ARepairedRecordIsStoredRepairedAndReadsQuietlyNextTime) {
  // The record has one bad member, one good one, and no hasRate at all.
  prefs::PlayerPrefs::SetString(kRate, R"({"lastShowTime":-9223372036854775808,"showCount":2})");
  Mgr().Load();
  EXPECT_EQ(Stored<RateData>(), R"({"lastShowTime":-9223372036854775808,"showCount":2})")
      << "nothing is written at load";
  Cache().Save();
  // The save writes the whole record from memory: the repaired 0, the 2 as it was, and the absent
  // hasRate with its default.
  EXPECT_EQ(Stored<RateData>(), R"({"lastShowTime":0,"showCount":2,"hasRate":false})");
  Restart();
  engine::Log::Capture(true);
  Mgr().Load();
  // Searching for the record's name with the dot finds a warning about any of its members, so the
  // 0 written by the repair must itself be an accepted value.
  EXPECT_EQ(engine::Log::Captured().find("RateData."), std::string::npos);
  engine::Log::Capture(false);
}
