/*
 * Fills the task window from the shared task record and gives back its UI package on disposal.
 * OnInit adds the package, builds the content pane, then binds the button and list, whose renderer
 * reads the record afresh for each row it is handed. Without a pane it stops early, leaving the
 * button and list pointers null.
 */
#include "game/task/task_window.h"

#include <string>

#include "data/records/data_mgr.h"
#include "game/task/task_item.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

namespace {
constexpr const char* kPackage = "task";
}

void TaskWindow::OnInit() {
  _taskData = Data::DataMgr::Instance().TaskData;
  // Kept so that OnDispose removes the package only when this add returned true.
  _packageAdded = gui::Package::AddPackage(kPackage);
  auto pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, "taskWindow");
  if (!pane) {
    engine::Log::Error("TaskWindow: no task/taskWindow");
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _closeBtn = content->GetChildAs<gui::Button>("close_btn");
  if (_closeBtn) _closeBtn->onClick().Add([this] { Hide(); });
  _taskList = content->GetChildAs<gui::List>("task_list");

  // Check is asked to fill a missing or short list before the rows are built; the next condition
  // tests the pointer again instead of relying on it.
  if (_taskData && (!_taskData->taskList || _taskData->taskList->size() < Data::TaskData::kTaskCount))
    _taskData->Check();
  if (_taskList && _taskData && _taskData->taskList) {
    _taskList->SetItemRenderer([this](int index, gui::Object* obj) {
      auto* item = dynamic_cast<UI::Task::TaskItem*>(obj);
      const auto& tasks = _taskData->taskList;
      // The row count below is fixed at kTaskCount, so with a shorter list the surplus rows are
      // left untouched here.
      if (!item || !tasks || index < 0 || index >= static_cast<int>(tasks->size())) return;
      // Rows by position, so scripts and tests can name them.
      item->SetName("task" + std::to_string(index));
      item->setNav(_navBar);
      item->SetData((*tasks)[static_cast<size_t>(index)]);
    });
    _taskList->SetNumItems(Data::TaskData::kTaskCount);
  }
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_DAILY_TASK);
}

void TaskWindow::OnDispose() {
  if (_packageAdded) {
    gui::Package::RemovePackage(kPackage);
    _packageAdded = false;
  }
  UI::Base::BaseWindow::OnDispose();
}

}  // namespace UI::Game::Window
