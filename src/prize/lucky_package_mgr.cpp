/*
 * Puts a package node on the UI root once a saved cool-down has run out, and pays the claim made
 * on it. OnSecondTick drives this: it lowers the cool-down, then tries a spawn, which waits for
 * the UI package to be loaded, for popup windows to close and for an earlier node to be gone. The
 * cool-down restarts both when a package appears and when it is destroyed. Prize draws and chip
 * credits go through the presenter's DataMgr, while the cool-down and claim count live in the
 * shared record.
 */
#include "prize/lucky_package_mgr.h"

#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/fui/fui_mgr.h"
#include "framework/fui/fui_package.h"
#include "platform/ui/root.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_data_mgr.h"
#include "prize/real_mgr.h"
#include "prize/real_statis_helper.h"
#include "prize/real_util.h"
#include "rewards/coupon/coupon_generator.h"
#include "rewards/random/random_window_wrapper.h"

namespace Real {

int LuckyPackageMgr::LuckyPackage_CD = 180;
gui::Package::Factory LuckyPackageMgr::NodeClass;

void LuckyPackageMgr::OnSecondTick() {
  if (_saveData->fun_switch != 1 || !_saveData->isInActivity) return;
  // The cool-down counts every running tick, frozen package or not.
  if (_saveData->luckyPackageCd > 0) {
    _saveData->luckyPackageCd -= 1;
    RealUtil::Log(TAG, "CD = " + std::to_string(_saveData->luckyPackageCd));
  }
  CheckCreateLuckyPackage();
}

void LuckyPackageMgr::CheckCreateLuckyPackage() {
  if (_isSlotShow || !_saveData->isInActivity || _saveData->luckyPackageCd > 0) return;
  if (Tavel::FUIMgr::Instance().HasPopUpWindow()) return;
  if (_packageNode.get()) return;
  if (!Tavel::FUIPackage::HasPackage(RealMgr::UiPackageName)) {
    // Loaded now; the package comes with the next tick.
    Tavel::FUIPackage::AddPackage(RealMgr::UiPackageName, true);
    return;
  }
  const std::string url = RealMgr::UI_PATH + ItemName;
  // Binding is tried once per manager, and the flag is set even if NodeClass is empty, so
  // NodeClass has to be set before the first spawn.
  if (!hasBindExtension) {
    hasBindExtension = true;
    if (NodeClass) gui::Package::Bind(url, NodeClass);
  }
  gui::Owned<gui::Object> node = gui::Package::CreateObjectFromURL(url);
  if (!node) {
    // Logged by the toolkit; the cool-down keeps a broken item from
    // being tried every second.
    SetLuckyPackageCd();
    return;
  }
  gui::Object* added = gui::Root::Instance()->AddChild(std::move(node));
  // The node was moved into the root, so the manager keeps only a handle and has to test get()
  // before each use.
  _packageNode = added->handle();
  OnLuckyPackageAppear();
  RealStatisHelper::OnLuckyPackageShow();
  if (auto* view = dynamic_cast<ILuckyPackageNode*>(added)) view->DoFlyAction();
}

void LuckyPackageMgr::OnLuckyPackageAppear() {
  RealUtil::Log(TAG, "On LuckyPackage Appear");
  SetLuckyPackageCd();
}

// Restarts the wait from the package's end: one that stayed for 50 running ticks has brought the
// count from 180 down to 130, and this puts it back to 180.
void LuckyPackageMgr::OnLuckyPackageDestroy() {
  RealUtil::Log(TAG, "On LuckyPackage Destroy");
  SetLuckyPackageCd();
  _packageNode = {};
}

void LuckyPackageMgr::SetLuckyPackageCd() { _saveData->luckyPackageCd = LuckyPackage_CD; }

bool LuckyPackageMgr::AllowShowLuckyPackage() const { return _saveData->luckyPackageCd <= 0; }

// Counts 0 and 1 draw a high value prize, 2 to 4 draw any but the dice prize, and from 5 on the id
// stays random until ClaimPackage draws it. The first two draws can also come back random, when no
// prize has weight.
int LuckyPackageMgr::GetLuckyPackageRandomPrizeId() const {
  const int c = _saveData->luckyPackageRewardCount;
  RealDataMgr* dataMgr = _presenter->DataMgr;
  int prizeId = RealMgr::PrizeId_Random;
  const char* kind = "random";
  if (c <= 1) {
    prizeId = dataMgr->GetRandomPrizeId(true, false, false);
    kind = "high value";
  } else if (c <= 4) {
    prizeId = dataMgr->GetRandomPrizeId(false, false, true);
    kind = "except dice";
  }
  RealUtil::Log(TAG, "Reward Count = " + std::to_string(c), kind, "prizeId=" + std::to_string(prizeId));
  return prizeId;
}

bool LuckyPackageMgr::AllowFreeClaim() const { return _saveData->luckyPackageRewardCount == 0; }

void LuckyPackageMgr::AddClaimCount() {
  // A count that wrapped to a negative number would fall under c <= 1 in
  // GetLuckyPackageRandomPrizeId and bring the high value draws back.
  _saveData->luckyPackageRewardCount = Data::SaturatingAdd(_saveData->luckyPackageRewardCount, 1);
}

void LuckyPackageMgr::OnSlotShow() { SetSlotShow(true); }

void LuckyPackageMgr::OnSlotHide() { SetSlotShow(false); }

void LuckyPackageMgr::SetSlotShow(bool shown) {
  _isSlotShow = shown;
  gui::Object* node = _packageNode.get();
  if (!node) return;
  // A node without this interface cannot pause its flight, so it is only hidden and shown.
  if (auto* view = dynamic_cast<ILuckyPackageNode*>(node)) {
    if (shown)
      view->OnSlotShow();
    else
      view->OnSlotHide();
  } else {
    node->SetVisible(!shown);
  }
}

void LuckyPackageMgr::SetLuckyPackageShow_test() { _saveData->luckyPackageCd = 0; }

// The id is settled before the payment because the chip amount depends on that prize's progress.
// If the draw still gives random, nothing is credited and the win carries the random id with 0
// chips, but the claim is counted all the same.
data::PrizeRewardBean LuckyPackageMgr::ClaimPackage(int& prizeId) {
  if (RealMgr::IsRandomPrize(prizeId)) prizeId = _presenter->DataMgr->GetRandomPrizeId(false, false, false);
  float chips = 0;
  if (!RealMgr::IsRandomPrize(prizeId)) chips = _presenter->DataMgr->RewardPrizeChip(prizeId);
  AddClaimCount();
  RealUtil::Log(TAG, "Claim prizeId=" + std::to_string(prizeId), "chips=" + RealUtil::FormatCount(chips));
  return data::PrizeRewardBean(prizeId, chips);
}

int LuckyPackageMgr::GetCouponShowCount() { return Coupon::CouponGenerator::GetFinalCouponAddCount(); }

void LuckyPackageMgr::AddCoupon(int count) {
  if (count > 0) UI::RandomWin::RandomWindowWrapper::AddCoupon(count);
}

void LuckyPackageMgr::OnPackageDialogHide(int prizeId, int closeType) {
  RealStatisHelper::OnLuckyPackageDialogClose(prizeId, closeType);
  // A claim opens the main prize window, which resumes the round itself.
  if (closeType != CloseType_Video && closeType != CloseType_Free)
    Tavel::EventManager::TriggerEvent(Constant::Event::ResumeGame);
}

}  // namespace Real
