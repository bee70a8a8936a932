#pragma once
// The consent check box ("ui://loading/checkBox"): its controller
// "checkStatus" shows page UNCHECK or CHECK. It starts ticked.
#include "platform/ui/component.h"
#include "platform/ui/controller.h"

namespace UI::Loading {

class CheckBox : public gui::Component {
 public:
  // Controller pages (the reverse of the stored consent values).
  static constexpr int UNCHECK = 0;
  static constexpr int CHECK = 1;

  int currentStatus = CHECK;

  void SetCheck();
  void SetUnCheck();
  bool IsCheck() const { return currentStatus == CHECK; }

 protected:
  void OnConstructed() override;

 private:
  void Show();
  gui::Controller* _checkStatus = nullptr;
};

}  // namespace UI::Loading
