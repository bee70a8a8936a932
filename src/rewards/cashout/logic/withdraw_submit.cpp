/*
 * Takes a withdraw request from its checks to the commit. The early returns all come before the
 * first change to a record, so a refused call leaves the request list and balances as they were.
 * After that the steps work on the shared DataMgr records, and Reach reports each finished step to
 * an optional probe.
 */
#include "rewards/cashout/logic/withdraw_submit.h"

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "framework/save_together.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "rewards/cashout/logic/email_check.h"
#include "rewards/cashout/logic/withdraw_price.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/debug_utils.h"

namespace UI::Cashout {

namespace {
using Data::WithdrawDetail;
using Status = SubmitResult::Status;

// Holds the one probe shared by Reach and SetStepProbe. It is built empty at first use, and an
// empty one makes Reach do nothing.
std::function<void(WithdrawSubmit::Step)>& Probe() {
  static std::function<void(WithdrawSubmit::Step)> probe;
  return probe;
}

void Reach(WithdrawSubmit::Step step) {
  if (Probe()) Probe()(step);
}

SubmitResult Result(Status status, int toastPage) {
  SubmitResult r;
  r.status = status;
  r.toastPage = toastPage;
  return r;
}
}  // namespace

SubmitResult WithdrawSubmit::Submit(int kind, const std::string& email) {
  if (!EmailCheck::IsEmail(email)) return Result(Status::BadAddress, AlertStatus::BadAddress);

  Data::DataMgr& data = Data::DataMgr::Instance();
  // All three records are dereferenced further down, Game for the commit alone, so one missing
  // record refuses the request before anything changes.
  if (!data.Game || !data.Reward || !data.WithdrawData) {
    engine::Log::Error("{}records not loaded, withdraw of kind {} refused", LOG_TAG, kind);
    return Result(Status::Refused, -1);
  }
  const WithdrawPrice price = WithdrawPrice::Of(kind);
  const bool couponOpen = Coupon::CouponUtil::Instance().isCouponOpen;
  switch (CheckCoverage(price, couponOpen)) {
    case Coverage::Covered: break;
    case Coverage::Closed:
      if (!price.requestable) {
        engine::Log::Error("{}kind {} is never requested", LOG_TAG, kind);
        return Result(Status::Refused, price.toastPage);
      }
      // The records are loaded and the kind is requestable, so Closed can only mean here that the
      // time-limited window has ended. It is answered with the card's toast, like a short balance.
      [[fallthrough]];
    case Coverage::ShortOfBalance:
    case Coverage::ShortOfCoupons:
      Sdk::DebugUtils::Log("{}kind {} no longer covered, nothing stored", LOG_TAG, kind);
      return Result(Status::NotEnough, price.toastPage);
  }
  Reach(Step::Checked);

  Data::GameData& game = *data.Game;
  Data::RewardData& reward = *data.Reward;
  Data::WithdrawData& withdraw = *data.WithdrawData;

  int64_t when = engine::WallClock::NowUtcMs();
  // A small withdraw dates its record with the instant MarkWithdrawDate returns, in place of the
  // clock reading above.
  if (kind == WithdrawDetail::WITHDRAW_SMALL) {
    when = Coupon::QuickQueueUtil::Instance().MarkWithdrawDate();
    Reach(Step::DateMarked);
  }
  // The list may not exist yet; it has to be created before push_back can use it.
  if (!withdraw.datas) withdraw.datas.emplace();
  const WithdrawDetail detail(kind, email, DateText(when));
  withdraw.datas->push_back(detail);
  Reach(Step::Appended);

  // In memory only: CostCoupon would commit RewardData on its own.
  if (couponOpen && price.coupons > 0) reward.couponCount -= price.coupons;
  Reach(Step::CouponsTaken);
  bool taken = true;
  // The requestable kinds are each priced in gold, dollars or gift-card points, not a mix, so at
  // most one of these three lines takes something.
  if (price.gold > 0) taken = reward.CostGold(Data::RewardFrom::Withdraw, price.gold).isOk;
  if (price.dollar > 0) taken = reward.CostDollar(Data::RewardFrom::Withdraw, price.dollar).isOk && taken;
  if (price.amazonCard > 0) reward.amazonCard -= price.amazonCard;  // no change event
  if (!taken) engine::Log::Error("{}kind {}: a checked balance was refused", LOG_TAG, kind);
  Reach(Step::BalanceTaken);

  Tavel::SaveTogether(game, withdraw, reward);
  Reach(Step::Committed);

  SubmitResult r = Result(Status::Submitted, -1);
  r.detail = detail;
  return r;
}

std::string WithdrawSubmit::DateText(int64_t utcMs) {
  const engine::WallClock::LocalTime t = engine::WallClock::ToLocal(utcMs);
  // Fields are padded with zeros to a fixed width: month 3 is written 03 and 7:09 becomes 07:09.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute);
}

void WithdrawSubmit::SetStepProbe(std::function<void(Step)> probe) { Probe() = std::move(probe); }

}  // namespace UI::Cashout
