// Daily tasks (renewal and progress) and the phone-puzzle pieces.
#include <nlohmann/json.hpp>

#include "data/data_imports.h"
#include "data/records/records_fixture.h"

using namespace Data;
using datatest::EventCounter;
using datatest::RecordsTest;

class TasksTest : public RecordsTest {
 protected:
  // The base set-up must come first, since it opens the preferences and installs the task rewards.
  // Load then makes the day's four tasks that the tests start from.
  void SetUp() override {
    RecordsTest::SetUp();
    Mgr().Load();
  }
  TaskData& Tasks() { return *Mgr().TaskData; }
  // Reads the list through the manager on each call, so it also sees a list that was replaced by a
  // renewal. The list must exist.
  std::vector<int> Statuses() {
    std::vector<int> s;
    for (const TaskDetail& t : *Tasks().taskList) s.push_back(t.taskStatus);
    return s;
  }
};

TEST_F(TasksTest, RoundsOfOneDay) {
  const int N = TaskData::NOT_FINISH, C = TaskData::CLAIM;
  struct Step {
    int round;
    std::vector<int> statuses;
  };
  // The targets are 1, 3, 5 and 15 rounds, and a task becomes claimable in the very round that
  // reaches its target. Rounds 2, 4 and 14 check that nothing turns early, and round 16 that
  // nothing turns back.
  const std::vector<Step> steps = {{1, {C, N, N, N}},  {2, {C, N, N, N}},  {3, {C, C, N, N}},  {4, {C, C, N, N}},
                                   {5, {C, C, C, N}},  {14, {C, C, C, N}}, {15, {C, C, C, C}}, {16, {C, C, C, C}}};
  int played = 0;
  for (const Step& step : steps) {
    // Rounds add up across the steps: going from step 5 to step 14 plays nine more.
    while (played < step.round) {
      Mgr().UpdateTask();
      ++played;
    }
    EXPECT_EQ(Statuses(), step.statuses) << "after round " << step.round;
  }
  const auto& list = *Tasks().taskList;
  // The first task, with a target of 1, stays at 1, while the second and fourth follow the round
  // count to 16.
  EXPECT_EQ(list[0].currentProgress, 1);
  EXPECT_EQ(list[1].currentProgress, 16) << "progress counts on past the target";
  EXPECT_EQ(list[3].currentProgress, 16);
  EXPECT_EQ(Tasks().playRoundCount, 16);
  EXPECT_EQ(nlohmann::json::parse(Stored<TaskData>())["playRoundCount"], 16) << "saved each round";
}

TEST_F(TasksTest, TheRoundCountStopsAtItsLimit) {
  // One more round would overflow the 32-bit count. The second task also ends at the limit after a
  // single update, so its progress is taken from the round count and not raised by one.
  Tasks().playRoundCount = INT32_MAX;
  Mgr().UpdateTask();
  EXPECT_EQ(Tasks().playRoundCount, INT32_MAX);
  EXPECT_EQ((*Tasks().taskList)[1].currentProgress, INT32_MAX);
}

TEST_F(TasksTest, AClaimedTaskStaysDone) {
  (*Tasks().taskList)[1].taskStatus = TaskData::DONE;
  // Three rounds reach this task's target of 3. Setting it back to CLAIM at that point would offer
  // a reward that was already taken.
  for (int i = 0; i < 3; ++i) Mgr().UpdateTask();
  EXPECT_EQ((*Tasks().taskList)[1].taskStatus, TaskData::DONE);
}

TEST_F(TasksTest, ChecksRenewTheDayOrAShortList) {
  // One played round makes the difference visible: a kept list has a count of 1, a renewed one 0.
  Mgr().UpdateTask();
  Tasks().Check();
  EXPECT_EQ(Tasks().playRoundCount, 1) << "same day: kept";
  // A stored list of fewer than four tasks counts as none.
  Tasks().taskList->pop_back();
  Tasks().Check();
  ASSERT_EQ(Tasks().taskList->size(), 4u);
  EXPECT_EQ(Tasks().playRoundCount, 0);
  // Another day: new tasks dated today.
  Mgr().UpdateTask();
  Tasks().taskTime = "2024-02-29";
  Tasks().Check();
  EXPECT_EQ(*Tasks().taskTime, "2024-03-01");
  EXPECT_EQ(Statuses(), (std::vector<int>{0, 0, 0, 0}));
  // An update that finds no list makes one rather than failing.
  Tasks().taskList.reset();
  Mgr().UpdateTask();
  // The update makes the list and still counts its round, so the first task, with a target of 1,
  // is claimable straight away.
  EXPECT_EQ((*Tasks().taskList)[0].taskStatus, TaskData::CLAIM);
}

