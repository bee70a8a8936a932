#include "data/data_imports.h"

namespace Data {

namespace {
// TaskData warns when a day gets fewer rewards than tasks.
std::vector<UI::Task::TaskVisData> NoTaskRewards() { return {}; }
}  // namespace

DataImports::DataImports()
    : tasks(*this, "game/task"), CreateTaskRewards(tasks, "CreateTaskRewards", NoTaskRewards) {}

DataImports& Imports() {
  static DataImports imports;
  return imports;
}

void ResetImports() { Imports().Uninstall(); }

}  // namespace Data
