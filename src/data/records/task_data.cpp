#include "data/records/task_data.h"

#include <fmt/format.h>

#include "data/data_imports.h"
#include "data/records/day_gate.h"
#include "data/records/game_date_mgr.h"
#include "data/records/saturating.h"
#include "platform/engine/log.h"

namespace Data {

std::string TaskDetail::ToString() const {
  return fmt::format("TaskDetail{{index={}, ctlStatus={}, max={}, taskStatus={}, }}", index, ctlStatus, max,
                     taskStatus);
}

std::string TaskData::GetNowTime() { return DayGate::DayOf(GameDateMgr::Instance().GetCurTime()); }

bool TaskData::IsEmpty() const {
  bool blank = !taskTime || taskTime->find_first_not_of(" \t\r\n") == std::string::npos;
  return blank || !taskList;
}

void TaskData::Check() {
  // A stored list shorter than four (not one the game wrote) counts as none.
  bool shortList = taskList && taskList->size() < static_cast<size_t>(kTaskCount);
  // Tasks of today or tomorrow (a clock set back, a trip west) are kept: a
  // day's tasks come once.
  if (IsEmpty() || shortList || DayGate::IsNewDay(taskTime, GetNowTime())) {
    CreateNew();
    Save();
  }
}

void TaskData::CreateNew() {
  // Tasks remade while the clock is behind the latest day had belong to that
  // day, or that day's tasks would come again once the clock gets there.
  const std::string today = GetNowTime();
  if (DayGate::IsNewDay(taskTime, today)) taskTime = today;
  playRoundCount = 0;
  std::vector<UI::Task::TaskVisData> rewards = Imports().CreateTaskRewards();
  if (rewards.size() < static_cast<size_t>(kTaskCount)) {
    engine::Log::Warning("TaskData: {} task rewards given for {} tasks", rewards.size(), kTaskCount);
    rewards.resize(kTaskCount);
  }
  static constexpr int32_t kIds[kTaskCount] = {TASK1, TASK2, TASK3, TASK4};
  static constexpr int32_t kMax[kTaskCount] = {TASK1_MAX, TASK2_MAX, TASK3_MAX, TASK4_MAX};
  taskList.emplace();
  for (int i = 0; i < kTaskCount; ++i) {
    TaskDetail task;
    task.index = i;
    task.ctlStatus = kIds[i];
    task.max = kMax[i];
    task.currentProgress = 0;
    task.taskStatus = NOT_FINISH;
    task.taskVisData = rewards[static_cast<size_t>(i)];
    taskList->push_back(task);
  }
}

void TaskData::Update() {
  if (!taskList || taskList->size() < static_cast<size_t>(kTaskCount)) {
    engine::Log::Warning("TaskData: no four tasks to update, making today's");
    CreateNew();
  }
  std::vector<TaskDetail>& tasks = *taskList;
  int32_t n = SaturatingAdd(playRoundCount, 1);
  playRoundCount = n;
  auto advance = [&](TaskDetail& task) {
    task.currentProgress = n;
    if (task.taskStatus == NOT_FINISH && n >= task.max) task.taskStatus = CLAIM;
  };
  if (n <= 1) {
    tasks[0].currentProgress = 1;
    if (tasks[0].taskStatus == NOT_FINISH) tasks[0].taskStatus = CLAIM;
  } else if (n <= 3) {
    advance(tasks[1]);
  } else if (n <= 5) {
    advance(tasks[2]);
  } else if (n <= 15) {
    advance(tasks[3]);
  }
  for (size_t i = 1; i < tasks.size(); ++i) tasks[i].currentProgress = n;
  Save();
}

std::string TaskData::ToString() const {
  std::string text = "TaskData{taskTime=" + taskTime.value_or("null") + "taskList=";
  if (taskList) {
    for (const TaskDetail& task : *taskList) text += task.ToString();
  }
  return text + "}";
}

}  // namespace Data
