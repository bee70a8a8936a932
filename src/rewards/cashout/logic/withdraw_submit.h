#pragma once
// The e-mail dialog's submit as one all-or-nothing operation. The address
// is checked and the balances are checked again (they may have changed
// since the card was clicked); then, in memory, a small withdraw's time is
// stamped, the request is appended and its price taken (coupons first, then
// the balance, whose change event refreshes an open cash-out screen that
// already finds the new request); last, GameData, WithdrawData and
// RewardData are committed in one transaction. Nothing is sent anywhere.
#include <functional>
#include <string>

#include "data/records/withdraw_data.h"

namespace UI::Cashout {

struct SubmitResult {
  enum class Status {
    Submitted,   // stored; show the confirmation
    BadAddress,  // toast 5, the dialog stays open
    NotEnough,   // the card's toast; nothing stored or taken
    Refused,     // a kind that is never requested, or no records: logged
  };
  Status status = Status::Refused;
  int toastPage = -1;
  Data::WithdrawDetail detail;  // the stored request when Submitted
};

class WithdrawSubmit {
 public:
  static constexpr const char* LOG_TAG = "WithdrawSubmit: ";

  // The points between the in-memory steps, for tests that stop the
  // process there.
  enum class Step { Checked, DateMarked, Appended, CouponsTaken, BalanceTaken, Committed };

  static SubmitResult Submit(int kind, const std::string& email);

  // "yyyy-MM-dd HH:mm" of an instant in local time.
  static std::string DateText(int64_t utcMs);

  // Tests: called at each step (empty: none).
  static void SetStepProbe(std::function<void(Step)> probe);
};

}  // namespace UI::Cashout
