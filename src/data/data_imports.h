#pragma once
// What the player records ask of the modules built on top of them (the
// daily tasks' economy), in one table. The
// records never include those modules: each fills its entries in its own
// Install(), which the app calls once at start-up; until then the defaults
// answer.
#include <cstdint>
#include <vector>

#include "data/records/task_vis_data.h"
#include "framework/import_entry.h"

namespace Data {

struct DataImports {
  DataImports();

  // Every entry below, in this order.
  Tavel::ImportList entries;

  // The reward values of a new task day, one per task. Default: none (the
  // tasks then get empty rewards, and TaskData logs a warning).
  Tavel::ImportEntry<std::vector<UI::Task::TaskVisData>()> CreateTaskRewards;
};

// The one table.
DataImports& Imports();
// Every entry back to its default (tests).
void ResetImports();

}  // namespace Data
