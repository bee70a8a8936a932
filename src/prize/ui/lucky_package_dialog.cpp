/*
 * Offers one gift and sees to it that it is claimed at most once. OnInit fixes the prize and
 * whether it is free, and the buttons then set closeType before they call Reward or Close, because
 * both Reward and OnHide act on it. _claimed is set at the first reward and makes later taps and
 * late video answers do nothing. OnHide reports the prize and the way the window ended to the
 * manager.
 */
#include "prize/ui/lucky_package_dialog.h"

#include <any>
#include <vector>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/fui/fgui_ext.h"
#include "platform/ui/controller.h"
#include "prize/data/prize_info_bean.h"
#include "prize/lucky_package_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_sdk_helper.h"
#include "prize/ui/prize_view_util.h"
#include "prize/ui/real_dialog_fty.h"

namespace Real::ui {

using Tavel::FGUIExt;

void LuckyPackageDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _presenter = &RealMgr::Instance();
  _manager = _presenter->LuckyPackageMgr;
  staticsBean = &RealSdkHelper::STATICSBEAN_AD_REWARD_PACKAGE();
  gui::Component* content = contentPane();
  if (!_manager) return;
  // Drawn once and kept: the prize shown here is the one Reward claims.
  prizeId = _manager->GetLuckyPackageRandomPrizeId();
  if (RealMgr::IsRandomPrize(prizeId)) {
    SetPageAt(content, "", "type", "random");
  } else {
    SetPageAt(content, "", "type", "fixed");
    if (const data::PrizeInfoBean* info = _presenter->GetPrizeInfoById(prizeId)) {
      SetTextAt(content, "title", info->name);
      SetURLAt(content, "icon", info->iconUrl);
      SetURLAt(content, "iconChip", info->chipIconUrl);
    }
  }
  _isFree = _manager->AllowFreeClaim();
  if (!_isFree) {
    RealSdkHelper::LoadRewardAd();
    RealSdkHelper::OnAdPageShow(*staticsBean);
  }
  SetPageAt(content, "", "state", _isFree ? "free" : "ad");

  FGUIExt::AddButtonListener(content, "m_btnClose", [this] {
    if (_claimed) return;
    closeType = LuckyPackageMgr::CloseType_Close;
    Close();
  });
  FGUIExt::AddButtonListener(content, "m_btnVideo", [this] {
    if (_claimed) return;
    // The click is reported once per window, while the video may be asked for again.
    if (!hadClickAd) {
      hadClickAd = true;
      RealSdkHelper::OnAdPageClick(*staticsBean);
    }
    // The video can end after the window is gone. The handle then yields null, the cast fails and
    // nothing is paid.
    gui::Ref<gui::Object> self = handle();
    RealSdkHelper::Load2ShowRewardAd(*staticsBean, [self] {
      auto* dialog = dynamic_cast<LuckyPackageDialog*>(self.get());
      if (!dialog || dialog->_claimed) return;
      dialog->closeType = LuckyPackageMgr::CloseType_Video;
      dialog->Reward();
    });
  });
  FGUIExt::AddButtonListener(content, "m_btnFreeClaim", [this] {
    if (_claimed) return;
    closeType = LuckyPackageMgr::CloseType_Free;
    Reward();
  });
  Tavel::EventManager::TriggerEvent(Constant::Event::PauseGame);
  if (!_isFree) {
    // Read once, so the page shown and the number of coupons that fly later agree. A count of 0
    // selects page 0, other counts page 1.
    _showCount = LuckyPackageMgr::GetCouponShowCount();
    if (gui::Controller* c = content->GetController("coupon_state")) c->SetSelectedIndex(_showCount != 0 ? 1 : 0);
  }
}

void LuckyPackageDialog::Reward() {
  if (_claimed || !_manager) return;
  // One claim per gift, however often the buttons or the video answer.
  _claimed = true;
  rewardBean = _manager->ClaimPackage(prizeId);
  // A free gift skips the reward window, so the fly event is pushed from here, after the main
  // window has been opened and can receive it. On the video path the main window opens only when
  // the reward window closes.
  if (closeType == LuckyPackageMgr::CloseType_Free) {
    RealDialogFty::OpenRealMainDialog(2);
    _presenter->PushEvent(RealEventType::RewardFlyAnimation, {std::any(rewardBean)});
  } else {
    const int coupons = _showCount;
    RealDialogFty::OpenPrizeRewardDialog(rewardBean, [coupons] {
      RealDialogFty::OpenRealMainDialog(2);
      // This window is gone by then: its count was kept.
      FlyCoupons(coupons);
    });
  }
  Close();
}

void LuckyPackageDialog::FlyCoupon() { FlyCoupons(_showCount); }

void LuckyPackageDialog::OnHide() {
  Tavel::FWindow::OnHide();
  // Runs on each way out, claimed or not; closeType keeps its initial value of 1 unless a button
  // or the video changed it.
  if (_manager) _manager->OnPackageDialogHide(prizeId, closeType);
}

}  // namespace Real::ui
