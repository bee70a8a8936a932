#include "rewards/cashout/withdraw_suc_window.h"

#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

namespace {
constexpr const char* kPackage = "withdraw";
}

void WithdrawSucWindow::OnInit() {
  packageAdded_ = gui::Package::AddPackage(kPackage);
  auto pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, "WithdrawSucWindow");
  if (!pane) {
    engine::Log::Error("WithdrawSucWindow: no withdraw/WithdrawSucWindow");
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  for (const char* name : {"close", "ok_btn"}) {
    if (auto* b = contentPane()->GetChildAs<gui::Button>(name)) b->onClick().Add([this] { Hide(); });
  }
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_REDEEM_SUS);
}

void WithdrawSucWindow::OnDispose() {
  if (packageAdded_) {
    gui::Package::RemovePackage(kPackage);
    packageAdded_ = false;
  }
  BaseWindow::OnDispose();
}

}  // namespace UI::Cashout
