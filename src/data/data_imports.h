#pragma once
// What the player records ask of the modules built on top of them (the
// daily tasks' economy), in one table grouped
// by the module that fills them. The records never include those modules:
// each fills its group in its own Install(), which the app calls once at
// start-up; until then the defaults answer.
#include <vector>

#include "data/records/task_vis_data.h"
#include "framework/import_entry.h"

namespace Data {

struct DataImports : Tavel::ImportTable {
  DataImports();

  // ---- the daily tasks (game/task: UI::Task::TaskValueGenerator::Install)
  Tavel::ImportGroup tasks;
  // The reward values of a new task day, one per task. Default: none (the
  // tasks then get empty rewards, and TaskData logs a warning).
  Tavel::ImportEntry<std::vector<UI::Task::TaskVisData>()> CreateTaskRewards;
};

// The one table.
DataImports& Imports();
// Every entry back to its default (tests).
void ResetImports();

}  // namespace Data
