/*
 * Maps each prize window class to its component name and passes all openings through one helper.
 * The argument travels as std::any to the window, which reads it back by type in its OnInit; the
 * int given here is what the windows ask for with UserData<int>.
 */
#include "prize/ui/real_dialog_fty.h"

#include <utility>

#include "framework/fui/fui_mgr.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/real_mgr.h"
#include "prize/ui/lucky_package_dialog.h"
#include "prize/ui/prize_reward_dialog.h"
#include "prize/ui/real_foreshow_dialog.h"
#include "prize/ui/real_main_dialog.h"
#include "prize/ui/real_prize_info_dialog.h"
#include "prize/ui/real_prize_redeem_dialog.h"
#include "prize/ui/real_rule_dialog.h"

namespace Real::ui {

namespace {

// T must be the class made for the named component. Windows without data get an empty std::any,
// and those without a close callback get an empty function.
template <typename T>
T* Open(const char* component, std::any userData = {}, std::function<void()> closeCallBack = nullptr) {
  return Tavel::FUIMgr::Instance().OpenWindow<T>(RealMgr::UiPackageName, component, std::move(userData),
                                                 std::move(closeCallBack));
}

}  // namespace

RealMainDialog* RealDialogFty::OpenRealMainDialog(int openType) { return Open<RealMainDialog>("MainDialog", openType); }

RealForeshowDialog* RealDialogFty::OpenRealForeshowDialog() { return Open<RealForeshowDialog>("ForeshowDialog"); }

RealPrizeInfoDialog* RealDialogFty::OpenPrizeInfoDialog(int prizeId) {
  return Open<RealPrizeInfoDialog>("PrizeInfoDialog", prizeId);
}

RealPrizeRedeemDialog* RealDialogFty::OpenPrizeRedeemDialog(int prizeId) {
  return Open<RealPrizeRedeemDialog>("PrizeRedeemDialog", prizeId);
}

RealRuleDialog* RealDialogFty::OpenRuleDialog(int openType) { return Open<RealRuleDialog>("RuleDialog", openType); }

PrizeRewardDialog* RealDialogFty::OpenPrizeRewardDialog(const data::PrizeRewardBean& rewardBean,
                                                        std::function<void()> closeCallBack) {
  // The bean is copied into the std::any, so the caller's may be a temporary, as the spin's is.
  return Open<PrizeRewardDialog>("PrizeRewardDialog", rewardBean, std::move(closeCallBack));
}

LuckyPackageDialog* RealDialogFty::OpenLuckyPackageDialog() { return Open<LuckyPackageDialog>("LuckyPackageDialog"); }

}  // namespace Real::ui
