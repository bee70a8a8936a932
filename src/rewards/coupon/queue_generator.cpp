#include "rewards/coupon/queue_generator.h"

#include <cmath>

#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "platform/engine/log.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/debug_utils.h"

namespace Coupon {

namespace {
constexpr double kDayMinutes = 1440;

std::vector<AppSettings::QueueConfigSetting> Rows() {
  std::vector<AppSettings::QueueConfigSetting> rows;
  for (const auto& row : AppSettings::QueueConfigSettings::GetAll()) rows.push_back(row);
  return rows;
}
}  // namespace

int QueueGenerator::GetRank() {
  const Data::GameData* game = Data::DataMgr::Instance().Game;
  if (!game) {
    engine::Log::Error("{}GetRank: no GameData loaded", LOG_TAG);
    return kNoRank;
  }
  return RankAt(Data::GameDateMgr::GetSdkNtpTime(), game->smallWithdrawTimestamp, game->queueRank0,
                QuickQueueUtil::Instance().queueRankQuick, Rows());
}

int QueueGenerator::GetRankByDay(int day) {
  return RankByDayOf(day, QuickQueueUtil::Instance().queueRankQuick, Rows()).value_or(kNoRank);
}

std::optional<int> QueueGenerator::RankByDayOf(int day, bool quick,
                                               const std::vector<AppSettings::QueueConfigSetting>& rows) {
  if (rows.empty()) {
    engine::Log::Error("{}the queue table has no rows", LOG_TAG);
    return std::nullopt;
  }
  const AppSettings::QueueConfigSetting* found = &rows.back();
  for (const auto& row : rows) {
    if (row.day == day) {
      found = &row;
      break;
    }
  }
  return quick ? found->rankQuick : found->rank;
}

int QueueGenerator::RankAt(int64_t nowMs, int64_t withdrawMs, int32_t queueRank0, bool quick,
                           const std::vector<AppSettings::QueueConfigSetting>& rows) {
  // Elapsed network time, not the difference of two local wall times: a
  // day of the queue is always 1,440 minutes, and a DST fall-back hour is
  // not a clock running back.
  const double m = static_cast<double>(nowMs - withdrawMs) / 60000.0;
  if (m < 0) {
    Sdk::DebugUtils::Log("{}clock behind the withdraw by {} min", LOG_TAG, -m);
    return kNoRank;
  }
  const int64_t d = static_cast<int64_t>(std::floor(m / kDayMinutes));
  // Beyond the table every day reads the last row; keep the day in int.
  const int day = d > 1000000 ? 1000000 : static_cast<int>(d);
  std::optional<int> k0 = day == 0 ? std::optional<int>(queueRank0) : RankByDayOf(day, quick, rows);
  std::optional<int> k1 = RankByDayOf(day + 1, quick, rows);
  if (!k0 || !k1) return kNoRank;
  const int64_t fall = static_cast<int64_t>(*k0) - *k1;
  const double rank = *k0 - (std::fmod(m, kDayMinutes) / kDayMinutes) * static_cast<double>(fall) + 0.5;
  Sdk::DebugUtils::Log("{}m={} d={} k0={} k1={}", LOG_TAG, m, d, *k0, *k1);
  return static_cast<int>(std::floor(rank));
}

}  // namespace Coupon
