#pragma once
// A row of the withdraw record list ("ui://withdraw/withdrawDetailItem"):
// the kind's picture and amount, the address and the date; a small
// withdraw's row opens its queue window.
#include "data/records/withdraw_data.h"
#include "platform/ui/component.h"

namespace gui {
class Controller;
class TextField;
}

namespace UI::Cashout {

class WithdrawDetailItem : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://withdraw/withdrawDetailItem";

  void InitView(const Data::WithdrawDetail& detail);
  // The row's queue button.
  void ClickDetail();
  // A toast on the root's top layer, gone 1.5 s later.
  static void ShowAlert(int status);

  int withdrawKind() const { return _kind; }

 protected:
  void OnConstructed() override;

 private:
  gui::Component* _withdrawLeftCom = nullptr;
  gui::TextField* _email = nullptr;
  gui::TextField* _date = nullptr;
  gui::Controller* _controller = nullptr;
  gui::Controller* _smallController = nullptr;
  int _kind = 0;
};

}  // namespace UI::Cashout
