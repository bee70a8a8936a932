/*
 * Shows the held dollars and coupons against what the time-limited withdraw asks for. Bar and
 * counter are refreshed by UpdateValue, at construction and when the owner calls it, while
 * OnUpdate rewrites only the time left.
 */
#include "rewards/cashout/withdraw_limit_item.h"

#include "data/records/data_mgr.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/card_view.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/coupon/coupon_util.h"

namespace UI::Cashout {

void WithdrawLimitItem::OnConstructed() {
  bar = GetChildAs<gui::ProgressBar>("bar");
  _coupon = GetChildAs<gui::Component>("n17");
  // Stays null when the coupon part is missing from the card.
  progressText = _coupon ? _coupon->GetChildAs<gui::TextField>("progress") : nullptr;
  dateText = GetChildAs<gui::TextField>("date");
  UpdateValue();
}

void WithdrawLimitItem::UpdateValue() {
  using Constant::Withdraw;
  CardView::SetDollarBar(this, Withdraw::CouponMaxWithdrawValue, CardView::HeldDollars(),
                         CardView::DollarTitle(Withdraw::CouponMaxWithdrawValue));
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  // Without loaded rewards the counter is given 0 of 100 coupons.
  CardView::SetCouponCounter(_coupon, reward ? reward->couponCount : 0, Withdraw::CardCouponMax);
  WriteDate();
}

void WithdrawLimitItem::OnUpdate() { WriteDate(); }

void WithdrawLimitItem::WriteDate() {
  if (!dateText) return;
  dateText->SetVar("value", Coupon::CouponUtil::Instance().GetExpireDateText());
  dateText->FlushVars();
}

}  // namespace UI::Cashout
