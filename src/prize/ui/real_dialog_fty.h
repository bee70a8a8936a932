#pragma once
// Opens the prize activity's windows, each from its component of the
// package "RealReward" through the panel window manager: one window per
// class, shown again with new data when it is already open.
#include <functional>

namespace Real::data {
struct PrizeRewardBean;
}

namespace Real::ui {

class RealMainDialog;
class RealForeshowDialog;
class RealPrizeInfoDialog;
class RealPrizeRedeemDialog;
class RealRuleDialog;
class PrizeRewardDialog;
class LuckyPackageDialog;

class RealDialogFty {
 public:
  // openType: 1 from the home page, 2 after a lucky-gift claim.
  static RealMainDialog* OpenRealMainDialog(int openType);
  static RealForeshowDialog* OpenRealForeshowDialog();
  static RealPrizeInfoDialog* OpenPrizeInfoDialog(int prizeId);
  static RealPrizeRedeemDialog* OpenPrizeRedeemDialog(int prizeId);
  // openType: 1 from the rules button, 2 from the title.
  static RealRuleDialog* OpenRuleDialog(int openType);
  static PrizeRewardDialog* OpenPrizeRewardDialog(const Real::data::PrizeRewardBean& rewardBean,
                                                  std::function<void()> closeCallBack);
  static LuckyPackageDialog* OpenLuckyPackageDialog();
};

}  // namespace Real::ui
