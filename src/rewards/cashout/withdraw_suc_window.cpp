/*
 * Confirms a recorded withdraw and reports S_REDEEM_SUS when its content has loaded; a failed load
 * reports nothing.
 */
#include "rewards/cashout/withdraw_suc_window.h"

#include "platform/engine/log.h"
#include "rewards/cashout/cashout_pane.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

void WithdrawSucWindow::OnInit() {
  if (!_pane.Load(this, "WithdrawSucWindow", false)) return;
  Center();
  SetModal(true);
  // Both buttons do the same, and one that the package lacks is passed over.
  for (const char* name : {"close", "ok_btn"}) {
    if (auto* b = contentPane()->GetChildAs<gui::Button>(name)) b->onClick().Add([this] { Hide(); });
  }
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_REDEEM_SUS);
}

void WithdrawSucWindow::OnDispose() {
  _pane.Release();
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
