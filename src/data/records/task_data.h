#pragma once
// The four daily tasks: finish 1, 3, 5 and 15 rounds in a day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/task_vis_data.h"
#include "framework/save_game.h"

namespace Data {

class TaskDetail {
 public:
  int32_t index = 0;            // position 0..3
  int32_t ctlStatus = 0;        // task id
  int32_t max = 0;              // round target
  int32_t currentProgress = 0;
  int32_t taskStatus = 0;       // NOT_FINISH, CLAIM or DONE
  UI::Task::TaskVisData taskVisData;

  std::string ToString() const;

  TAVEL_FIELDS(index, ctlStatus, max, currentProgress, taskStatus, taskVisData)
};

class TaskData : public Tavel::SaveGame<TaskData> {
 public:
  TAVEL_SAVE_GAME(TaskData)

  static constexpr int32_t TASK1 = 0;
  static constexpr int32_t TASK2 = 1;
  static constexpr int32_t TASK3 = 2;
  static constexpr int32_t TASK4 = 3;
  static constexpr int32_t TASK1_MAX = 1;
  static constexpr int32_t TASK2_MAX = 3;
  static constexpr int32_t TASK3_MAX = 5;
  static constexpr int32_t TASK4_MAX = 15;
  static constexpr int32_t NOT_FINISH = 0;
  static constexpr int32_t CLAIM = 1;  // the reward can be claimed
  static constexpr int32_t DONE = 2;
  static constexpr const char* TASK_REWARD_ICON1 = "ui://task/coin1";
  static constexpr const char* TASK_REWARD_ICON2 = "ui://task/coin2";
  static constexpr const char* TASK_REWARD_ICON3 = "ui://task/coin3";
  static constexpr const char* TASK_REWARD_ICON4 = "ui://task/dollar4";
  static constexpr int kTaskCount = 4;

  std::optional<std::string> taskTime;  // "yyyy-MM-dd" of the tasks' day; null none
  int32_t playRoundCount = 0;           // rounds finished that day
  std::optional<std::vector<TaskDetail>> taskList;

  // Makes today's tasks (and saves) when there are none, fewer than four,
  // or today is a new day for them (DayGate: later than taskTime, or
  // taskTime unreadable).
  void Check();
  // Today's four tasks, their rewards from the data's import table
  // (CreateTaskRewards, filled by the daily tasks' value generator). A
  // taskTime later than today (the clock behind a day already had) stays.
  void CreateNew();
  // One finished round: advances the tasks and saves.
  void Update();
  // "yyyy-MM-dd" of the day clock's current date.
  static std::string GetNowTime();
  bool IsEmpty() const;
  std::string ToString() const;

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(taskTime, playRoundCount, taskList)
};

}  // namespace Data
