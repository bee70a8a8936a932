/*
 * Runs the e-mail dialog of a withdraw: OnInit loads the content and finds the controls, a tap on
 * the button leads to Submit, and the outcome either closes the dialog or leaves it open with a
 * toast. WithdrawSubmit does the checking and storing, and this class acts on the status it
 * returns. OnUpdate drives the timer that removes the toast.
 */
#include "rewards/cashout/input_email_window.h"

#include "game/base/base_dialog_btn1.h"
#include "platform/engine/log.h"
#include "rewards/cashout/cashout_pane.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/cashout_alert.h"
#include "rewards/cashout/logic/email_check.h"
#include "rewards/cashout/logic/withdraw_submit.h"
#include "rewards/cashout/withdraw_suc_window.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

InputEmailWindow::InputEmailWindow(int withdrawType) : _withdrawType(withdrawType) {}

bool InputEmailWindow::IsEmail(const std::string& inputData) { return EmailCheck::IsEmail(inputData); }

void InputEmailWindow::OnInit() {
  // Without content the control pointers stay null and the statistic below is not sent.
  if (!_pane.Load(this, "InputEmailWindow", false)) return;
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  _input = content->GetChildAs<gui::TextInput>("input_clip/input");
  _submitBtn = content->GetChildAs<UI::Base::BaseDialogBtn1>("submit_btn");
  _close = content->GetChildAs<gui::Button>("close");
  if (_close) _close->onClick().Add([this] { Hide(); });
  if (_submitBtn) _submitBtn->onClick().Add([this] { Submit(); });
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_ENTER_MAIL);
}

void InputEmailWindow::OnUpdate() {
  _timer.Update(engine::Time::deltaTime());
}

void InputEmailWindow::Submit() {
  // A second tap while the dialog fades out records nothing more.
  if (_submitted || !isShowing()) return;
  const std::string email = _input ? _input->text() : std::string();
  const SubmitResult r = WithdrawSubmit::Submit(_withdrawType, email);
  switch (r.status) {
    case SubmitResult::Status::Submitted:
      _submitted = true;
      Hide();
      gui::MakeWindow<WithdrawSucWindow>()->WrapperShow();
      return;
    case SubmitResult::Status::BadAddress:
    case SubmitResult::Status::NotEnough:
      // _submitted stays false and the dialog stays open, so the player can correct the address
      // and tap again.
      ShowAlert(r.toastPage);
      return;
    case SubmitResult::Status::Refused:
      engine::Log::Error("InputEmailWindow: withdraw of kind {} refused", _withdrawType);
      Hide();
      return;
  }
}

// Show centres the toast; here x is kept and y is replaced, so a dialog 600 high puts it at 624.
void InputEmailWindow::ShowAlert(int status) {
  gui::Object* alert = CashoutAlert::Show(contentPane(), status);
  if (!alert) return;
  // Below the dialog, so the address stays in view.
  alert->SetXY(alert->x(), contentPane()->height() + 24);
  // The callback holds a handle, not the pointer: if the toast has gone with the content before
  // the time is up, get() gives null and nothing is disposed twice.
  _timer.SetTimer(CashoutAlert::kSeconds, [ref = alert->handle()] {
    if (gui::Object* a = ref.get()) a->Dispose();
  });
}

void InputEmailWindow::OnDispose() {
  // Cleared first, so no toast callback is left pending while the window is torn down.
  _timer.Clear();
  _pane.Release();
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
