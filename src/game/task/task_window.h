#pragma once
// The daily-task window ("task"/"taskWindow"), opened from the home page's
// task button: four rows built from the task record each time it shows.
#include "game/base/base_window.h"
#include "platform/ui/button.h"
#include "platform/ui/list.h"

namespace Data {
class TaskData;
}
namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game::Window {

class TaskWindow : public UI::Base::BaseWindow {
 public:
  explicit TaskWindow(UI::Main::HeaderNavBar* navBar) : _navBar(navBar) {}

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  Data::TaskData* _taskData = nullptr;
  gui::List* _taskList = nullptr;
  gui::Button* _closeBtn = nullptr;
  UI::Main::HeaderNavBar* _navBar = nullptr;
  bool _packageAdded = false;
};

}  // namespace UI::Game::Window
