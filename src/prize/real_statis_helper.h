#pragma once
// The prize module's statistics events (type 512).
namespace Real {

class RealStatisHelper {
 public:
  static void OnLuckyPackageShow();                               // "package_show"
  static void OnLuckyPackageDialogClose(int prizeId, int from);  // "package_s"
  static void OnForeshowDialogShow();                             // "gift_lock_s"
  static void OnRealRewardMainDialogShow(int from);               // "gift_s"
  static void OnClickPrizeItem(int prizeId, float count);         // "gift_c"
  static void OnRuleDialogShow(int from);                         // "rule_s"
  static void OnClickRefreshBtn();                                // "refresh_c"
};

}  // namespace Real
