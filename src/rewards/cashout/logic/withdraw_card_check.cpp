/*
 * Turns a click on a cash-out card into a CardOutcome that says what to open and which statistic
 * to send, without opening or sending anything itself. Priced cards share PricedCard, which maps
 * the coverage of the price to the e-mail dialog, the coupon guide or a toast. The small card goes
 * its own way, to the queue or to a balance check, and leaves the statistic empty.
 */
#include "rewards/cashout/logic/withdraw_card_check.h"

#include "data/records/withdraw_data.h"
#include "rewards/cashout/logic/withdraw_price.h"
#include "rewards/coupon/coupon_util.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

namespace {
using Data::WithdrawDetail;
using Action = CardOutcome::Action;

CardOutcome Of(Action action, int kind, int toastPage, std::string ebk1, std::string ebk2) {
  CardOutcome out;
  out.action = action;
  out.kind = kind;
  out.toastPage = toastPage;
  out.ebk1 = std::move(ebk1);
  out.ebk2 = std::move(ebk2);
  return out;
}

// A card that opens the e-mail dialog when its price is covered.
CardOutcome PricedCard(int kind, const char* ebk1) {
  const WithdrawPrice price = WithdrawPrice::Of(kind);
  switch (CheckCoverage(price, Coupon::CouponUtil::Instance().isCouponOpen)) {
    case Coverage::Covered: return Of(Action::EmailDialog, kind, -1, ebk1, "true");
    case Coverage::ShortOfCoupons: return Of(Action::CouponGuide, kind, -1, ebk1, "false");
    // Both cases leave the switch and share the toast page that belongs to the price.
    case Coverage::ShortOfBalance:
    case Coverage::Closed: break;
  }
  return Of(Action::Toast, kind, price.toastPage, ebk1, "false");
}
}  // namespace

CardOutcome WithdrawCardCheck::Click(WithdrawCard card, bool hasSmallWithdraw) {
  switch (card) {
    case WithdrawCard::Coin: return PricedCard(WithdrawDetail::WITHDRAW_COIN, "coin");
    case WithdrawCard::Cash: return PricedCard(WithdrawDetail::WITHDRAW_CASH, "cash");
    case WithdrawCard::Seven77: return Of(Action::Toast, 0, AlertStatus::Seven77, "777", "false");
    case WithdrawCard::Iphone: return Of(Action::PhonePuzzle, 0, -1, "iphone", "false");
    case WithdrawCard::Amazon: return PricedCard(WithdrawDetail::WITHDRAW_AMZ, "amazon");
    case WithdrawCard::Limit: return PricedCard(WithdrawDetail::WITHDRAW_LIMIT, "cash");
    case WithdrawCard::Small: {
      if (hasSmallWithdraw) return OpenQueue();
      const WithdrawPrice price = WithdrawPrice::Of(WithdrawDetail::WITHDRAW_SMALL);
      // Passes false where PricedCard passes isCouponOpen, so this card is checked as if coupons
      // were closed, and any result but Covered becomes the toast.
      if (CheckCoverage(price, false) == Coverage::Covered) {
        return Of(Action::EmailDialog, WithdrawDetail::WITHDRAW_SMALL, -1, "", "");
      }
      return Of(Action::Toast, WithdrawDetail::WITHDRAW_SMALL, price.toastPage, "", "");
    }
  }
  // Reached only by a value outside the enum, since each case above returns.
  return Of(Action::Toast, 0, -1, "", "");
}

CardOutcome WithdrawCardCheck::OpenQueue() {
  // The network is asked at each call, so the same card can give the toast now and the queue
  // later.
  if (!Sdk::SdkMgr::Instance().IsNetworkOk()) return Of(Action::Toast, 0, AlertStatus::NoQueue, "", "");
  return Of(Action::QueueWindow, 0, -1, "", "");
}

}  // namespace UI::Cashout
