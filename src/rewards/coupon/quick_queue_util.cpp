#include "rewards/coupon/quick_queue_util.h"

#include <algorithm>
#include <climits>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "data/records/game_value_util.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "rewards/coupon/coupon_util.h"
#include "rewards/coupon/entry_gate.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace Coupon {

namespace {
bool HasSmallWithdraw(const Data::WithdrawData* withdraw) {
  if (!withdraw || !withdraw->datas) return false;
  return std::any_of(withdraw->datas->begin(), withdraw->datas->end(), [](const Data::WithdrawDetail& d) {
    return d.type == Data::WithdrawDetail::WITHDRAW_SMALL;
  });
}
}  // namespace

void QuickQueueUtil::Init() {
  queueRankQuick = false;
  if (!EntryGate::Pass(LOG_TAG) || !CanFitOpen()) {
    isQueueOpen = false;
    return;
  }
  isQueueOpen = true;
  Data::GameData& game = *Data::DataMgr::Instance().Game;  // the gate checked it
  if (game.queueRank0 == 0) {
    game.queueRank0 = engine::Random::Range(kRank0Min, kRank0End);
    Sdk::DebugUtils::Log("{}first rank {}", LOG_TAG, game.queueRank0);
  }
}

bool QuickQueueUtil::CanFitOpen() {
  // A missing or unreadable switch leaves queueRankQuick as it was.
  const int s = Sdk::SdkMgr::Instance().GetAB<int>(Sdk::SdkConst::FUN_BINGO, "small_withdraw_queuing_switch", INT_MIN);
  bool ab = false;
  if (s != INT_MIN) {
    ab = s == 1 || s == 3;
    queueRankQuick = s == 3;
  }
  const bool audit = Util::CommonUtil::isAuditModeOpen();
  Sdk::DebugUtils::Log("{}CanFitOpen ab={} quick={} audit={}", LOG_TAG, ab, queueRankQuick, audit);
  return ab && !audit;
}

int64_t QuickQueueUtil::MarkWithdrawDate() {
  Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game) {
    engine::Log::Error("{}SaveWithdrawDate: no GameData loaded", LOG_TAG);
    return 0;
  }
  game->smallWithdrawTimestamp = Data::GameDateMgr::GetSdkNtpTime();
  return game->smallWithdrawTimestamp;
}

void QuickQueueUtil::SaveWithdrawDate() {
  MarkWithdrawDate();
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->Save();
}

bool QuickQueueUtil::ShouldJump() const {
  const Data::DataMgr& data = Data::DataMgr::Instance();
  if (!data.Reward) return false;
  const float dollars = static_cast<float>(data.Reward->dollar) / 10000.0f;
  if (dollars >= 100 && CouponUtil::Instance().isCouponOpen) return true;
  if (data.Reward->gold >= 1000000) return true;
  if (dollars >= Util::GameValueUtil::GetWithdrawWindowDollar()) return true;
  return dollars >= 10 && isQueueOpen && !HasSmallWithdraw(data.WithdrawData);
}

void QuickQueueUtil::OnJumpAlertCheck(bool isJumpReady, const std::string& logTAG,
                                      const std::function<void()>& jumpCallback,
                                      const std::function<void()>& notJumpCallback) {
  if (!isJumpReady) return;
  const bool jump = ShouldJump();
  Sdk::DebugUtils::Log("{} {}", logTAG, jump ? "jump" : "no jump");
  if (jump) {
    if (jumpCallback) jumpCallback();
  } else if (notJumpCallback) {
    notJumpCallback();
  }
}

}  // namespace Coupon
