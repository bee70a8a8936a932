#include "prize/ui/real_prize_redeem_dialog.h"

#include "framework/fui/fgui_ext.h"
#include "prize/real_mgr.h"

namespace Real::ui {

void RealPrizeRedeemDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _manager = &RealMgr::Instance();
  gui::Component* content = contentPane();
  Tavel::FGUIExt::AddButtonListener(content, "m_btnClose", [this] { Close(); });
  // Only the ball is redeemed here; a refused redeem leaves the window open.
  Tavel::FGUIExt::AddButtonListener(content, "m_btnClaim", [this] {
    if (_manager->OnClickRedeem(RealMgr::PrizeId_Ball)) Close();
  });
}

}  // namespace Real::ui
