#include "data/data_imports.h"

namespace Data {

namespace {
constexpr int32_t kDefaultMaxCardCount = 6;

// TaskData warns when a day gets fewer rewards than tasks.
std::vector<UI::Task::TaskVisData> NoTaskRewards() { return {}; }
}  // namespace

DataImports::DataImports()
    : tasks(*this, "game/task"),
      CreateTaskRewards(tasks, "CreateTaskRewards", NoTaskRewards),
      home(*this, "game/home"),
      GetMaxCardCount(home, "GetMaxCardCount", [] { return kDefaultMaxCardCount; }) {}

DataImports& Imports() {
  static DataImports imports;
  return imports;
}

void ResetImports() {
  for (Tavel::ImportEntryBase* entry : Imports().entries) entry->Uninstall();
}

}  // namespace Data
