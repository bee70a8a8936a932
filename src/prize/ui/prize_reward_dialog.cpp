/*
 * Shows the chips just won, taken from the bean handed over as the window's user data. The window
 * pays nothing itself: the claim button only closes it, and hiding it announces the same bean for
 * the fly animation.
 */
#include "prize/ui/prize_reward_dialog.h"

#include <any>
#include <vector>

#include "framework/fui/fgui_ext.h"
#include "prize/data/prize_info_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"

namespace Real::ui {

namespace {
constexpr const char* kShowSound = "碎片弹窗_1";
}  // namespace

void PrizeRewardDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _manager = &RealMgr::Instance();
  rewardBean = UserData<data::PrizeRewardBean>();
  gui::Component* content = contentPane();
  // For an id the manager does not know, the layout's own text and pictures stay.
  if (const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(rewardBean.prizeId)) {
    SetTextAt(content, "title", info->name);
    SetURLAt(content, "icon", info->iconUrl);
    SetURLAt(content, "iconChip", info->chipIconUrl);
  }
  // Closing leads to OnHide, which does the rest.
  Tavel::FGUIExt::AddButtonListener(content, "m_btnClaim", [this] { Close(); });
}

void PrizeRewardDialog::OnShown() {
  Tavel::FWindow::OnShown();
  RealUtil::PlayFGuiSound(RealMgr::UiPackageName, kShowSound);
}

void PrizeRewardDialog::OnHide() {
  // The opener's close action first (it may open the main window), then the
  // fly animation for whoever shows it.
  Tavel::FWindow::OnHide();
  RealMgr::Instance().PushEvent(RealEventType::RewardFlyAnimation, {std::any(rewardBean)});
}

}  // namespace Real::ui
