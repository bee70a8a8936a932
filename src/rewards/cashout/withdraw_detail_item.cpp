/*
 * Draws one stored withdraw as a list row and answers its queue button. InitView maps the kind to
 * a picture page and an amount through LookOf, then writes the address and date. A click asks
 * WithdrawCardCheck what is allowed and ends in a toast, the queue window or nothing.
 */
#include "rewards/cashout/withdraw_detail_item.h"

#include <cmath>
#include <string>

#include "framework/timer_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/root.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/cashout_alert.h"
#include "rewards/cashout/logic/withdraw_card_check.h"
#include "rewards/cashout/logic/withdraw_constant.h"
#include "rewards/cashout/logic/withdraw_price.h"
#include "rewards/cashout/review_window.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

namespace {
using Data::WithdrawDetail;

// What LookOf tells InitView to draw. The defaults change nothing, so an unknown kind keeps the
// picture and amount already in the row.
struct RowLook {
  int page = -1;   // "withdrawType"; -1 keeps the template's
  int dollars = 0; // "n2" as "$" + dollars; 0 leaves it
};

RowLook LookOf(int kind) {
  using Constant::Withdraw;
  switch (kind) {
    case WithdrawDetail::WITHDRAW_COIN: return {0, Withdraw::CoinMaxWithdrawValue};
    // The amount is the one in force when the row is drawn; it is not read from the stored entry.
    case WithdrawDetail::WITHDRAW_CASH: return {0, static_cast<int>(Withdraw::GetDollarMax())};
    case WithdrawDetail::WITHDRAW_777: return {3, 0};
    case WithdrawDetail::WITHDRAW_IPHONE: return {1, 0};
    case WithdrawDetail::WITHDRAW_AMZ: return {2, 0};
    // A time-limited withdraw is one of 100 dollars: shown like the others.
    case WithdrawDetail::WITHDRAW_LIMIT: return {0, static_cast<int>(Withdraw::CouponMaxWithdrawValue)};
    case WithdrawDetail::WITHDRAW_SMALL: return {0, static_cast<int>(Withdraw::SmallMaxWithdrawValue)};
    default: return {};
  }
}
}  // namespace

void WithdrawDetailItem::OnConstructed() {
  _withdrawLeftCom = GetChildAs<gui::Component>("withdraw_left");
  _email = GetChildAs<gui::TextField>("email");
  _date = GetChildAs<gui::TextField>("date");
  // The picture's controller belongs to the left part, so it is null when that part is missing,
  // and InitView tests for it.
  _controller = _withdrawLeftCom ? _withdrawLeftCom->GetController("withdrawType") : nullptr;
  _smallController = GetController("small");
  if (auto* btn = GetChildAs<gui::Button>("btn")) btn->onClick().Add([this] { ClickDetail(); });
}

void WithdrawDetailItem::InitView(const WithdrawDetail& detail) {
  _kind = detail.type;
  const RowLook look = LookOf(detail.type);
  if (_controller && look.page >= 0) _controller->SetSelectedIndex(look.page);
  if (look.dollars > 0 && _withdrawLeftCom) {
    if (auto* n2 = _withdrawLeftCom->GetChildAs<gui::TextField>("n2")) n2->SetText("$" + std::to_string(look.dollars));
  }
  // Rows are reused by the virtual list: every row sets its own page.
  if (_smallController) _smallController->SetSelectedIndex(detail.type == WithdrawDetail::WITHDRAW_SMALL ? 1 : 0);
  if (_email) _email->SetText(detail.email);
  if (_date) _date->SetText(detail.date);
}

// Works from the outcome of OpenQueue alone; the row's own kind is not consulted here.
void WithdrawDetailItem::ClickDetail() {
  const CardOutcome out = WithdrawCardCheck::OpenQueue();
  if (out.action == CardOutcome::Action::Toast) {
    ShowAlert(out.toastPage);
    return;
  }
  // Until network time has been initialised a click does nothing, not even a toast.
  if (!Sdk::SdkMgr::Instance().HadInitNtpTime()) return;
  // The callback captures nothing of the row, so it stays valid after the row has been reused or
  // disposed of. That is why ShowAlert is static.
  ReviewWindow::Open([] { ShowAlert(AlertStatus::NoQueue); });
}

void WithdrawDetailItem::ShowAlert(int status) {
  // The root's top layer is the parent, so the toast does not depend on this row or its list
  // staying open.
  gui::Object* alert = CashoutAlert::Show(gui::Root::Instance()->topLayer(), status);
  if (!alert) return;
  // The timer keeps a handle because the toast can be gone before the time is up; get() then gives
  // null and nothing is disposed of twice.
  Tavel::TimerManager::Once(CashoutAlert::kSeconds, [ref = alert->handle()] {
    if (gui::Object* a = ref.get()) a->Dispose();
  }).Start();
}

}  // namespace UI::Cashout
