/*
 * Supplies the queue position to show and the day of the first small withdraw. UpdateRank limits
 * the generator's rank by the cached one and saves the result as the next cache, so each call is
 * bounded by the one before.
 */
#include "rewards/cashout/logic/review_rank.h"

#include <cctype>

#include "data/records/data_mgr.h"
#include "platform/engine/log.h"
#include "rewards/coupon/queue_generator.h"

namespace UI::Cashout {

// With cache 100, rank 120 shows 100 and rank 80 shows 80; with cache 0, rank 120 stays 120.
int ReviewRank::Shown(int rank, int cache) { return cache > 0 && cache < rank ? cache : rank; }

std::optional<int> ReviewRank::UpdateRank() {
  const int r = Coupon::QueueGenerator::GetRank();
  Data::GameData* game = Data::DataMgr::Instance().Game;
  // Leaves before the cache is written, so kNoRank is never stored as a position.
  if (r == Coupon::QueueGenerator::kNoRank || !game) return std::nullopt;
  game->queueNumCache = Shown(r, game->queueNumCache);
  game->Save();
  return game->queueNumCache;
}

std::optional<std::string> ReviewRank::SmallWithdrawDay() {
  const Data::WithdrawData* withdraw = Data::DataMgr::Instance().WithdrawData;
  if (!withdraw || !withdraw->datas) return std::nullopt;
  for (const Data::WithdrawDetail& d : *withdraw->datas) {
    if (d.type != Data::WithdrawDetail::WITHDRAW_SMALL) continue;
    // Our own "yyyy-MM-dd HH:mm"; a date that does not read so shows nothing.
    const std::string& s = d.date;
    auto digits = [&](size_t from, size_t n) {
      for (size_t i = from; i < from + n; ++i) {
        // The length is tested before the index, so a short date gives false.
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
      }
      return true;
    };
    if (digits(0, 4) && s.size() > 4 && s[4] == '-' && digits(5, 2) && s.size() > 7 && s[7] == '-' && digits(8, 2)) {
      return s.substr(0, 10);
    }
    engine::Log::Warning("ReviewRank: small withdraw date \"{}\" does not read as a date", s);
    // The first small withdraw decides; later ones are not tried when its date is unreadable.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace UI::Cashout
