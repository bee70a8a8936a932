/*
 * Lays out a panel for one reward and passes its claim on once. SetMeta stores the reward and
 * calls Init, which picks the icon and the two controller pages and hooks up the frame's buttons.
 * A click then runs through OnDialogClick, which filters it, to DoClaim, which calls
 * OnSlotRewardClaim. OnShown prepares the ad pacing that an accepted click uses.
 */
#include "rewards/slot/slot_reward_window.h"

#include <string>

#include "game/base/base_dialog_ui.h"
#include "game/base/dialog_text_constant.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"
#include "rewards/iphone/iphone_fun_util.h"

namespace UI::Slot {

namespace {
using Constant::RewardType;
using UI::Base::DialogTextConstant;
}  // namespace

void SlotRewardWindow::OnConstructed() {
  _iconLoader = GetChildAs<gui::Loader>("icon_loader");
  _iphoneNum = GetChildAs<gui::TextField>("iphone_num");
  _rewardName = GetChildAs<gui::TextField>("reward_name");
  _rewardCtl = GetController("rewardText");
  _numCtl = GetController("iphoneNum");
  baseDialog = GetChildAs<UI::Base::BaseDialogUi>("base_dialog");
}

void SlotRewardWindow::OnDispose() {
  // A click that arrives after disposal then finds no listener to call.
  OnSlotRewardClaim = nullptr;
  gui::Component::OnDispose();
}

void SlotRewardWindow::SetMeta(const SlotMeta& meta) {
  _slotMeta = meta;
  Init();
}

void SlotRewardWindow::Init() {
  std::string icon;
  // These defaults stand for DB, DS and any type without a case; the gift card changes only
  // reward.
  int reward = 0, num = 2;
  switch (_slotMeta.type) {
    case RewardType::RewardTypeDB:
      icon = "ui://slot/dollarK_big";
      break;
    case RewardType::RewardTypeDS:
      icon = "ui://slot/dollarK_small";
      break;
    case RewardType::RewardTypeIPhone:
      if (UI::Iphone::IphoneFunUtil::IsOpenIphoneFun()) {
        icon = "ui://slot/iphonex3";
        reward = 3;
      } else {
        icon = "ui://slot/mobile";
        // Pieces 1 to 15 select page 0 and other numbers page 1: 15 gives 0, 16 gives 1.
        num = _slotMeta.num >= 1 && _slotMeta.num <= 15 ? 0 : 1;
        if (_iphoneNum) _iphoneNum->SetText(_iphoneNum->text() + " " + std::to_string(_slotMeta.num));
        reward = 1;
      }
      break;
    case RewardType::RewardTypeAmazon:
      icon = "ui://slot/amz_card";
      reward = 2;
      break;
    default:
      break;
  }
  // A type without a case leaves icon empty, and the loader then keeps its current image.
  if (_iconLoader && !icon.empty()) _iconLoader->SetURL(icon);
  if (_rewardCtl) _rewardCtl->SetSelectedIndex(reward);
  if (_numCtl) _numCtl->SetSelectedIndex(num);
  if (baseDialog) {
    baseDialog->SetTitle(DialogTextConstant::TOP_REWARDS);
    baseDialog->SetButtonText(DialogTextConstant::BTN_CLAIM);
    baseDialog->OnDialogClick = [this](int type) { OnDialogClick(type); };
  }
}

void SlotRewardWindow::OnShown() {
  staticsBean = MakeBean("fl_slot_claim");
  _adPacing.NeedShowAd();
}

void SlotRewardWindow::OnDialogClick(int type) {
  if (type != 0 && type != 1) return;
  const float now = engine::Time::time();
  // btnClickTime starts at 0, so without _hasClicked a first click at 1.5 s of engine time would
  // be ignored. After a click accepted at 10 s, one at 11 s is dropped and one at 12 s passes.
  if (_hasClicked && now - btnClickTime < kClickInterval) return;
  _hasClicked = true;
  btnClickTime = now;
  _adPacing.ShowAdIfNeed();
  DoClaim();
}

void SlotRewardWindow::DoClaim() {
  // The interval alone would let a second click through after 2 s. _claimed is not reset, not even
  // by SetMeta, so a panel claims once in its lifetime.
  if (_claimed) return;
  _claimed = true;
  if (baseDialog) baseDialog->ToggleBtn(false);
  if (OnSlotRewardClaim) OnSlotRewardClaim(_slotMeta);
}

gui::Vec2 SlotRewardWindow::IconCenter() const {
  if (!_iconLoader) return {width() / 2, height() / 2};
  return {_iconLoader->x() + _iconLoader->width() / 2, _iconLoader->y() + _iconLoader->height() / 2};
}

}  // namespace UI::Slot
