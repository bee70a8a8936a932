/*
 * Turns a tap on a task row's button into a claim. BindTaskData stores a copy of the task and
 * SetStatus draws it; a tap then compares the page shown with the live record, found through
 * index. Only if both say claimable is the task marked done and paid through TaskRewardClaim.
 */
#include "game/task/task_status_btn.h"

#include <string>

#include "data/records/data_mgr.h"
#include "game/task/task_item.h"
#include "game/task/task_reward_claim.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Task {

using Data::TaskData;

void TaskStatusBtn::OnConstructed() {
  _controller = GetController("taskStatus");
  _claimBtn = GetChildAs<gui::Button>("claim_btn");
  _claimedBtn = GetChildAs<gui::Button>("claimed_btn");
  _noFinishBtn = GetChildAs<gui::Button>("no_finish_btn");
  onClick().Add([this] { OnBtnClick(); });
}

// Draws nothing by itself; SetStatus has to follow for the new task to appear.
void TaskStatusBtn::BindTaskData(const Data::TaskDetail& detail, UI::Main::HeaderNavBar* navBar) {
  _detail = detail;
  _navBar = navBar;
}

void TaskStatusBtn::SetStatus() {
  if (!_detail) {
    engine::Log::Error("Please use BindTaskData() first");
    return;
  }
  // The status number is used directly as the page index, so the controller's pages must keep the
  // order of the TaskData status constants.
  if (_controller) _controller->SetSelectedIndex(_detail->taskStatus);
  if (_noFinishBtn)
    _noFinishBtn->SetTitle(std::to_string(_detail->currentProgress) + "/" + std::to_string(_detail->max));
}

// The pointer leads into the record's own list and is valid only until that list is replaced, so
// it is looked up anew on each tap and not stored. With four tasks, an index of -1 or 4 gives
// null.
Data::TaskDetail* TaskStatusBtn::LiveTask() const {
  TaskData* tasks = Data::DataMgr::Instance().TaskData;
  if (!tasks || !tasks->taskList || index < 0 || index >= static_cast<int>(tasks->taskList->size())) {
    engine::Log::Error("TaskStatusBtn: no task {} in the task record", index);
    return nullptr;
  }
  return &(*tasks->taskList)[static_cast<size_t>(index)];
}

void TaskStatusBtn::OnBtnClick() {
  if (!_controller || !_detail) return;
  TaskData* tasks = Data::DataMgr::Instance().TaskData;
  Data::TaskDetail* live = LiveTask();
  if (!tasks || !live) return;
  const int shown = _controller->selectedIndex();
  if (shown == TaskData::CLAIM && live->taskStatus != TaskData::CLAIM) {
    // The row is older than the record (a new day came, or it was claimed
    // elsewhere): show what is true now instead of paying.
    Sdk::DebugUtils::Log("OnBtnClick:点击了={}=任务已变化，刷新", index);
    _detail = *live;
    SetStatus();
    return;
  }
  switch (shown) {
    case TaskData::NOT_FINISH:
      Sdk::DebugUtils::Log("OnBtnClick:点击了={}=未完成任务，不能领取", index);
      tasks->Save();
      break;
    case TaskData::CLAIM:
      Sdk::DebugUtils::Log("OnBtnClick:点击了={}=CLAIM->DONE", index);
      // Page, record and bound copy all change to DONE before anything is paid. A second tap
      // therefore lands in the DONE case, and the save inside the claim stores the new state.
      _controller->SetSelectedIndex(TaskData::DONE);
      // Stored with its reward before the reward is shown: a claimed task
      // never pays twice, and never goes unpaid.
      live->taskStatus = TaskData::DONE;
      _detail->taskStatus = TaskData::DONE;
      // No Save is needed in this case, because the claim stores the task record itself.
      ShowRandomRewardsWindowIfNeed();
      // Positions count from 0 but are reported from 1: index 0 is sent as "t1".
      Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::DONE_DAILY_TASK, "t" + std::to_string(index + 1));
      break;
    case TaskData::DONE:
      Sdk::DebugUtils::Log("OnBtnClick:点击了={}=任务已完成，已领取，Done", index);
      tasks->Save();
      break;
    default:
      break;
  }
}

// Needs a bound task, which OnBtnClick has checked. The amount comes from the bound copy, so it is
// the one the row was drawn from.
void TaskStatusBtn::ShowRandomRewardsWindowIfNeed() {
  const UI::Task::TaskVisData& vis = _detail->taskVisData;
  int reward = vis.showValue;
  // Mirrors the rule in TaskItem::SetData: a task worth 1500 shows and pays 10 in audit mode.
  // Change both together.
  if (Util::CommonUtil::isAuditModeOpen()) {
    reward = TaskItem::kAuditReward;
    Sdk::DebugUtils::Log("[AuditMode]:State=True, TaskClick reward ={}", reward);
  }
  TaskRewardMeta meta;
  meta.type = vis.rewardType;
  meta.value = static_cast<float>(reward);
  TaskData* tasks = Data::DataMgr::Instance().TaskData;
  if (!tasks) return;
  TaskRewardClaim::Claim(*tasks, meta, vis.canMul, _navBar);
}

void TaskStatusBtn::AddGold(const TaskRewardMeta& meta, int mul) { TaskRewardClaim::AddGold(meta, mul); }

void TaskStatusBtn::AddDollar(const TaskRewardMeta& meta, int mul) { TaskRewardClaim::AddDollar(meta, mul); }

}  // namespace UI::Task
