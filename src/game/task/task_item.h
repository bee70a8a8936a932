#pragma once
// One row of the daily-task window ("ui://task/taskItem"): the task's
// description (controller "taskText", a page per task id), its reward
// icon and amount (controller "rewardValueStatus": 0 coins, 1 dollars) and
// its status button.
#include "data/records/task_data.h"
#include "platform/ui/component.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Task {

class TaskStatusBtn;

class TaskItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://task/taskItem";
  // Every reward shows this in audit mode.
  static constexpr int kAuditReward = 10;

  void SetData(const Data::TaskDetail& detail);
  void setNav(UI::Main::HeaderNavBar* navBar) { _navBar = navBar; }

  TaskStatusBtn* statusBtn() const { return _taskStatusBtn; }

 protected:
  void OnConstructed() override;

 private:
  gui::TextField* _taskTitle = nullptr;
  gui::Loader* _iconLoader = nullptr;
  gui::TextField* _rewardText = nullptr;
  TaskStatusBtn* _taskStatusBtn = nullptr;
  UI::Main::HeaderNavBar* _navBar = nullptr;
};

}  // namespace UI::Task
