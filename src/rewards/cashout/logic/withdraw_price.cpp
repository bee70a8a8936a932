/*
 * Turns a withdraw kind into a price and tests that price against the loaded RewardData. Of starts
 * from an all-zero, not requestable price and fills in what the kind costs; CheckCoverage then
 * names the first reason that stands in the way. Neither writes to the balances.
 */
#include "rewards/cashout/logic/withdraw_price.h"

#include "data/records/data_mgr.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/coupon/coupon_util.h"

namespace UI::Cashout {

using Data::WithdrawDetail;
using W = Constant::Withdraw;

WithdrawPrice WithdrawPrice::Of(int32_t kind) {
  WithdrawPrice p;
  p.kind = kind;
  switch (kind) {
    case WithdrawDetail::WITHDRAW_COIN:
      p.requestable = true;
      p.coupons = W::CardCouponMax;
      p.gold = W::CoinMax;
      p.toastPage = AlertStatus::NoCoins;
      break;
    case WithdrawDetail::WITHDRAW_CASH: {
      const float dollarMax = W::GetDollarMax();
      p.requestable = true;
      // One coupon is needed per dollar: at 150 dollars this gives 150 coupons, and the price
      // below becomes 150 * 10000 = 1500000 units.
      p.coupons = static_cast<int32_t>(dollarMax);
      // The product is taken as a float and truncated.
      p.dollar = static_cast<int64_t>(dollarMax * static_cast<float>(W::DollarUnit));
      p.toastPage = AlertStatus::NoDollars;
      break;
    }
    // This kind and the phone leave requestable false, so CheckCoverage answers Closed whatever
    // the balances are; only the toast page matters.
    case WithdrawDetail::WITHDRAW_777:
      p.toastPage = AlertStatus::Seven77;
      break;
    case WithdrawDetail::WITHDRAW_IPHONE:
      p.toastPage = AlertStatus::PhoneRedeem;
      break;
    case WithdrawDetail::WITHDRAW_AMZ:
      p.requestable = true;
      p.amazonCard = W::AmzMAX;
      p.toastPage = AlertStatus::NoGiftCard;
      break;
    case WithdrawDetail::WITHDRAW_LIMIT:
      p.requestable = true;
      p.coupons = W::CardCouponMax;
      p.dollar = static_cast<int64_t>(W::CouponMaxWithdrawValue) * W::DollarUnit;
      p.toastPage = AlertStatus::NoDollars;
      break;
    case WithdrawDetail::WITHDRAW_SMALL:
      p.requestable = true;
      p.dollar = static_cast<int64_t>(W::SmallMaxWithdrawValue) * W::DollarUnit;
      p.toastPage = AlertStatus::NoDollars;
      break;
    default:
      break;
  }
  return p;
}

Coverage CheckCoverage(const WithdrawPrice& price, bool couponOpen) {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!price.requestable || !reward) return Coverage::Closed;
  // Tested before the balances, so an ended window gives Closed even when dollars are short too.
  if (price.kind == WithdrawDetail::WITHDRAW_LIMIT && Coupon::CouponUtil::Instance().IsOutDate()) {
    return Coverage::Closed;
  }
  if (!reward->HasGold(price.gold) || !reward->HasDollar(price.dollar) || !reward->HasAmazonCard(price.amazonCard)) {
    return Coverage::ShortOfBalance;
  }
  // Reached only when the balance suffices, so a player short of both gets ShortOfBalance. With
  // 100 needed, 99 coupons fall short and 100 pass.
  if (couponOpen && reward->couponCount < price.coupons) return Coverage::ShortOfCoupons;
  return Coverage::Covered;
}

}  // namespace UI::Cashout
