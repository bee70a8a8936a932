#pragma once
// The e-mail dialog of a withdraw: checks the address, then records the
// request and takes its price in one commit (WithdrawSubmit) and opens the
// confirmation. A refused address or balances that no longer cover the
// price show the toast and store nothing. Nothing is sent anywhere.
#include <string>

#include "framework/stimer.h"
#include "game/base/base_window.h"
#include "rewards/cashout/cashout_pane.h"

namespace gui {
class Button;
class TextInput;
}
namespace UI::Base {
class BaseDialogBtn1;
}

namespace UI::Cashout {

class InputEmailWindow : public UI::Base::BaseWindow {
 public:
  explicit InputEmailWindow(int withdrawType);

  static bool IsEmail(const std::string& inputData);
  void ShowAlert(int status);
  // The submit button's work.
  void Submit();

  int withdrawType() const { return _withdrawType; }

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  gui::Button* _close = nullptr;
  gui::TextInput* _input = nullptr;
  UI::Base::BaseDialogBtn1* _submitBtn = nullptr;
  int _withdrawType = 0;
  Tavel::STimer _timer;
  CashoutPane _pane;
  bool _submitted = false;
};

}  // namespace UI::Cashout
