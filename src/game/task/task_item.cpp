/*
 * Fills one task row from a TaskDetail: the description page, the reward's icon and amount, and
 * the status button. The button receives the navigation bar inside SetData, so setNav has to be
 * called first.
 */
#include "game/task/task_item.h"

#include <string>

#include "game/task/task_status_btn.h"
#include "game/util/common_util.h"
#include "platform/ui/controller.h"
#include "sdk/debug_utils.h"

namespace UI::Task {

using Data::TaskData;

void TaskItem::OnConstructed() {
  _taskTitle = GetChildAs<gui::TextField>("task_title");
  _iconLoader = GetChildAs<gui::Loader>("icon_loader");
  _rewardText = GetChildAs<gui::TextField>("reward_text");
  _taskStatusBtn = GetChildAs<TaskStatusBtn>("task_status_btn");
}

void TaskItem::SetData(const Data::TaskDetail& detail) {
  // On a tap the button uses this position to find the task in the live record.
  if (_taskStatusBtn) _taskStatusBtn->index = detail.index;
  if (gui::Controller* text = GetController("taskText")) text->SetSelectedIndex(detail.ctlStatus);

  int value = detail.taskVisData.showValue;
  if (Util::CommonUtil::isAuditModeOpen()) {
    // Only the number is replaced; icon and sign still follow the task's reward type. The button
    // pays the same constant, so the amount shown and the amount paid agree.
    value = kAuditReward;
    Sdk::DebugUtils::Log("[AuditMode]:State=True, TaskItem reward ={}", value);
  }
  gui::Controller* valueStatus = GetController("rewardValueStatus");
  if (detail.taskVisData.rewardType == Constant::RewardType::RewardTypeGold) {
    if (_rewardText) _rewardText->SetText("+" + std::to_string(value));
    // Positions 0 and 1 have their own coin icon; 2 and 3 share the third.
    const char* icon = detail.index == 0   ? TaskData::TASK_REWARD_ICON1
                       : detail.index == 1 ? TaskData::TASK_REWARD_ICON2
                                           : TaskData::TASK_REWARD_ICON3;
    if (_iconLoader) _iconLoader->SetURL(icon);
    if (valueStatus) valueStatus->SetSelectedIndex(0);
  } else {
    if (_rewardText) _rewardText->SetText("+$" + std::to_string(value));
    if (_iconLoader) _iconLoader->SetURL(TaskData::TASK_REWARD_ICON4);
    if (valueStatus) valueStatus->SetSelectedIndex(1);
  }
  if (_taskStatusBtn) {
    // Binding comes first: SetStatus draws the bound copy and only logs an error without one.
    _taskStatusBtn->BindTaskData(detail, _navBar);
    _taskStatusBtn->SetStatus();
  }
}

}  // namespace UI::Task