TEST_F(TasksTest, TasksOfTodayOrALaterDayAreKept) {
  // Today is 2024-03-01.
  struct Case {
    std::optional<std::string> taskTime;
    bool renewed;
  } cases[] = {
      {"2024-02-29", true},   // yesterday's
      {"2023-03-01", true},
      {"2024-03-01", false},  // today's
      {"2024-03-02", false},  // a clock set back, or a flight west: that day's tasks came already
      {"2024-03-03", false},  // a clock once set forward: those days came already too
      {"2025-03-01", false},
      {"03/01/2024", true},   // not a day the game writes
      {"", true},
      {std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taskTime.value_or("null"));
    // Each case starts from new tasks with one round played and saved, so nothing carries over
    // from the case before.
    Tasks().CreateNew();
    Mgr().UpdateTask();
    Tasks().taskTime = c.taskTime;
    Tasks().Check();
    EXPECT_EQ(Tasks().playRoundCount, c.renewed ? 0 : 1);
    // A later date is kept as it stands and not pulled back to today. Otherwise the tasks would be
    // renewed again when that day comes.
    EXPECT_EQ(Tasks().taskTime, c.renewed ? std::optional<std::string>("2024-03-01") : c.taskTime);
    // The stored count must agree, so a renewal is saved by Check itself.
    EXPECT_EQ(nlohmann::json::parse(Stored<TaskData>())["playRoundCount"], c.renewed ? 0 : 1);
  }
}

TEST_F(TasksTest, NewTasks) {
  const auto& list = *Tasks().taskList;
  ASSERT_EQ(list.size(), 4u);
  const int ids[] = {TaskData::TASK1, TaskData::TASK2, TaskData::TASK3, TaskData::TASK4};
  const int max[] = {1, 3, 5, 15};
  const int values[] = {1000, 2000, 5000, 10000};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list[i].index, i);
    EXPECT_EQ(list[i].ctlStatus, ids[i]);
    EXPECT_EQ(list[i].max, max[i]);
    EXPECT_EQ(list[i].taskVisData.showValue, values[i]);
  }
  EXPECT_EQ(list[1].ToString(), "TaskDetail{index=1, ctlStatus=1, max=3, taskStatus=0, }");
  // rfind with position 0 can match only at the start, so this tests the beginning of the text and
  // leaves the rest open.
  EXPECT_EQ(Tasks().ToString().rfind("TaskData{taskTime=2024-03-01taskList=TaskDetail{index=0,", 0), 0u);
  // Without a reward source the tasks still come, with empty rewards.
  Data::Imports().CreateTaskRewards.Uninstall();
  Tasks().CreateNew();
  // Read through Tasks() again, because CreateNew may have replaced the list that the reference
  // above was bound to.
  EXPECT_EQ(Tasks().taskList->size(), 4u);
  EXPECT_EQ((*Tasks().taskList)[0].taskVisData.showValue, 0);
}

TEST_F(TasksTest, PhonePieces) {
  EventCounter events(Constant::Event::OnMobileChange);
  IphonePuzzleData& puzzle = *Mgr().IphonePuzzleData;
  // Pieces are numbered from 1 to 30: 1 to 15 fill frontPuzzle[n - 1], 16 to 30 fill backPuzzle[n
  // - 16]. So 16 is the first slot of the back and 15 the last of the front.
  EXPECT_TRUE(puzzle.AddPuzzle(16));
  EXPECT_EQ((*puzzle.backPuzzle)[0], 1);
  EXPECT_TRUE(puzzle.AddPuzzle(1));
  EXPECT_TRUE(puzzle.AddPuzzle(15));
  // A piece already held is accepted and announced again, but Count() counts filled slots: four
  // events, three pieces.
  EXPECT_TRUE(puzzle.AddPuzzle(15));
  EXPECT_EQ((*puzzle.frontPuzzle)[0], 1);
  EXPECT_EQ((*puzzle.frontPuzzle)[14], 1);
  EXPECT_EQ(puzzle.Count(), 3);
  EXPECT_EQ(events.count(), 4);
  EXPECT_EQ(nlohmann::json::parse(Stored<IphonePuzzleData>())["backPuzzle"][0], 1) << "saved at once";

  engine::Log::Capture(true);
  for (int bad : {0, 31, -5}) EXPECT_FALSE(puzzle.AddPuzzle(bad));
  EXPECT_NE(engine::Log::Captured().find("AddPuzzle(31) refused"), std::string::npos);
  engine::Log::Capture(false);
  EXPECT_EQ(puzzle.Count(), 3);
  EXPECT_EQ(events.count(), 4);

  // A side stored short is filled up, never written past its end.
  puzzle.backPuzzle = std::vector<int32_t>{1, 0};
  // Piece 30 belongs in slot 14, far past the two stored entries, so the side must grow to 15
  // before the write.
  EXPECT_TRUE(puzzle.AddPuzzle(30));
  EXPECT_EQ(puzzle.backPuzzle->size(), 15u);
  EXPECT_EQ((*puzzle.backPuzzle)[14], 1);

  puzzle.Create();
  EXPECT_EQ(puzzle.Count(), 0);
  puzzle.AddAllPuzzleForTest();
  EXPECT_EQ(puzzle.Count(), 30) << "the shipped slot items hold all 30 pieces";
}
