#pragma once
// The flying lucky package: its 180-tick cool-down, when a package may
// appear (an activity runs, no prize dialog is held, the slot machine is not
// shown, none is on screen), the prize class of a package by the number
// claimed, and the claim. The flying node and the window are views: the node
// class is bound to the item "LuckyPackage" and told when to fly, to pause
// and to go; the window asks this manager for the prize and the claim.
#include <functional>
#include <string>

#include "platform/ui/object.h"
#include "platform/ui/package.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/real_module_mgr.h"

namespace Real {

// What the manager needs of the package on screen. Its Destroy() must end
// in LuckyPackageMgr::OnLuckyPackageDestroy() once.
class ILuckyPackageNode {
 public:
  virtual ~ILuckyPackageNode() = default;
  // Added on top of the UI root: start the flight.
  virtual void DoFlyAction() = 0;
  virtual void OnSlotShow() = 0;
  virtual void OnSlotHide() = 0;
  virtual void Destroy() = 0;
};

class LuckyPackageMgr : public RealModuleMgr {
 public:
  static constexpr const char* TAG = "LuckyPackage";
  static constexpr const char* ItemName = "LuckyPackage";
  static int LuckyPackage_CD;  // 180

  // Close types of the package window.
  static constexpr int CloseType_Close = 1;
  static constexpr int CloseType_Video = 2;
  static constexpr int CloseType_Free = 3;

  // The class of the item "LuckyPackage" (set by the views at start-up;
  // bound on the first spawn). Without one the item is built as it is.
  static gui::Package::Factory NodeClass;

  void OnSecondTick() override;
  void CheckCreateLuckyPackage();
  void OnLuckyPackageAppear();
  void OnLuckyPackageDestroy();
  void SetLuckyPackageCd();
  bool AllowShowLuckyPackage() const;
  int GetLuckyPackageRandomPrizeId() const;
  bool AllowFreeClaim() const;
  void AddClaimCount();
  void OnSlotShow();
  void OnSlotHide();
  void SetLuckyPackageShow_test();

  bool IsSlotShow() const { return _isSlotShow; }
  // The package on screen, or null.
  gui::Object* PackageNode() const { return _packageNode.get(); }

  // The window's claim: a random prize (-1) is drawn now and written back
  // to prizeId, its chips credited, the claim counted. The win.
  data::PrizeRewardBean ClaimPackage(int& prizeId);
  // Coupons a video claim adds now (0: none), and their credit.
  static int GetCouponShowCount();
  static void AddCoupon(int count);
  // The window hides: statistics "package_s" with the prize and the close
  // type; closed without a claim, the round resumes ("ResumeGame").
  void OnPackageDialogHide(int prizeId, int closeType);

 private:
  // The package on screen pauses and hides / shows and goes on.
  void SetSlotShow(bool shown);

  gui::Ref<gui::Object> _packageNode;
  bool hasBindExtension = false;
  bool _isSlotShow = false;
};

}  // namespace Real
