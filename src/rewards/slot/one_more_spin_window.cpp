/*
 * Builds the dialog, reports it and loads its rewarded video when shown, then ends in one of two
 * ways: a granted video leads to OnAgain, a close to OnClose. Both endings set _done before
 * anything else, so whichever comes first shuts out the other. The coupon count is fixed when the
 * window is made, so the coupon state in the dialog and the later payment use the same number.
 */
#include "rewards/slot/one_more_spin_window.h"

#include "game/base/base_dialog_ui.h"
#include "game/base/dialog_text_constant.h"
#include "game/main/header_nav_bar.h"
#include "game/util/fly_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "rewards/coupon/coupon_generator.h"
#include "rewards/random/random_window_wrapper.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

using UI::Base::DialogTextConstant;

OneMoreSpinWindow::OneMoreSpinWindow(UI::Main::HeaderNavBar* navBar)
    : _navBar(navBar), _showCount(Coupon::CouponGenerator::GetFinalCouponAddCount()) {}

void OneMoreSpinWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>("slot", "oneMoreSpin");
  if (!pane) {
    engine::Log::Error("OneMoreSpinWindow: no slot/oneMoreSpin");
    return;
  }
  gui::Component* content = pane.get();
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  _baseDialogUi = content->GetChildAs<UI::Base::BaseDialogUi>("base_dialog");
  if (_baseDialogUi) {
    _baseDialogUi->SetTitle(DialogTextConstant::TOP_ONE_MORE_SPIN);
    _baseDialogUi->SetButtonText(DialogTextConstant::BTN_SPIN);
    _baseDialogUi->OnDialogClick = [this](int type) { OnDialogClick(type); };
  }
  if (gui::Controller* c = content->GetController("coupon_state")) c->SetSelectedIndex(_showCount > 0 ? 1 : 0);
}

void OneMoreSpinWindow::OnShown() {
  staticsBean = MakeBean("ji_slot_again");
  Sdk::SdkMgr::Instance().AdPageShow(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean);
  Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  // Counts this showing toward the full-screen ad. Closing the dialog requests that ad if it is
  // due; the rewarded path does not.
  _adPacing.NeedShowAd();
}

void OneMoreSpinWindow::OnDialogClick(int type) {
  if (_done) return;
  if (type == 1) {
    if (!staticsBean) staticsBean = MakeBean("ji_slot_again");
    // The click is reported once per window, while a later tap can still ask for the video again.
    if (!hadClick) {
      hadClick = true;
      Sdk::SdkMgr::Instance().AdPageClick(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean);
    }
    Sdk::SdkMgr::Instance().Load2ShowRewardAd(Sdk::SdkConst::AD_REWARD_POSITION, &*staticsBean,
                                              Guard([this] { OnPlayAdCallback(); }));
  } else if (type == 0) {
    _done = true;
    _adPacing.ShowAdIfNeed();
    // Copied before Hide, so that the call after it does not depend on the window's member still
    // being there.
    std::function<void()> onClose = OnClose;
    Hide();
    if (onClose) onClose();
  }
}

void OneMoreSpinWindow::OnPlayAdCallback() {
  // A second grant of the same video does not spin twice.
  if (_done) return;
  _done = true;
  if (_baseDialogUi) _baseDialogUi->ToggleBtn(false);
  std::function<void()> onAgain = OnAgain;
  Hide();
  if (_showCount > 0) {
    gui::Root* root = gui::Root::Instance();
    const int coupons = _showCount;
    // The callback holds its own copy of the count and no pointer to this window, so it can still
    // pay the coupons after the window has gone.
    Util::FlyManager::ShowFlyReward([coupons] { UI::RandomWin::RandomWindowWrapper::AddCoupon(coupons); },
                                    Constant::RewardType::RewardTypeCoupon, _navBar,
                                    {root->width() / 2, root->height() / 2, 0});
  }
  if (onAgain) onAgain();
}

}  // namespace UI::Slot
