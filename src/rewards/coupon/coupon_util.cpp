#include "rewards/coupon/coupon_util.h"

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "game/util/common_util.h"
#include "platform/engine/log.h"
#include "platform/engine/wall_clock.h"
#include "rewards/coupon/entry_gate.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace Coupon {

namespace {
constexpr int64_t kDayMs = 86400000;

// The instant's local wall time as milliseconds on a uniform scale.
int64_t WallMs(int64_t utcMs) {
  return utcMs + static_cast<int64_t>(engine::WallClock::ToLocal(utcMs).utcOffsetSeconds) * 1000;
}

std::string Two(int64_t v) { return v < 10 ? fmt::format("0{}", v) : fmt::format("{}", v); }
}  // namespace

void CouponUtil::Init() {
  if (!EntryGate::Pass(LOG_TAG) || !CanFitOpen()) {
    isCouponOpen = false;
    return;
  }
  Data::GameData& game = *Data::DataMgr::Instance().Game;  // the gate checked it
  if (game.isCouponInit) {
    Sdk::DebugUtils::Log("{}window already fixed: {} to {}", LOG_TAG, game.couponStartTimestamp,
                         game.couponEndTimestamp);
  } else {
    game.couponActDay = 1;
    game.couponStartTimestamp = Data::GameDateMgr::GetSdkNtpTime();
    game.couponEndTimestamp = DayBoundary(game.couponStartTimestamp, MAX_ACT_DAY);
    game.isCouponInit = true;
    game.Save();
    Sdk::DebugUtils::Log("{}window fixed: {} to {}", LOG_TAG, game.couponStartTimestamp, game.couponEndTimestamp);
  }
  isCouponOpen = true;
}

bool CouponUtil::CanFitOpen() {
  Sdk::SdkMgr& sdk = Sdk::SdkMgr::Instance();
  const bool ntp = sdk.HadInitNtpTime();
  const bool ab = sdk.GetAB<int>(Sdk::SdkConst::FUN_BINGO, "cash_coupon_switch", 0) == 1;
  const bool audit = Util::CommonUtil::isAuditModeOpen();
  Sdk::DebugUtils::Log("{}CanFitOpen ntp={} ab={} audit={}", LOG_TAG, ntp, ab, audit);
  return ntp && ab && !audit;
}

int CouponUtil::GetCurrentDayProgress() {
  if (!isCouponOpen) return 0;
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game) return 0;
  return DayOfWindow(game->couponStartTimestamp, Data::GameDateMgr::GetSdkNtpTime());
}

std::string CouponUtil::GetExpireDateText() {
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  const int64_t now = Data::GameDateMgr::GetSdkNtpTime();
  return SpanText(now, game ? game->couponEndTimestamp : now);
}

bool CouponUtil::IsOutDate() {
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game) return true;
  return Data::GameDateMgr::GetSdkNtpTime() >= game->couponEndTimestamp;
}

int64_t CouponUtil::DayBoundary(int64_t startMs, int days) {
  const engine::WallClock::LocalTime start = engine::WallClock::ToLocal(startMs);
  // mktime carries a day past the month's end into the next month.
  return engine::WallClock::FromLocal(start.year, start.month, start.day + days);
}

int CouponUtil::DayOfWindow(int64_t startMs, int64_t nowMs) {
  // A day begins at its midnight: the window's end (the third boundary)
  // already counts as day 4.
  for (int day = MAX_ACT_DAY; day >= 1; --day) {
    if (nowMs >= DayBoundary(startMs, day)) return day + 1;
  }
  return 1;
}

std::string CouponUtil::SpanText(int64_t nowMs, int64_t endMs) {
  int64_t span = WallMs(endMs) - WallMs(nowMs);
  if (span < 0) span = 0;
  const int64_t seconds = span / 1000;
  return fmt::format("{}d {}:{}:{}", span / kDayMs, Two(seconds / 3600 % 24), Two(seconds / 60 % 60),
                     Two(seconds % 60));
}

}  // namespace Coupon
