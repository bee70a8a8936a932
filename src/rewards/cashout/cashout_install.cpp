#include "rewards/cashout/cashout_install.h"

#include "platform/ui/package.h"
#include "rewards/cashout/no_fit_item.h"
#include "rewards/cashout/withdraw_detail_com.h"
#include "rewards/cashout/withdraw_detail_item.h"
#include "rewards/cashout/withdraw_limit_item.h"

namespace UI::Cashout {

void Install() {
  for (const char* pkg : {"withdraw", "Coupon"}) {
    if (!gui::Package::IsLoaded(pkg)) gui::Package::AddPackage(pkg);
  }
  using gui::Package::Bind;
  Bind<WithdrawDetailItem>(WithdrawDetailItem::kURL);
  Bind<WithdrawDetailCom>(WithdrawDetailCom::kURL);
  Bind<NoFitItem>(NoFitItem::kURL);
  Bind<WithdrawLimitItem>(WithdrawLimitItem::kURL);
}

}  // namespace UI::Cashout
