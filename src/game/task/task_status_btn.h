#pragma once
// The claim button of a daily-task row ("ui://task/taskStatusBtn"): its
// "taskStatus" page shows the task's state (0 not finished, with the
// progress; 1 claimable; 2 claimed). A tap anywhere on it acts on the page
// shown: a claimable task becomes claimed, is saved at once and pays
// through the claim overlay.
#include <optional>

#include "data/records/task_data.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Task {

struct TaskRewardMeta;

class TaskStatusBtn : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://task/taskStatusBtn";

  // The task's position 0..3.
  int index = 0;

  void BindTaskData(const Data::TaskDetail& detail, UI::Main::HeaderNavBar* navBar);
  // Shows the bound task's status and progress; an error without a task.
  void SetStatus();
  // Pay meta.value x mul coins, or dollars (nothing in the game calls them).
  void AddGold(const TaskRewardMeta& meta, int mul);
  void AddDollar(const TaskRewardMeta& meta, int mul);

  const std::optional<Data::TaskDetail>& detail() const { return _detail; }

 protected:
  void OnConstructed() override;

 private:
  void OnBtnClick();
  void ShowRandomRewardsWindowIfNeed();
  // The task in the live record, or null (with a log line).
  Data::TaskDetail* LiveTask() const;

  gui::Controller* _controller = nullptr;
  gui::Button* _claimBtn = nullptr;
  gui::Button* _claimedBtn = nullptr;
  gui::Button* _noFinishBtn = nullptr;
  // A copy: a new day replaces the record's list while a window may be open.
  std::optional<Data::TaskDetail> _detail;
  UI::Main::HeaderNavBar* _navBar = nullptr;
};

}  // namespace UI::Task
