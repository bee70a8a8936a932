#pragma once
// What a click on a cash-out card leads to, decided on the loaded balances
// at the moment of the click, with the "c_redeem" statistic it sends. The
// price itself is taken only when the e-mail dialog is submitted.
#include <string>

namespace UI::Cashout {

// The cards of the cash-out screen.
enum class WithdrawCard { Coin, Cash, Seven77, Iphone, Amazon, Limit, Small };

struct CardOutcome {
  enum class Action { EmailDialog, CouponGuide, Toast, PhonePuzzle, QueueWindow };
  Action action = Action::Toast;
  int kind = 0;        // EmailDialog: the withdraw kind
  int toastPage = -1;  // Toast: the "alertStatus" page
  // "c_redeem" with ebk1, ebk2; empty ebk1 = no statistic (the small card).
  std::string ebk1;
  std::string ebk2;
};

class WithdrawCardCheck {
 public:
  static constexpr const char* kStatistic = "c_redeem";

  // A click on a card's body. For the small card, hasSmallWithdraw is its
  // "show" page 1 (a small withdraw was made): the click opens the queue.
  static CardOutcome Click(WithdrawCard card, bool hasSmallWithdraw = false);
  // Opening the queue window (the small card and a record row): toast 6
  // without network.
  static CardOutcome OpenQueue();
};

}  // namespace UI::Cashout
