#pragma once
// The developer window: a list of buttons that change the balances, fire
// round events and force the next slot result, power-up or prize state.
// Reached from the round page's test button, shown only while the SDK's
// log switch is on.
#include <functional>
#include <string>
#include <vector>

#include "game/base/base_window.h"

namespace gui {
class List;
}

namespace AppSettings::UI::Test {

class TestModeWindow : public ::UI::Base::BaseWindow {
 public:
  static constexpr const char* kPackage = "base";
  static constexpr const char* kItem = "testWindow";
  static constexpr const char* kButtonItem = "testBtn";

  // A new test window, shown.
  static void Open();

  gui::List* list() const { return _list; }

 protected:
  void OnInit() override;

 private:
  void InitView();
  // A "testBtn" titled title at the end of the list: runs action, then hides.
  void AddTestBtn(const std::string& title, std::function<void()> action);

  gui::List* _list = nullptr;
};

}  // namespace AppSettings::UI::Test
